/*
 * Decides from a zip archive's own records whether it may be unpacked, and returns the reason for
 * a refusal or an empty string. The central directory is located from the end of the file and its
 * records are walked while the claimed unpacked sizes are added up against a limit. The entries
 * are then compared with what libzip found, and lastly sorted by offset to prove that none
 * overlaps another or the directory. The device and the libzip handle must stand for the same
 * archive, and the device's position is moved by the reads.
 */
#include "zipdirectory.h"

#include "readlimits.h"

#include <QIODevice>
#include <QtEndian>

#include <zip.h>

#include <algorithm>
#include <vector>

namespace {

// Signatures as u32 reads them, lowest byte first: the end record begins with the bytes 50 4B 05
// 06.
constexpr quint32 end_signature = 0x06054b50;
constexpr quint32 zip64_locator_signature = 0x07064b50;
constexpr quint32 zip64_end_signature = 0x06064b50;
constexpr quint32 central_signature = 0x02014b50;
constexpr quint32 local_signature = 0x04034b50;
// The sizes are those of the fixed parts; names, extra fields and comments come on top.
constexpr int end_size = 22;
constexpr int zip64_locator_size = 20;
constexpr int zip64_end_size = 56;
constexpr int central_size = 46;
constexpr int local_size = 30;
constexpr int comment_limit = 0xFFFF;
constexpr quint16 zip64_extra_id = 0x0001;

// The three readers accept unaligned addresses and check no bounds: the caller makes sure that 2,
// 4 or 8 bytes are there.
quint16 u16(const char *at)
{
    return qFromLittleEndian<quint16>(at);
}

quint32 u32(const char *at)
{
    return qFromLittleEndian<quint32>(at);
}

quint64 u64(const char *at)
{
    return qFromLittleEndian<quint64>(at);
}

QByteArray read_at(QIODevice &device, qint64 offset, qint64 length)
{
    // Offsets taken from the archive may turn negative when cast from 64 unsigned bits, and end
    // here. Failure shows as a result shorter than asked, so callers compare sizes.
    if (offset < 0 || length < 0 || !device.seek(offset))
        return QByteArray();
    return device.read(length);
}

struct Directory
{
    quint64 entries = 0;
    quint64 offset = 0;
    quint64 size = 0;
};

// What the central directory claims of an entry, in 64 bits so that zip64 values fit.
struct Entry
{
    quint64 offset;
    quint64 compressed;
    quint64 unpacked;
};

// The end of central directory record, the last one of the file; zip64 values where the
// record defers to them.
bool read_directory(QIODevice &device, qint64 file_size, Directory &directory)
{
    // The record can be followed by a comment of up to 65535 bytes, so it begins within the last
    // 65557 bytes.
    const qint64 tail_size = std::min<qint64>(file_size, end_size + comment_limit);
    const QByteArray tail = read_at(device, file_size - tail_size, tail_size);
    if (tail.size() != tail_size)
        return false;
    // Searched backwards, so an archive without a comment matches at the first step. A chance
    // signature is passed over when the comment length read after it would run beyond the file.
    for (int at = int(tail_size) - end_size; at >= 0; --at) {
        const char *record = tail.constData() + at;
        if (u32(record) != end_signature || at + end_size + u16(record + 20) > tail_size)
            continue;
        // The braces follow the order of Directory, not that of the record, where the size comes
        // before the offset.
        directory = {u16(record + 10), u32(record + 16), u32(record + 12)};
        if (directory.entries != 0xFFFF && directory.offset != 0xFFFFFFFF &&
            directory.size != 0xFFFFFFFF)
            return true;
        // From a position in the tail to one in the file: with 100000 bytes, a tail of 65557 and a
        // match at 65535, the record is at 99978. The zip64 locator stands right before it.
        const qint64 end_at = file_size - tail_size + at;
        const QByteArray locator = read_at(device, end_at - zip64_locator_size, zip64_locator_size);
        if (locator.size() != zip64_locator_size ||
            u32(locator.constData()) != zip64_locator_signature)
            return false;
        const QByteArray end =
            read_at(device, qint64(u64(locator.constData() + 8)), zip64_end_size);
        if (end.size() != zip64_end_size || u32(end.constData()) != zip64_end_signature)
            return false;
        // All three values come from the zip64 record, even if only one of them was deferred.
        directory = {u64(end.constData() + 32), u64(end.constData() + 48),
                     u64(end.constData() + 40)};
        return true;
    }
    return false;
}

// Sizes and offset of one directory record, completed from its zip64 extra field.
bool read_entry(const char *record, const char *extra, int extra_size, Entry &entry)
{
    entry = {u32(record + 42), u32(record + 20), u32(record + 24)};
    // The order matters: the zip64 field holds only the deferred values, in this sequence. If the
    // offset alone is 0xFFFFFFFF, it is the first 8 bytes of the field.
    quint64 *deferred[] = {&entry.unpacked, &entry.compressed, &entry.offset};
    const bool defers = entry.unpacked == 0xFFFFFFFF || entry.compressed == 0xFFFFFFFF ||
                        entry.offset == 0xFFFFFFFF;
    if (!defers)
        return true;
    for (int at = 0; at + 4 <= extra_size;) {
        const quint16 id = u16(extra + at);
        const int size = u16(extra + at + 2);
        if (at + 4 + size > extra_size)
            return false;
        if (id == zip64_extra_id) {
            int field = at + 4;
            for (quint64 *value : deferred) {
                if (*value != 0xFFFFFFFF)
                    continue;
                // A value has to lie within the zip64 field itself, not merely within the extra
                // data.
                if (field + 8 > at + 4 + size)
                    return false;
                *value = u64(extra + field);
                field += 8;
            }
            return true;
        }
        at += 4 + size;
    }
    return false;
}

} // namespace

