/*
 * Reads dBase tables through shapelib, whose file calls are replaced by a read-only memory map,
 * and turns the raw bytes of a record into texts, numbers and dates. open() notes the version
 * byte, lets shapelib parse the header, then fills m_fields and m_offsets, which share one index,
 * and opens the memo file if a field needs it. read_record() then sets m_record, and value() and
 * text() give only empty results until it has succeeded. The version byte decides which binary
 * types are read and in what byte order. Failures of open() and read_record() are kept in m_error
 * and m_message, while a value that cannot be read comes back empty and adds a sentence to
 * m_read_errors.
 */
#include "dbftable.h"

#include "foundation/fileerrors.h"
#include "foundation/logger.h"
#include "platform/hostpath.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QtEndian>

#include <shapefil.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("conversion"), QStringLiteral("DbfTable"), function, detail});
}

// Visual FoxPro tables, whose 'B' fields are doubles and whose binary numbers are little-endian.
bool is_visual_foxpro(quint8 version)
{
    return version == 0x30 || version == 0x31 || version == 0x32;
}

// dBase 7 tables, whose binary numbers are big-endian with their sign bit turned over.
bool is_dbase7(quint8 version)
{
    // Only the low three bits count: 0x04 and 0x8C both give 4, while 0x30, 0x31 and 0x32 give 0,
    // 1 and 2, so no version is taken for both dBase 7 and Visual FoxPro.
    return (version & 0x07) == 0x04;
}

// The field types that hold a binary value rather than its text.
bool is_binary_type(char type)
{
    // The type letter alone does not make a field readable: reads_type() also asks the table's
    // version, since 'I' for example is stored differently in the two families.
    switch (type) {
    case 'I':
    case 'Y':
    case 'T':
    case 'B':
    case '+':
    case 'O':
        return true;
    default:
        return false;
    }
}

// shapelib builds the file name itself from the path without its extension and ".dbf" or
// ".DBF"; the file is looked up here without regard to case instead. shapelib never reads the
// code-page side file: DbfCodePage does.
thread_local QString shapelib_error;

// Tables are only read: the file is mapped into memory once and shapelib's seeks and reads
// become pointer moves, instead of one seek and one read call per record.
struct MappedFile
{
    // Owns the mapping: `data` is valid only as long as this QFile lives.
    QFile file;
    // Stays null for an empty file; read_mapped() returns before using it, as the position is then
    // never below the size.
    const uchar *data = nullptr;
    SAOffset size = 0;
    SAOffset position = 0;
};

MappedFile *mapped(SAFile file)
{
    return reinterpret_cast<MappedFile *>(file);
}

// Stands in for fopen. A null return tells shapelib that the file could not be opened, and the
// unique_ptr closes whatever was opened on the way.
SAFile open_any_case(const char *filename, const char *access)
{
    const QString name = QFile::decodeName(filename);
    // Any mode that could write is refused, "rb+" as well as "wb", because the mapping is
    // read-only.
    if (name.endsWith(QLatin1String(".cpg"), Qt::CaseInsensitive) || std::strchr(access, 'w') ||
        std::strchr(access, '+'))
        return nullptr;
    QString path = name;
    // The name as given wins; the directory is searched only when no file bears exactly that name.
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
    // A file of zero bytes cannot be mapped, so it is opened without data and reads as being at
    // its end.
    if (file->size > 0) {
        file->data = file->file.map(0, file->file.size());
        if (!file->data)
            return nullptr;
    }
    // Ownership passes to shapelib here and comes back in close_mapped(), which deletes the
    // object.
    return reinterpret_cast<SAFile>(file.release());
}

