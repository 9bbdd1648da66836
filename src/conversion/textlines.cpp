#include "textlines.h"

#include "foundation/textencoding.h"

#include <QIODevice>
#include <QTextCodec>

#include <algorithm>
#include <cstring>

namespace {

constexpr qint64 chunk_size = 1024 * 1024;

// The first "\n" or "\r" from `from` on, or `end`: memchr scans a long line many bytes at a
// time, window by window so that a file of "\r" line ends is not scanned to its end for a "\n".
const char *line_end(const char *from, const char *end)
{
    constexpr std::ptrdiff_t window = 256;
    while (from < end) {
        const auto size = size_t(std::min(window, end - from));
        const auto *feed = static_cast<const char *>(std::memchr(from, '\n', size));
        const auto *carriage =
            static_cast<const char *>(std::memchr(from, '\r', feed ? size_t(feed - from) : size));
        if (carriage)
            return carriage;
        if (feed)
            return feed;
        from += size;
    }
    return end;
}

bool is_ascii(const QByteArray &bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(),
                       [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

} // namespace

TextLines::TextLines(QIODevice *device)
    : m_device(device), m_utf8(QTextCodec::codecForName("UTF-8"))
{
}

TextLines::~TextLines() = default;

qint64 TextLines::read_chunk(QByteArray &into, int at, qint64 size)
{
    if (!m_started) {
        m_started = true;
        char mark[2];
        if (m_device->peek(mark, 2) == 2) {
            const char *codec = nullptr;
            if (mark[0] == '\xFF' && mark[1] == '\xFE')
                codec = "UTF-16LE";
            else if (mark[0] == '\xFE' && mark[1] == '\xFF')
                codec = "UTF-16BE";
            if (codec) {
                m_device->skip(2);
                m_utf16.reset(
                    QTextCodec::codecForName(codec)->makeDecoder(QTextCodec::IgnoreHeader));
            }
        }
    }
    if (!m_utf16) {
        into.resize(at + int(size));
        const qint64 read = m_device->read(into.data() + at, size);
        into.resize(at + int(qMax<qint64>(read, 0)));
        return read;
    }
    // Half as many bytes of UTF-16 as the room given: as UTF-8 they take at most 1.5 times
    // their size. The decoder keeps a unit or a surrogate cut at the chunk's end for the next.
    into.resize(at);
    const QByteArray raw = m_device->read(size / 2);
    if (raw.isEmpty())
        return -1;
    into += m_utf16->toUnicode(raw).toUtf8();
    return into.size() - at;
}

void TextLines::push_back(const QString &line)
{
    m_pending = line;
    m_has_pending = true;
    --m_number;
}

bool TextLines::next(QString *line)
{
    if (m_has_pending) {
        *line = std::move(m_pending);
        m_has_pending = false;
        ++m_number;
        return true;
    }
    QByteArray bytes;
    if (!next_bytes(&bytes))
        return false;
    *line = decoded(bytes);
    if (++m_number == 1 && line->startsWith(QChar(0xFEFF)))
        line->remove(0, 1);
    return true;
}

QString TextLines::decoded(const QByteArray &bytes) const
{
    // Given with its size: the QByteArray overload would stop at a NUL byte.
    if (is_ascii(bytes))
        return QString::fromLatin1(bytes.constData(), bytes.size());
    QTextCodec::ConverterState state;
    const QString text = m_utf8->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return text;
    return decode_ansi_repaired(bytes);
}

bool TextLines::next_bytes(QByteArray *line)
{
    if (m_done || !m_device)
        return false;
    for (;;) {
        const char *data = m_buffer.constData();
        const char *begin = data + m_start;
        const char *end = data + m_buffer.size();
        const char *found = line_end(begin + m_scanned, end);
        // A "\r" at the end of what was read may be the first half of "\r\n".
        const bool split_pair = found != end && *found == '\r' && found + 1 == end;
        if (found != end && (!split_pair || m_device_done)) {
            // Decoded before the buffer is touched again: no copy of its bytes.
            *line = QByteArray::fromRawData(begin, int(found - begin));
            m_start = int(found - data) + 1;
            if (*found == '\r' && m_start < m_buffer.size() && m_buffer.at(m_start) == '\n')
                ++m_start;
            m_scanned = 0;
            return true;
        }
        if (m_device_done) {
            // The last line: what follows the last line end, empty when the file ends with one.
            *line = QByteArray(begin, int(end - begin));
            m_buffer.clear();
            m_done = true;
            return true;
        }
        m_scanned = int(found - begin);
        if (m_scanned > line_length_limit) {
            m_too_long = true;
            m_done = true;
            m_buffer.clear();
            return false;
        }
        // Keep only the line being looked for, then read on into the room after it: the
        // buffer keeps its size from chunk to chunk.
        m_buffer.remove(0, m_start);
        m_start = 0;
        const qint64 read = read_chunk(m_buffer, m_buffer.size(), chunk_size);
        if (read < 0 || (read == 0 && !m_utf16))
            m_device_done = true;
    }
}