QString zip_directory_refusal(QIODevice &archive, zip *opened, bool *damaged)
{
    // Marks the archive as damaged. The refusals for size and for overlap do not pass through
    // here, so *damaged stays false for them.
    const auto unreadable = [damaged](const char *detail) {
        if (damaged)
            *damaged = true;
        return QString::fromLatin1(detail);
    };
    if (damaged)
        *damaged = false;
    const qint64 file_size = archive.size();
    Directory directory;
    if (file_size < end_size || !read_directory(archive, file_size, directory))
        return unreadable("no central directory");
    // Written as a subtraction because offset plus size could wrap around in 64 bits; the first
    // test keeps the difference from going below zero.
    if (directory.offset > quint64(file_size) ||
        directory.size > quint64(file_size) - directory.offset)
        return unreadable("central directory past the end of the archive");
    const QByteArray records = read_at(archive, qint64(directory.offset), qint64(directory.size));
    if (records.size() != qint64(directory.size))
        return unreadable("central directory cannot be read");

    // Entries are taken as the directory holds them, never sized by the count it claims.
    std::vector<Entry> entries;
    quint64 unpacked = 0;
    const qint64 unpacked_limit = archive_unpacked_limit(file_size);
    // Ends at the first bytes that are not a directory record; the comparison with the claimed
    // count then tells whether it stopped too early.
    for (int at = 0; at + central_size <= records.size();) {
        const char *record = records.constData() + at;
        if (u32(record) != central_signature)
            break;
        const int name_size = u16(record + 28);
        const int extra_size = u16(record + 30);
        const int comment_size = u16(record + 32);
        const int record_size = central_size + name_size + extra_size + comment_size;
        if (at + record_size > records.size())
            return unreadable("central directory record cut short");
        Entry entry{};
        if (!read_entry(record, record + central_size + name_size, extra_size, entry))
            return unreadable("zip64 sizes missing");
        // Each claim is capped before it is added, so that one near the 64-bit maximum cannot wrap
        // the sum back under the limit.
        unpacked += std::min<quint64>(entry.unpacked, quint64(archive_size_limit) + 1);
        if (unpacked > quint64(unpacked_limit))
            return archive_size_refusal(file_size);
        entries.push_back(entry);
        at += record_size;
    }
    if (entries.size() != directory.entries)
        return unreadable("central directory holds another number of entries");
    // What the readers will unpack is what libzip found: the same entries with the same
    // claims, or the bounds above say nothing of it.
    if (!opened || zip_get_num_entries(opened, 0) != zip_int64_t(entries.size()))
        return unreadable("libzip reads another central directory");
    // Compared index by index, so the entries must still be in directory order; the sort has to
    // stay after this loop.
    for (std::size_t index = 0; index < entries.size(); ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // The valid bits tell which fields libzip filled in; without both sizes the comparison
        // would mean nothing.
        if (zip_stat_index(opened, index, 0, &stat) != 0 ||
            (stat.valid & (ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE)) !=
                (ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE) ||
            stat.size != entries[index].unpacked || stat.comp_size != entries[index].compressed)
            return unreadable("libzip reads another central directory");
    }

    // Each entry spans its local header, its name and extra field, then its compressed data,
    // all before the directory; sorted by offset, each must end before the next begins.
    std::sort(entries.begin(), entries.end(),
              [](const Entry &left, const Entry &right) { return left.offset < right.offset; });
    // First byte not taken by an earlier entry. An entry at 0 with a 5-byte name, no extra field
    // and 10 bytes of data sets it to 45: a next entry at 40 is refused, one at 45 accepted.
    quint64 free_from = 0;
    for (const Entry &entry : entries) {
        if (entry.offset < free_from)
            return archive_overlap_refusal();
        // The local header is read for its own name and extra lengths, which may differ from those
        // in the directory.
        const QByteArray header = read_at(archive, qint64(entry.offset), local_size);
        if (header.size() != local_size || u32(header.constData()) != local_signature)
            return unreadable("local header missing");
        const quint64 data =
            entry.offset + local_size + u16(header.constData() + 26) + u16(header.constData() + 28);
        // The first test keeps the subtraction in the second from wrapping below zero.
        if (entry.compressed > directory.offset || data > directory.offset - entry.compressed)
            return unreadable("entry past the central directory");
        free_from = data + entry.compressed;
    }
    return QString();
}
