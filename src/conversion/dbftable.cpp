#include "dbftable.h"

#include "foundation/logger.h"
#include "platform/hostpath.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <QtEndian>

#include <shapefil.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// windows-1252 from 0x80 to 0x9F; 0 marks the five bytes the code page leaves undefined.
constexpr char16_t cp1252_high[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::array<char16_t, 256> make_cp1252()
{
    std::array<char16_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[byte] = (byte >= 0x80 && byte < 0xA0) ? cp1252_high[byte - 0x80] : char16_t(byte);
    return table;
}

std::array<char16_t, 256> make_cp850()
{
    std::array<char16_t, 256> table{};
    QTextCodec *codec = QTextCodec::codecForName("IBM 850");
    for (int byte = 0; byte < 256; ++byte) {
        const char single = char(byte);
        const QString text = codec ? codec->toUnicode(&single, 1) : QString(QChar(byte));
        table[byte] = text.size() == 1 ? text.at(0).unicode() : char16_t(0);
    }
    return table;
}

const std::array<char16_t, 256> &cp1252_table()
{
    static const std::array<char16_t, 256> table = make_cp1252();
    return table;
}

const std::array<char16_t, 256> &cp850_table()
{
    static const std::array<char16_t, 256> table = make_cp850();
    return table;
}

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("conversion"), QStringLiteral("DbfTable"), function, detail});
}

// shapelib builds the file name itself from the path without its extension and ".dbf" or
// ".DBF"; the file is looked up here without regard to case instead. The code-page side file
// is never read: the header's language driver decides.
thread_local QString shapelib_error;

// Tables are only read: the file is mapped into memory once and shapelib's seeks and reads
// become pointer moves, instead of one seek and one read call per record.
struct MappedFile
{
    QFile file;
    const uchar *data = nullptr;
    SAOffset size = 0;
    SAOffset position = 0;
};

MappedFile *mapped(SAFile file)
{
    return reinterpret_cast<MappedFile *>(file);
}

SAFile open_any_case(const char *filename, const char *access)
{
    const QString name = QFile::decodeName(filename);
    if (name.endsWith(QLatin1String(".cpg"), Qt::CaseInsensitive) || std::strchr(access, 'w') ||
        std::strchr(access, '+'))
        return nullptr;
    QString path = name;
    if (!QFileInfo::exists(path)) {
        const QFileInfo info(name);
        path = HostPath::child(info.path(), info.fileName());
    }
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    auto file = std::make_unique<MappedFile>();
    file->file.setFileName(path);
    if (!file->file.open(QIODevice::ReadOnly))
        return nullptr;
    file->size = SAOffset(file->file.size());
    if (file->size > 0) {
        file->data = file->file.map(0, file->file.size());
        if (!file->data)
            return nullptr;
    }
    return reinterpret_cast<SAFile>(file.release());
}

SAOffset read_mapped(void *buffer, SAOffset size, SAOffset count, SAFile handle)
{
    MappedFile *file = mapped(handle);
    if (size == 0 || file->position >= file->size)
        return 0;
    const SAOffset whole = qMin(count, (file->size - file->position) / size);
    std::memcpy(buffer, file->data + file->position, whole * size);
    file->position += whole * size;
    return whole;
}

SAOffset write_nothing(void *, SAOffset, SAOffset, SAFile)
{
    return 0;
}

SAOffset seek_mapped(SAFile handle, SAOffset offset, int whence)
{
    MappedFile *file = mapped(handle);
    SAOffset base = 0;
    if (whence == SEEK_CUR)
        base = file->position;
    else if (whence == SEEK_END)
        base = file->size;
    file->position = base + offset;
    return 0;
}

SAOffset tell_mapped(SAFile handle)
{
    return mapped(handle)->position;
}

int flush_nothing(SAFile)
{
    return 0;
}

int close_mapped(SAFile handle)
{
    delete mapped(handle);
    return 0;
}

void remember_error(const char *message)
{
    shapelib_error = QString::fromLocal8Bit(message);
}

SAHooks make_hooks()
{
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.FOpen = open_any_case;
    hooks.FRead = read_mapped;
    hooks.FWrite = write_nothing;
    hooks.FSeek = seek_mapped;
    hooks.FTell = tell_mapped;
    hooks.FFlush = flush_nothing;
    hooks.FClose = close_mapped;
    hooks.Error = remember_error;
    return hooks;
}

DBFHandle dbf(void *handle)
{
    return static_cast<DBFHandle>(handle);
}

bool is_blank(char byte)
{
    return byte == ' ' || byte == '\0';
}

