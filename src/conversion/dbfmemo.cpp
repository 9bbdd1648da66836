/*
 * Reads the long texts that a dBase or FoxPro table keeps in a separate memo file. open() must
 * come first: it chooses the format from the table's version byte, maps the whole file and reads
 * its block size. text() then turns a block number into an offset and reads either up to an end
 * mark or by a stored length. A null m_data is the shared sign that nothing is readable, so text()
 * after a failed open() reports an error. Texts are copied out of the mapping and outlive close().
 */
#include "dbfmemo.h"

#include "platform/hostpath.h"

#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

constexpr qint64 header_size = 512;
constexpr char end_of_text = 0x1A;

QString memo_path(const QString &table_path, const QString &extension)
{
    const QFileInfo table(table_path);
    // Only the last suffix is replaced: "art.2.dbf" looks for "art.2.fpt".
    const QString name = table.completeBaseName() + extension;
    const QString exact = table.path() + QLatin1Char('/') + name;
    if (QFileInfo(exact).isFile())
        return exact;
    const QString found = HostPath::child(table.path(), name);
    return QFileInfo(found).isFile() ? found : QString();
}

} // namespace

DbfMemo::Format DbfMemo::format_of(quint8 version)
{
    switch (version) {
    case 0x8B: // dBase IV with memo
    case 0xCB: // dBase IV with memo and SQL table
        return Format::dbase4;
    case 0x30: // Visual FoxPro
    case 0x31: // Visual FoxPro with an autoincrement field
    case 0x32: // Visual FoxPro with varchar fields
    case 0xF5: // FoxPro 2 with memo
    case 0xFB: // FoxBASE with memo
        return Format::foxpro;
    // Takes in 0x83, dBase III with memo, and any version byte not listed above.
    default:
        return Format::dbase3;
    }
}

bool DbfMemo::binary_block_numbers(quint8 version)
{
    // These versions store the block number in the record as a binary integer; the others write it
    // as digits. 0xF5 and 0xFB share the .fpt format but not this.
    return version == 0x30 || version == 0x31 || version == 0x32;
}

bool DbfMemo::open(const QString &table_path, quint8 version)
{
    close();
    m_format = format_of(version);
    const QString extension =
        m_format == Format::foxpro ? QStringLiteral(".fpt") : QStringLiteral(".dbt");
    const QString path = memo_path(table_path, extension);
    // Set even when no file was found, so that the name can still be reported.
    m_file_name = path.isEmpty() ? QFileInfo(table_path).completeBaseName() + extension
                                 : QFileInfo(path).fileName();
    if (path.isEmpty()) {
        m_missing = true;
        m_error = QStringLiteral("missing memo file : ") + m_file_name;
        return false;
    }
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("memo file cannot be read : ") + path + QStringLiteral(" : ") +
                  m_file.errorString();
        return false;
    }
    m_size = m_file.size();
    m_data = m_size > 0 ? m_file.map(0, m_size) : nullptr;
    // An empty file is never mapped, and 8 bytes are the least that hold the FoxPro block size at
    // offsets 6 and 7.
    if (!m_data || m_size < 8) {
        m_error = QStringLiteral("damaged memo file : ") + path;
        m_data = nullptr;
        return false;
    }
    if (m_format == Format::foxpro) {
        // FoxPro stores the size high byte first: 00 40 means blocks of 64 bytes. A zero is
        // refused below, because text() divides by the block size.
        m_block_size = qFromBigEndian<quint16>(m_data + 6);
    } else if (m_format == Format::dbase4 && m_size >= 22) {
        const quint16 size = qFromLittleEndian<quint16>(m_data + 20);
        m_block_size = size > 0 ? size : header_size;
    } else {
        m_block_size = header_size;
    }
    if (m_block_size <= 0) {
        m_error = QStringLiteral("damaged memo file : ") + path + QStringLiteral(" (block size 0)");
        m_data = nullptr;
        return false;
    }
    return true;
}

void DbfMemo::close()
{
    m_file.close(); // unmaps the file
    m_data = nullptr;
    m_size = 0;
    m_error.clear();
    m_missing = false;
}

std::optional<QByteArray> DbfMemo::text(qint64 block, QString *error) const
{
    const QString name = QFileInfo(m_file.fileName()).fileName();
    // The first blocks hold the file's header: no text starts there.
    const qint64 offset = block * m_block_size;
    // With blocks of 64 bytes, blocks 1 to 7 fall inside the 512 header bytes and are refused;
    // block 8 is the first accepted.
    if (!m_data || block <= 0 || block > m_size / m_block_size || offset < header_size ||
        offset >= m_size) {
        *error = QStringLiteral("memo block %1 lies outside %2").arg(block).arg(name);
        return std::nullopt;
    }
    std::optional<QByteArray> bytes;
    if (m_format == Format::foxpro) {
        if (m_size - offset < 8) {
            *error = QStringLiteral("memo block %1 of %2 is cut short").arg(block).arg(name);
            return std::nullopt;
        }
        // The length sits in bytes 4 to 7 of the block, high byte first, and the text follows it.
        // Widened from unsigned 32 bits, a huge length stays positive and meets the limit in
        // sized_text().
        bytes = sized_text(offset + 8, qFromBigEndian<quint32>(m_data + offset + 4), error);
    } else if (m_format == Format::dbase4 && m_size - offset >= 8 &&
               std::memcmp(m_data + offset, "\xFF\xFF\x08\x00", 4) == 0) {
        // The length counts the block's own 8 bytes.
        const qint64 length = qint64(qFromLittleEndian<quint32>(m_data + offset + 4)) - 8;
        // A stored length of 13 gives 5 bytes of text; one below 8 turns negative and sized_text()
        // refuses it. A dBase IV block without the marker is read up to its end mark instead.
        bytes = sized_text(offset + 8, length, error);
    } else {
        bytes = dbase3_text(offset, error);
    }
    if (!bytes)
        *error = QStringLiteral("memo block %1 of %2 : ").arg(block).arg(name) + *error;
    return bytes;
}

std::optional<QByteArray> DbfMemo::dbase3_text(qint64 offset, QString *error) const
{
    // One byte beyond the limit is searched, so a text of exactly the limit still finds its end
    // mark.
    const qint64 available = std::min(m_size - offset, text_length_limit + 1);
    const char *begin = reinterpret_cast<const char *>(m_data + offset);
    const void *end = std::memchr(begin, end_of_text, std::size_t(available));
    if (!end) {
        *error =
            available > text_length_limit
                ? QStringLiteral("a text longer than %1 MB").arg(text_length_limit / (1024 * 1024))
                : QStringLiteral("a text cut by the end of the file");
        return std::nullopt;
    }
    const qint64 length = static_cast<const char *>(end) - begin;
    return QByteArray(begin, int(length));
}

std::optional<QByteArray> DbfMemo::sized_text(qint64 offset, qint64 length, QString *error) const
{
    // Checked before the conversion to int below. A length of 0 passes and gives an empty text,
    // not a failure.
    if (length < 0 || length > text_length_limit) {
        *error = QStringLiteral("a text of %1 bytes").arg(length);
        return std::nullopt;
    }
    if (length > m_size - offset) {
        *error = QStringLiteral("a text of %1 bytes past the end of the file").arg(length);
        return std::nullopt;
    }
    return QByteArray(reinterpret_cast<const char *>(m_data + offset), int(length));
}