// Follows fread: it returns the number of whole elements copied, not bytes. At position 90 of a
// 100-byte file, a request for 5 elements of 4 bytes copies 2 of them, moves to 98 and returns 2.
SAOffset read_mapped(void *buffer, SAOffset size, SAOffset count, SAFile handle)
{
    MappedFile *file = mapped(handle);
    // Guards the division below, and the subtraction too: SAOffset is unsigned, so a position past
    // the end would otherwise wrap to a huge remainder.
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

// As with fseek, 0 means success. The position is not checked against the size: a seek past the
// end succeeds and the next read returns 0 elements.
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

// Destroying the QFile unmaps and closes the file, so no pointer into the mapping may be used
// afterwards.
int close_mapped(SAFile handle)
{
    delete mapped(handle);
    return 0;
}

// The hook receives only the text, not the table concerned, so the message waits in a thread-local
// variable. open() and read_record() clear it before calling shapelib and add it to their own log
// detail on failure.
void remember_error(const char *message)
{
    shapelib_error = QString::fromLocal8Bit(message);
}

SAHooks make_hooks()
{
    SAHooks hooks;
    // Must come before the assignments: it gives the members not replaced below shapelib's
    // defaults, where they would otherwise be uninitialised.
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
    // The number is gathered as an integer and a count of decimals: " -12.50" gives mantissa 1250
    // and 2 decimals, so 1250 / 100, negated to -12.5. `result` is left untouched when the answer
    // is false.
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
    // -1 means that no point has been seen, 0 or more counts the digits after it; a second point
    // is thereby refused.
    int decimals = -1;
    for (; at < size; ++at) {
        const char byte = bytes[at];
        if (byte >= '0' && byte <= '9') {
            // Leading zeros count as digits too, so a number padded with zeros to 16 digits takes
            // the slower path although its value is small.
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
    // Blanks alone, a lone sign or a lone point end here; the caller then reads the field as text,
    // which makes a blank field the empty text rather than 0.
    if (digits == 0)
        return false;
    if (whole) {
        // A qint64, so that value() gives the same QVariant type here as through toLongLong() on
        // its slower path.
        result = negative ? -mantissa : mantissa;
        return true;
    }
    // Sixteen entries are enough: at most 15 digits are accepted, so `decimals` cannot go beyond
    // 15.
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

// Records and logs the failure but closes nothing and returns nothing: the caller still has to
// return false.
void DbfTable::fail(const QString &function, const QString &error, const QString &message)
{
    m_error = error;
    m_message = message;
    log_line(function, error);
}

QString DbfTable::table_name() const
{
    return QFileInfo(m_path).fileName();
}

bool DbfTable::open(const QString &path, Decoding decoding)
{
    // Done first, so a failed open leaves no table open, not even the previous one, and the lists
    // of errors start empty for the new table.
    close();
    m_path = path;
    m_decoding = decoding;
    m_error.clear();
    m_message.clear();
    shapelib_error.clear();
    QString real_path = path;
    if (!QFileInfo::exists(real_path)) {
        const QFileInfo info(path);
        real_path = HostPath::child(info.path(), info.fileName());
    }
    if (real_path.isEmpty() || !QFileInfo::exists(real_path)) {
        fail(QStringLiteral("open"), QStringLiteral("missing file : ") + path,
             QCoreApplication::translate(
                 "DbfTable",
                 "La table %1 est introuvable : vérifiez que le fichier existe toujours à cet "
                 "emplacement.")
                 .arg(path));
        return false;
    }
    // A table that is there but cannot be read (no permission, a folder in its place) is told
    // as such, with the system's reason, rather than as a damaged table.
    if (QFile probe(real_path); !probe.open(QIODevice::ReadOnly)) {
        // A folder is recognised by itself, since errno need not name that case; for the rest
        // errno must be read before another system call replaces it.
        const int reason = QFileInfo(real_path).isDir() ? EISDIR : errno;
        fail(QStringLiteral("open"),
             QStringLiteral("cannot be read : ") + path + QStringLiteral(" : ") +
                 probe.errorString(),
             QCoreApplication::translate("DbfTable", "La table %1 ne peut pas être lue : %2")
                 .arg(path, file_error_reason(reason)));
        return false;
    } else {
        char version = 0;
        // The first byte of the file is its version. An empty file gives 0 here and is left for
        // shapelib to refuse.
        m_version = probe.getChar(&version) ? quint8(version) : 0;
    }
    SAHooks hooks = make_hooks();
    // shapelib copies the hooks into its handle, so the local structure need not outlive this
    // call. The encoded name is turned back by decodeName() in open_any_case().
    m_handle = DBFOpenLL(QFile::encodeName(real_path).constData(), "rb", &hooks);
    if (!m_handle) {
        fail(QStringLiteral("open"),
             QStringLiteral("not a dBase table : ") + path +
                 (shapelib_error.isEmpty() ? QString() : QStringLiteral(" : ") + shapelib_error),
             QCoreApplication::translate(
                 "DbfTable",
                 "Le fichier %1 n'est pas une table dBase lisible : il est endommagé ou d'un autre "
                 "format. Enregistrez-le de nouveau depuis le programme qui l'a écrit.")
                 .arg(path));
        return false;
    }
    // Measures the room left for records. With a file of 1000 bytes, a header of 200 and records
    // of 90, 800 / 90 leaves room for 8, even if the header claims 50. A zero record length or a
    // file shorter than its header gives 0 instead of a division by zero or a negative count.
    const qint64 data_size = QFileInfo(real_path).size() - dbf(m_handle)->nHeaderLength;
    const int record_length = dbf(m_handle)->nRecordLength;
    m_records_in_file =
        record_length > 0 && data_size > 0
            ? int(qMin<qint64>(DBFGetRecordCount(dbf(m_handle)), data_size / record_length))
            : 0;
    if (m_records_in_file < DBFGetRecordCount(dbf(m_handle)))
        log_line(QStringLiteral("open"), QStringLiteral("%1 records claimed, room for %2 in %3")
                                             .arg(DBFGetRecordCount(dbf(m_handle)))
                                             .arg(m_records_in_file)
                                             .arg(path));
    m_language_driver = quint8(dbf(m_handle)->iLanguageDriver);
    m_code_page = DbfCodePage::of_table(real_path, m_language_driver);
    // An unknown code page does not stop the opening: the user is told through the read errors and
    // the texts are read with the page chosen in its place.
    if (!m_code_page.unknown().isEmpty())
        read_error(QStringLiteral("unknown code page %1 in %2, read as %3")
                       .arg(m_code_page.unknown(), path, m_code_page.name()),
                   QCoreApplication::translate(
                       "DbfTable",
                       "La table %1 annonce un jeu de caractères inconnu (%2) : ses textes sont "
                       "lus en windows-1252, et leurs lettres accentuées peuvent être fausses. "
                       "Enregistrez la table en UTF-8 ou en windows-1252.")
                       .arg(table_name(), m_code_page.unknown()));
    const int count = DBFGetFieldCount(dbf(m_handle));
    m_fields.reserve(count);
    m_offsets.reserve(count);
    for (int index = 0; index < count; ++index) {
        // shapelib copies the name into this buffer, which must hold the longest name it reads and
        // the closing zero.
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0;
        int decimals = 0;
        DBFGetFieldInfo(dbf(m_handle), index, name, &width, &decimals);
        DbfField field;
        field.name = QString::fromLatin1(name).trimmed();
        // The native letter is needed because the type returned by DBFGetFieldInfo() is coarser
        // and would merge letters that are told apart here.
        field.type = DBFGetNativeFieldType(dbf(m_handle), index);
        field.width = width;
        field.decimals = decimals;
        m_fields.append(field);
        // Offsets count from the start of the record, whose byte 0 is the deletion flag, so the
        // first field starts at 1. They are added to m_record as they are.
        m_offsets.append(dbf(m_handle)->panFieldOffset[index]);
    }
    const bool has_memo = std::any_of(m_fields.cbegin(), m_fields.cend(),
                                      [](const DbfField &field) { return field.type == 'M'; });
    // Without its memo file the table is still read: its memo fields come back empty.
    if (has_memo && !m_memo.open(real_path, m_version))
        read_error(m_memo.error(),
                   m_memo.missing()
                       ? QCoreApplication::translate(
                             "DbfTable",
                             "Le fichier %1 des textes longs de la table %2 est introuvable : ces "
                             "textes restent vides. Placez-le à côté de la table.")
                             .arg(m_memo.file_name(), table_name())
                       : QCoreApplication::translate(
                             "DbfTable",
                             "Le fichier %1 des textes longs de la table %2 ne peut pas être lu "
                             "ou est endommagé : ces textes restent vides.")
                             .arg(m_memo.file_name(), table_name()));
    return true;
}

// Only the sentences and their count are reset. m_fields_told and m_undefined_told stay until
// close(), so a field already told is not told again after this call. With 25 errors the list
// holds 20 sentences and one more that counts the other 5.
QStringList DbfTable::take_read_errors()
{
    QStringList errors = std::move(m_read_errors);
    if (m_read_errors_left_out > 0)
        errors.append(QCoreApplication::translate("DbfTable",
                                                  "Autres valeurs illisibles de la table %1 : %2.")
                          .arg(table_name())
                          .arg(m_read_errors_left_out));
    // A moved-from list is valid but its content is unspecified, so it is emptied explicitly.
    m_read_errors.clear();
    m_read_errors_left_out = 0;
    return errors;
}

// Const because value() and text() are; it changes mutable members only. The log gets the detail
// even when the limit keeps the sentence from the user.
void DbfTable::read_error(const QString &detail, const QString &message) const
{
    log_line(QStringLiteral("value"), detail);
    if (m_read_errors.size() < read_error_limit)
        m_read_errors.append(message);
    else
        ++m_read_errors_left_out;
}

// Called by value() only, which has already checked the current record, the field index and the
// type. It works in two steps: the record gives a block number, then the memo file gives the text.
QString DbfTable::memo_value(int field) const
{
    const char *bytes = m_record + m_offsets.at(field);
    const int width = m_fields.at(field).width;
    const auto unreadable = [this, field](const QString &detail) {
        read_error(detail,
                   QCoreApplication::translate(
                       "DbfTable", "La valeur du champ %1 de l'enregistrement %2 de la table %3 ne "
                                   "peut pas être lue : elle reste vide.")
                       .arg(m_fields.at(field).name)
                       .arg(m_record_index + 1)
                       .arg(table_name()));
        return QString();
    };
    qint64 block = 0;
    // The width is tested as well as the version, so a wider field in such a table is still read
    // as digits. As a binary number, the bytes 05 01 00 00 mean block 261.
    if (DbfMemo::binary_block_numbers(m_version) && width == 4) {
        quint32 number = 0;
        // Copied rather than read through a pointer, since a field may start at an address not
        // aligned for a 32-bit number.
        std::memcpy(&number, bytes, 4);
        block = qFromLittleEndian(number);
    } else {
        const QString digits = decode(bytes, width, field);
        if (digits.isEmpty())
            return QString();
        bool whole = false;
        block = digits.toLongLong(&whole);
        if (!whole)
            return unreadable(QStringLiteral("memo field %1 holds no block number : %2")
                                  .arg(m_fields.at(field).name, digits));
    }
    // Block 0 (or blanks): the record has no text.
    if (block == 0)
        return QString();
    // No error is added here: open() has already told once that the memo file is missing or
    // damaged, and repeating it per record would fill the list.
    if (!m_memo.is_open())
        return QString();
    QString error;
    const std::optional<QByteArray> text = m_memo.text(block, &error);
    if (!text)
        return unreadable(error);
    // The memo text goes through the same decoding as other texts, so undefined bytes are left out
    // and told under this field.
    return decode(text->constData(), text->size(), field)
        .replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// May be called with no table open, as open() and the destructor do. The path, m_error and
// m_message are kept, so the reason of a failure can still be asked for.
void DbfTable::close()
{
    m_memo.close();
    m_read_errors.clear();
    m_read_errors_left_out = 0;
    m_fields_told.clear();
    m_undefined_told.clear();
    // This frees the record buffer m_record points into, hence the reset of m_record just after.
    if (m_handle)
        DBFClose(dbf(m_handle));
    m_handle = nullptr;
    m_record = nullptr;
    m_record_index = -1;
    m_records_in_file = 0;
    m_fields.clear();
    m_offsets.clear();
    m_code_page = DbfCodePage();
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
    // When two fields bear the same name, the first one is found.
    for (int index = 0; index < m_fields.size(); ++index) {
        if (m_fields.at(index).name.compare(name, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

bool DbfTable::read_record(int index)
{
    // Forgotten before anything is checked, so after a failed read there is no current record,
    // rather than the previous one taken for the new.
    m_record = nullptr;
    m_record_index = -1;
    // The bound is the count the header claims, not the room in the file. With 50 claimed and 8
    // present, record 8 passes here and fails in DBFReadTuple(), where the mapped read comes up
    // short.
    if (!m_handle || index < 0 || index >= record_count()) {
        // Set directly rather than through fail(), so an index out of range is not logged.
        m_error = QStringLiteral("no record %1 in %2").arg(index).arg(m_path);
        m_message =
            QCoreApplication::translate("DbfTable", "La table %1 n'a pas d'enregistrement %2.")
                .arg(table_name())
                .arg(index + 1);
        return false;
    }
    shapelib_error.clear();
    // The pointer leads into shapelib's own buffer, which the next read overwrites: it is never
    // freed here, and only one record can be current.
    const char *record = DBFReadTuple(dbf(m_handle), index);
    if (!record) {
        fail(QStringLiteral("read_record"),
             QStringLiteral("record %1 of %2 cannot be read").arg(index).arg(m_path) +
                 (shapelib_error.isEmpty() ? QString() : QStringLiteral(" : ") + shapelib_error),
             QCoreApplication::translate(
                 "DbfTable",
                 "L'enregistrement %1 de la table %2 ne peut pas être lu : la table est coupée "
                 "ou endommagée. Enregistrez-la de nouveau depuis le programme qui l'a écrite.")
                 .arg(index + 1)
                 .arg(table_name()));
        return false;
    }
    if (m_decoding == Decoding::strict) {
        // Only 'C' fields are checked. Undecodable bytes in a memo text do not refuse the record,
        // even in strict mode; decode() leaves them out and tells them.
        for (int field = 0; field < m_fields.size(); ++field) {
            if (m_fields.at(field).type == 'C' &&
                m_code_page.has_undefined(record + m_offsets.at(field), m_fields.at(field).width)) {
                fail(QStringLiteral("read_record"),
                     QStringLiteral("undecodable text in field %1 of record %2 of %3")
                         .arg(m_fields.at(field).name)
                         .arg(index)
                         .arg(m_path),
                     QCoreApplication::translate(
                         "DbfTable",
                         "Le champ %1 de l'enregistrement %2 de la table %3 contient des "
                         "caractères que son jeu de caractères (%4) ne définit pas : corrigez ce "
                         "texte dans le programme qui a écrit la table.")
                         .arg(m_fields.at(field).name)
                         .arg(index + 1)
                         .arg(table_name(), m_code_page.name()));
                return false;
            }
        }
    }
    // Set only once the checks have passed, so a refused record never becomes current.
    m_record = record;
    m_record_index = index;
    return true;
}

bool DbfTable::is_deleted() const
{
    // Byte 0 of a record is its flag, '*' when deleted. Such records are still read like the
    // others; skipping them is up to the caller.
    return m_record && m_record[0] == '*';
}

// `field` serves only the report: the bytes may come from the record or from the memo file. The
// count of undefined bytes concerns this one text, not the whole column.
QString DbfTable::decode(const char *bytes, int size, int field) const
{
    int undefined = 0;
    const QString text = m_code_page.decode(bytes, size, &undefined);
    // Told once a field: the first record is enough to find the others.
    if (undefined > 0 && !m_undefined_told.contains(field)) {
        m_undefined_told.insert(field);
        read_error(QStringLiteral("%1 undefined bytes left out of field %2 of record %3 of %4")
                       .arg(undefined)
                       .arg(m_fields.at(field).name)
                       .arg(m_record_index)
                       .arg(m_path),
                   QCoreApplication::translate(
                       "DbfTable",
                       "Le champ %1 de la table %2 contient des caractères que son jeu de "
                       "caractères (%3) ne définit pas, la première fois à l'enregistrement %4 : "
                       "ils sont laissés de côté. Corrigez ces textes dans le programme qui a "
                       "écrit la table.")
                       .arg(m_fields.at(field).name, table_name(), m_code_page.name())
                       .arg(m_record_index + 1));
    }
    return text;
}

// A letter is accepted only together with a version whose layout binary_value() knows: 'B' in a
// Visual FoxPro table is read, 'B' in a dBase 7 table is not.
bool DbfTable::reads_type(char type) const
{
    switch (type) {
    case 'C':
    case 'N':
    case 'F':
    case 'M':
    case 'L':
    case 'D':
        return true;
    case 'I':
        return is_visual_foxpro(m_version) || is_dbase7(m_version);
    case 'Y':
    case 'T':
    case 'B':
        return is_visual_foxpro(m_version);
    case '+':
    case 'O':
        return is_dbase7(m_version);
    default:
        return false;
    }
}

// For a memo field this is what the record stores, the reference to the block; value() is what
// fetches the text.
QString DbfTable::text(int field) const
{
    if (!m_record || field < 0 || field >= m_fields.size())
        return QString();
    const DbfField &description = m_fields.at(field);
    // text() asks value() for binary types, and value() asks text() only for the others, so the
    // two cannot call each other without end.
    if (is_binary_type(description.type)) {
        const QVariant number = value(field);
        if (number.userType() == QMetaType::QDateTime)
            return number.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        // The shortest digits that read back as the same double, so 0.1 gives "0.1" and not a long
        // tail of decimals.
        if (number.userType() == QMetaType::Double)
            return QString::number(number.toDouble(), 'g', QLocale::FloatingPointShortest);
        return number.toString();
    }
    return decode(m_record + m_offsets.at(field), description.width, field);
}

// Relies on value() having checked the record, the index and reads_type(). Widths come from the
// header, so each is compared with the size of the number before its bytes are read; another width
// is told as unreadable.
QVariant DbfTable::binary_value(int field) const
{
    const DbfField &description = m_fields.at(field);
    const uchar *bytes = reinterpret_cast<const uchar *>(m_record + m_offsets.at(field));
    const auto unreadable = [&](const QString &detail) {
        read_error(detail,
                   QCoreApplication::translate(
                       "DbfTable", "La valeur du champ %1 de l'enregistrement %2 de la table %3 ne "
                                   "peut pas être lue : elle reste vide.")
                       .arg(description.name)
                       .arg(m_record_index + 1)
                       .arg(table_name()));
        return QVariant(QString());
    };
    const int width = description.width;
    // Integers here are stored so that 80 00 00 2A is 42 and 7F FF FF FF is -1: turning the top
    // bit over gives 0x0000002A and 0xFFFFFFFF.
    if (is_dbase7(m_version)) {
        // Big-endian, the sign bit turned over so that the bytes sort as the numbers do.
        if ((description.type == 'I' || description.type == '+') && width == 4)
            return qlonglong(qint32(qFromBigEndian<quint32>(bytes) ^ 0x80000000u));
        if (description.type == 'O' && width == 8) {
            quint64 bits = qFromBigEndian<quint64>(bytes);
            // A set top bit marks a positive number, of which only that bit is turned back; a
            // negative one has all its bits inverted. So BF F0 followed by zeros becomes 3F F0,
            // which is 1.0, and 40 0F followed by FF bytes becomes BF F0, which is -1.0.
            bits = (bits & 0x8000000000000000ull) ? bits ^ 0x8000000000000000ull : ~bits;
            double number = 0;
            std::memcpy(&number, &bits, 8);
            return number;
        }
        return unreadable(QStringLiteral("field %1 of type %2 is %3 bytes wide")
                              .arg(description.name, QString(QLatin1Char(description.type)))
                              .arg(width));
    }
    // Only Visual FoxPro tables come this far: dBase 7 has returned above and reads_type() refuses
    // binary types for other versions.
    switch (description.type) {
    case 'I':
        if (width == 4)
            return qlonglong(qFromLittleEndian<qint32>(bytes));
        break;
    // A stored 125000 gives 12.5. The result is a double, so amounts whose integer passes 2^53 may
    // lose their last digits.
    case 'Y':
        // Ten-thousandths of a unit.
        if (width == 8)
            return double(qFromLittleEndian<qint64>(bytes)) / 10000.0;
        break;
    case 'B':
        if (width == 8) {
            const quint64 bits = qFromLittleEndian<quint64>(bytes);
            double number = 0;
            std::memcpy(&number, &bits, 8);
            return number;
        }
        break;
    case 'T': {
        if (width != 8)
            break;
        // A Julian day number, then the milliseconds of the day; both 0 for no value.
        const qint32 day = qFromLittleEndian<qint32>(bytes);
        const qint32 milliseconds = qFromLittleEndian<qint32>(bytes + 4);
        if (day == 0 && milliseconds == 0)
            return QString();
        const QDate date = QDate::fromJulianDay(day);
        // Milliseconds must stay below one day, 24 * 3600 * 1000. Day 2460742 with 52200000 ms is
        // 7 March 2025 at 14:30.
        if (!date.isValid() || milliseconds < 0 || milliseconds >= 86400000)
            return unreadable(QStringLiteral("field %1 holds no date and time : %2 %3")
                                  .arg(description.name)
                                  .arg(day)
                                  .arg(milliseconds));
        // In UTC the hour stays as stored; a local time zone could shift or invalidate hours
        // around a clock change.
        return QDateTime(date, QTime::fromMSecsSinceStartOfDay(milliseconds), Qt::UTC);
    }
    default:
        break;
    }
    // Reached when a type came with a width other than the one it needs.
    return unreadable(QStringLiteral("field %1 of type %2 is %3 bytes wide")
                          .arg(description.name, QString(QLatin1Char(description.type)))
                          .arg(width));
}

// Tries the cases in order: unread types first, then memo and binary fields, then numbers by the
// fast parser, and last the decoded text. Logical and date fields end in that last case, as do
// character fields.
QVariant DbfTable::value(int field) const
{
    if (!m_record || field < 0 || field >= m_fields.size())
        return QString();
    const DbfField &description = m_fields.at(field);
    // Has to come before the memo and binary branches, which take for granted that the version
    // supports the type.
    if (!reads_type(description.type)) {
        // FoxPro's hidden field of null flags is no value anyone wrote.
        if (description.type != '0' && !m_fields_told.contains(field)) {
            m_fields_told.insert(field);
            read_error(
                QStringLiteral("field %1 of type %2 is not read in %3")
                    .arg(description.name, QString(QLatin1Char(description.type)), m_path),
                QCoreApplication::translate(
                    "DbfTable",
                    "Le champ %1 de la table %2 est d'un type que le programme ne lit pas "
                    "(%3) : il reste vide.")
                    .arg(description.name, table_name(), QString(QLatin1Char(description.type))));
        }
        return QString();
    }
    if (description.type == 'M')
        return memo_value(field);
    if (is_binary_type(description.type))
        return binary_value(field);
    const bool number_field = description.type == 'N' || description.type == 'F';
    if (number_field) {
        QVariant number;
        // Only 'N' without decimals gives whole numbers; an 'F' field gives a double even when its
        // header says 0 decimals.
        const bool whole = description.type == 'N' && description.decimals == 0;
        if (parse_plain_number(m_record + m_offsets.at(field), description.width, whole, number))
            return number;
    }
    // Reached by numbers the fast parser refused, such as "1e3", and by fields that are not
    // numbers.
    const QString content = text(field);
    if (content.isEmpty() || !number_field)
        return content;
    bool ok = false;
    if (description.type == 'N' && description.decimals == 0) {
        // Takes whole numbers of more than 15 digits exactly, as far as 64 bits go. A text such as
        // "12.5" in a field declared without decimals fails here and becomes the double 12.5
        // below.
        const qlonglong whole = content.toLongLong(&ok);
        if (ok)
            return whole;
    }
    const double number = content.toDouble(&ok);
    // Content that is no number, such as "****", is handed back as text without a read error, so
    // callers must check the type of the QVariant.
    return ok ? QVariant(number) : QVariant(content);
}