// A plain decimal number ("-12", "12.50"), read without building a text; false for anything
// else (exponents, commas, overflowing digits), which the slower general path then reads.
bool parse_plain_number(const char *bytes, int size, bool whole, QVariant &result)
{
    int at = 0;
    while (at < size && is_blank(bytes[at]))
        ++at;
    while (size > at && is_blank(bytes[size - 1]))
        --size;
    bool negative = false;
    if (at < size && (bytes[at] == '-' || bytes[at] == '+'))
        negative = bytes[at++] == '-';
    qint64 mantissa = 0;
    int digits = 0;
    int decimals = -1;
    for (; at < size; ++at) {
        const char byte = bytes[at];
        if (byte >= '0' && byte <= '9') {
            if (++digits > 15)
                return false; // beyond what a double holds exactly
            mantissa = mantissa * 10 + (byte - '0');
            if (decimals >= 0)
                ++decimals;
        } else if (byte == '.' && decimals < 0 && !whole) {
            decimals = 0;
        } else {
            return false;
        }
    }
    if (digits == 0)
        return false;
    if (whole) {
        result = negative ? -mantissa : mantissa;
        return true;
    }
    static constexpr double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // Both operands are exact, so the quotient is the correctly rounded value.
    const double number = double(mantissa) / powers[decimals > 0 ? decimals : 0];
    result = negative ? -number : number;
    return true;
}

} // namespace

DbfTable::~DbfTable()
{
    close();
}

DbfTable::CodePage DbfTable::code_page_of(quint8 language_driver)
{
    switch (language_driver) {
    case 0x02:
        return CodePage::cp850;
    default: // 0x03, 0x57, none (0) and drivers of other code pages
        return CodePage::windows_1252;
    }
}

bool DbfTable::open(const QString &path, Decoding decoding)
{
    close();
    m_path = path;
    m_decoding = decoding;
    m_error.clear();
    shapelib_error.clear();
    QString real_path = path;
    if (!QFileInfo::exists(real_path)) {
        const QFileInfo info(path);
        real_path = HostPath::child(info.path(), info.fileName());
    }
    if (real_path.isEmpty() || !QFileInfo::exists(real_path)) {
        m_error = QStringLiteral("missing file : ") + path;
        log_line(QStringLiteral("open"), m_error);
        return false;
    }
    // A table that is there but cannot be read (no permission, a folder in its place) is told
    // as such, with the system's reason, rather than as a damaged table.
    if (QFile probe(real_path); !probe.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot be read : ") + path + QStringLiteral(" : ") +
                  probe.errorString();
        log_line(QStringLiteral("open"), m_error);
        return false;
    } else {
        char version = 0;
        m_version = probe.getChar(&version) ? quint8(version) : 0;
    }
    SAHooks hooks = make_hooks();
    m_handle = DBFOpenLL(QFile::encodeName(real_path).constData(), "rb", &hooks);
    if (!m_handle) {
        m_error = QStringLiteral("not a dBase table : ") + path +
                  (shapelib_error.isEmpty() ? QString() : QStringLiteral(" : ") + shapelib_error);
        log_line(QStringLiteral("open"), m_error);
        return false;
    }
    const qint64 data_size = QFileInfo(real_path).size() - dbf(m_handle)->nHeaderLength;
    const int record_length = dbf(m_handle)->nRecordLength;
    m_records_in_file =
        record_length > 0 && data_size > 0
            ? int(qMin<qint64>(DBFGetRecordCount(dbf(m_handle)), data_size / record_length))
            : 0;
    if (m_records_in_file < DBFGetRecordCount(dbf(m_handle)))
        log_line(QStringLiteral("open"),
                 QStringLiteral("%1 records claimed, room for %2 in %3")
                     .arg(DBFGetRecordCount(dbf(m_handle)))
                     .arg(m_records_in_file)
                     .arg(path));
    m_language_driver = quint8(dbf(m_handle)->iLanguageDriver);
    m_code_page = code_page_of(m_language_driver);
    m_table = m_code_page == CodePage::cp850 ? &cp850_table() : &cp1252_table();
    const int count = DBFGetFieldCount(dbf(m_handle));
    m_fields.reserve(count);
    m_offsets.reserve(count);
    for (int index = 0; index < count; ++index) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0;
        int decimals = 0;
        DBFGetFieldInfo(dbf(m_handle), index, name, &width, &decimals);
        DbfField field;
        field.name = QString::fromLatin1(name).trimmed();
        field.type = DBFGetNativeFieldType(dbf(m_handle), index);
        field.width = width;
        field.decimals = decimals;
        m_fields.append(field);
        m_offsets.append(dbf(m_handle)->panFieldOffset[index]);
    }
    const bool has_memo = std::any_of(m_fields.cbegin(), m_fields.cend(),
                                      [](const DbfField &field) { return field.type == 'M'; });
    // Without its memo file the table is still read: its memo fields come back empty.
    if (has_memo && !m_memo.open(real_path, m_version))
        memo_error(m_memo.error());
    return true;
}

QStringList DbfTable::take_memo_errors()
{
    QStringList errors = std::move(m_memo_errors);
    if (m_memo_errors_left_out > 0)
        errors.append(QStringLiteral("%1 more memo texts cannot be read").arg(m_memo_errors_left_out));
    m_memo_errors.clear();
    m_memo_errors_left_out = 0;
    return errors;
}

void DbfTable::memo_error(const QString &error) const
{
    log_line(QStringLiteral("value"), error);
    if (m_memo_errors.size() < memo_error_limit)
        m_memo_errors.append(error);
    else
        ++m_memo_errors_left_out;
}

QString DbfTable::memo_value(int field) const
{
    const char *bytes = m_record + m_offsets.at(field);
    const int width = m_fields.at(field).width;
    qint64 block = 0;
    if (DbfMemo::binary_block_numbers(m_version) && width == 4) {
        quint32 number = 0;
        std::memcpy(&number, bytes, 4);
        block = qFromLittleEndian(number);
    } else {
        const QString digits = decode(bytes, width);
        if (digits.isEmpty())
            return QString();
        bool whole = false;
        block = digits.toLongLong(&whole);
        if (!whole) {
            memo_error(QStringLiteral("memo field %1 holds no block number : %2")
                           .arg(m_fields.at(field).name, digits));
            return QString();
        }
    }
    // Block 0 (or blanks): the record has no text.
    if (block == 0)
        return QString();
    if (!m_memo.is_open())
        return QString();
    QString error;
    const std::optional<QByteArray> text = m_memo.text(block, &error);
    if (!text) {
        memo_error(error);
        return QString();
    }
    return decode(text->constData(), text->size()).replace(QLatin1String("\r\n"),
                                                            QLatin1String("\n"));
}

void DbfTable::close()
{
    m_memo.close();
    m_memo_errors.clear();
    m_memo_errors_left_out = 0;
    if (m_handle)
        DBFClose(dbf(m_handle));
    m_handle = nullptr;
    m_record = nullptr;
    m_records_in_file = 0;
    m_fields.clear();
    m_offsets.clear();
}

int DbfTable::record_count() const
{
    return m_handle ? DBFGetRecordCount(dbf(m_handle)) : 0;
}

int DbfTable::records_in_file() const
{
    return m_handle ? m_records_in_file : 0;
}

int DbfTable::field_index(const QString &name) const
{
    for (int index = 0; index < m_fields.size(); ++index) {
        if (m_fields.at(index).name.compare(name, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

bool DbfTable::read_record(int index)
{
    m_record = nullptr;
    if (!m_handle || index < 0 || index >= record_count()) {
        m_error = QStringLiteral("no record %1 in %2").arg(index).arg(m_path);
        return false;
    }
    shapelib_error.clear();
    const char *record = DBFReadTuple(dbf(m_handle), index);
    if (!record) {
        m_error = QStringLiteral("record %1 of %2 cannot be read").arg(index).arg(m_path) +
                  (shapelib_error.isEmpty() ? QString() : QStringLiteral(" : ") + shapelib_error);
        log_line(QStringLiteral("read_record"), m_error);
        return false;
    }
    m_record = record;
    if (m_decoding == Decoding::strict && has_undecodable_text()) {
        m_error = QStringLiteral("undecodable text in record %1 of %2").arg(index).arg(m_path);
        log_line(QStringLiteral("read_record"), m_error);
        m_record = nullptr;
        return false;
    }
    return true;
}

bool DbfTable::has_undecodable_text() const
{
    for (int field = 0; field < m_fields.size(); ++field) {
        if (m_fields.at(field).type != 'C')
            continue;
        const char *bytes = m_record + m_offsets.at(field);
        for (int at = 0; at < m_fields.at(field).width; ++at) {
            const uchar byte = uchar(bytes[at]);
            if (byte != 0 && (*m_table)[byte] == 0)
                return true;
        }
    }
    return false;
}

bool DbfTable::is_deleted() const
{
    return m_record && m_record[0] == '*';
}

QString DbfTable::decode(const char *bytes, int size) const
{
    int begin = 0;
    int end = size;
    while (begin < end && is_blank(bytes[begin]))
        ++begin;
    while (end > begin && is_blank(bytes[end - 1]))
        --end;
    QString text(end - begin, Qt::Uninitialized);
    QChar *out = text.data();
    int length = 0;
    for (int at = begin; at < end; ++at) {
        const char16_t character = (*m_table)[uchar(bytes[at])];
        if (character != 0)
            out[length++] = QChar(character);
    }
    if (length != text.size())
        text.truncate(length);
    return text;
}

QString DbfTable::text(int field) const
{
    if (!m_record || field < 0 || field >= m_fields.size())
        return QString();
    return decode(m_record + m_offsets.at(field), m_fields.at(field).width);
}

QVariant DbfTable::value(int field) const
{
    if (!m_record || field < 0 || field >= m_fields.size())
        return QString();
    const DbfField &description = m_fields.at(field);
    if (description.type == 'M')
        return memo_value(field);
    const bool number_field = description.type == 'N' || description.type == 'F';
    if (number_field) {
        QVariant number;
        const bool whole = description.type == 'N' && description.decimals == 0;
        if (parse_plain_number(m_record + m_offsets.at(field), description.width, whole, number))
            return number;
    }
    const QString content = text(field);
    if (content.isEmpty() || !number_field)
        return content;
    bool ok = false;
    if (description.type == 'N' && description.decimals == 0) {
        const qlonglong whole = content.toLongLong(&ok);
        if (ok)
            return whole;
    }
    const double number = content.toDouble(&ok);
    return ok ? QVariant(number) : QVariant(content);
}
