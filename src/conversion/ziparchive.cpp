/*
 * Opens, lists, reads and unpacks zip archives through one libzip handle, which open() acquires
 * and close() or the destructor gives up. open() keeps the handle only once the archive's
 * directory has passed zip_directory_refusal(). extract_all() first has is_safe() go through the
 * entries, then creates folders with make_folder() and writes files with extract_entry(). The text
 * of a reported failure goes to m_error and to the log, while m_write_failure is kept for failures
 * on the disk side.
 */
#include "ziparchive.h"

#include "foundation/atomicwrite.h"
#include "foundation/fileerrors.h"
#include "foundation/logger.h"
#include "foundation/zipdirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <sys/stat.h>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("conversion"), QStringLiteral("ZipArchive"), function, detail});
}

using EntryFile = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

} // namespace

ZipArchive::~ZipArchive()
{
    close();
}

bool ZipArchive::open(const QString &path)
{
    // The object can be used for one archive after another: the handle of the former one is given
    // up first, and its messages are cleared.
    close();
    m_path = path;
    m_error.clear();
    m_refusal.clear();
    if (!QFileInfo(path).isFile()) {
        m_error = QStringLiteral("missing file : ") + path;
        log_line(QStringLiteral("open"), m_error);
        return false;
    }
    int code = 0;
    // On failure libzip returns no handle, only a code, which is why the text is made from a
    // temporary zip_error_t that has to be released again.
    m_archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!m_archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        m_error = path + QStringLiteral(" : ") + QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        log_line(QStringLiteral("open"), m_error);
        return false;
    }
    // libzip has read the directory: what it says of the entries is checked before any entry
    // is read.
    QFile file(path);
    // Starts as true so that a file that cannot be opened for the check does not count as a
    // refusal: m_refusal stays empty and only m_error tells the reason.
    bool damaged = true;
    const QString refused = file.open(QIODevice::ReadOnly)
                                ? zip_directory_refusal(file, m_archive, &damaged)
                                : file.errorString();
    if (!refused.isEmpty()) {
        if (!damaged)
            m_refusal = refused;
        m_error = path + QStringLiteral(" : ") + refused;
        log_line(QStringLiteral("open"), m_error);
        // close() leaves the messages alone, so error() and refusal() still answer once the handle
        // is gone.
        close();
        return false;
    }
    return true;
}

void ZipArchive::close()
{
    if (m_archive)
        zip_discard(m_archive);
    m_archive = nullptr;
}

QStringList ZipArchive::entry_names() const
{
    QStringList names;
    if (!m_archive)
        return names;
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        // An entry without a readable name is skipped, so a position in this list is not
        // necessarily the entry's index in the archive.
        if (const char *name = zip_get_name(m_archive, zip_uint64_t(index), ZIP_FL_ENC_GUESS))
            names.append(QString::fromUtf8(name));
    }
    return names;
}

std::optional<QByteArray> ZipArchive::read(const QString &name)
{
    if (!m_archive)
        return std::nullopt;
    const zip_int64_t index =
        zip_name_locate(m_archive, name.toUtf8().constData(), ZIP_FL_ENC_GUESS);
    zip_stat_t stat;
    // zip_name_locate() gives a negative index when the name is not found; it has to be tested
    // before the cast to unsigned.
    if (index < 0 || zip_stat_index(m_archive, zip_uint64_t(index), 0, &stat) != 0) {
        m_error = QStringLiteral("no entry ") + name + QStringLiteral(" in ") + m_path;
        log_line(QStringLiteral("read"), m_error);
        return std::nullopt;
    }
    EntryFile file(zip_fopen_index(m_archive, zip_uint64_t(index), 0), &zip_fclose);
    // The content is held in a QByteArray, whose size is an int here, so an entry claiming more
    // than INT_MAX bytes is turned down before any of it is read.
    if (!file || !(stat.valid & ZIP_STAT_SIZE) || stat.size > zip_uint64_t(INT_MAX)) {
        m_error = QStringLiteral("entry ") + name + QStringLiteral(" cannot be read in ") + m_path;
        log_line(QStringLiteral("read"), m_error);
        return std::nullopt;
    }
    // The size is the archive's word: memory grows with the data really read, never past it.
    QByteArray content;
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    zip_int64_t read = 0;
    // Each turn asks for no more than is still missing from the claimed size. An entry of 100000
    // bytes is read as at most 65536 bytes, then the 34464 left. An entry of size 0 skips the loop
    // and gives empty content, not a failure.
    while (zip_uint64_t(content.size()) < stat.size &&
           (read = zip_fread(file.get(), chunk.data(),
                             std::min<zip_uint64_t>(zip_uint64_t(chunk.size()),
                                                    stat.size - zip_uint64_t(content.size())))) > 0)
        content.append(chunk.constData(), int(read));
    // The loop also ends when the data runs out early, so the size is compared again: content
    // shorter than claimed is not handed out.
    if (read < 0 || zip_uint64_t(content.size()) != stat.size) {
        m_error = QStringLiteral("entry ") + name + QStringLiteral(" is damaged in ") + m_path;
        log_line(QStringLiteral("read"), m_error);
        return std::nullopt;
    }
    return content;
}

// Works on the name alone, without looking at the disk. "a\b/./c/" becomes "a/b/c/"; "/a", "C:a"
// and "../a" give the empty text. "a/../b" is refused as well, though it would stay inside,
// because ".." parts are not resolved.
QString ZipArchive::safe_relative_path(const QString &entry_name)
{
    QString name = entry_name;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) ||
        (name.size() >= 2 && name.at(1) == QLatin1Char(':')))
        return QString();
    QStringList parts;
    for (const QString &part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            return QString();
        if (part != QLatin1String("."))
            parts.append(part);
    }
    // Names made only of "." parts and separators, such as "./", have nothing left to create.
    if (parts.isEmpty())
        return QString();
    // The final "/" is kept because extract_all() tells a folder entry from a file entry by it.
    return parts.join(QLatin1Char('/')) +
           (name.endsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString());
}

bool ZipArchive::entry_is_link(qint64 index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(m_archive, zip_uint64_t(index), 0, &system, &attributes) !=
        0)
        return false;
    // Archives made on Unix hold the file mode in the upper 16 bits of the attributes. A mode of
    // octal 120777 masked with S_IFMT leaves 120000, which is S_IFLNK.
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

bool ZipArchive::is_safe()
{
    if (!m_archive)
        return false;
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char *name = zip_get_name(m_archive, zip_uint64_t(index), ZIP_FL_ENC_GUESS);
        // A missing name becomes the empty text, which safe_relative_path() refuses. extract_all()
        // relies on this when it takes the names again without testing for null.
        const QString entry = name ? QString::fromUtf8(name) : QString();
        if (safe_relative_path(entry).isEmpty() || entry_is_link(index)) {
            m_error = QStringLiteral("unsafe entry ") + entry + QStringLiteral(" in ") + m_path;
            log_line(QStringLiteral("is_safe"), m_error);
            return false;
        }
    }
    return true;
}

bool ZipArchive::extract_all(const QString &folder)
{
    m_write_failure.clear();
    // The whole archive is checked before the first folder is created, so an unsafe last entry
    // does not leave the earlier ones on the disk.
    if (!is_safe())
        return false;
    QDir target(folder);
    if (!make_folder(target.absolutePath()))
        return false;
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const QString relative = safe_relative_path(
            QString::fromUtf8(zip_get_name(m_archive, zip_uint64_t(index), ZIP_FL_ENC_GUESS)));
        const QString path = target.absoluteFilePath(relative);
        if (relative.endsWith(QLatin1Char('/'))) {
            if (!make_folder(path))
                return false;
            continue;
        }
        if (!extract_entry(index, path))
            return false;
    }
    return true;
}

bool ZipArchive::make_folder(const QString &path)
{
    // Cleaning drops the trailing "/" of a folder entry; with it, QFileInfo would give the folder
    // itself as its own parent path.
    const QString folder = QDir::cleanPath(path);
    if (QFileInfo(folder).isDir())
        return true;
    const QString parent = QFileInfo(folder).absolutePath();
    // Parents are created from the top down. The recursion ends at an existing folder, or at the
    // root, which is its own parent.
    if (parent != folder && !make_folder(parent))
        return false;
    // The second test accepts a folder that something else created between the first test and
    // mkdir().
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) == 0 || QFileInfo(folder).isDir())
        return true;
    const QString reason = file_error_reason(errno == EEXIST ? ENOTDIR : errno);
    m_write_failure = file_write_failure(folder, reason);
    m_error =
        QStringLiteral("folder cannot be created : ") + folder + QStringLiteral(" : ") + reason;
    log_line(QStringLiteral("extract_all"), m_error);
    return false;
}

bool ZipArchive::extract_entry(qint64 index, const QString &target)
{
    const auto fail = [this, &target](const QString &reason) {
        m_error = target + QStringLiteral(" : ") + reason;
        log_line(QStringLiteral("extract_entry"), m_error);
        return false;
    };
    // An archive need not hold entries for its folders, or may list them after their files, so the
    // parent is made here too.
    if (!make_folder(QFileInfo(target).absolutePath()))
        return false;
    EntryFile entry(zip_fopen_index(m_archive, zip_uint64_t(index), 0), &zip_fclose);
    if (!entry)
        return fail(QString::fromUtf8(zip_strerror(m_archive)));
    zip_stat_t stat;
    if (zip_stat_index(m_archive, zip_uint64_t(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE))
        return fail(QStringLiteral("no size"));
    // Each table takes its name once it is whole.
    bool damaged = false;
    // Two kinds of failure come back from the writer: damaged marks those of the archive's data,
    // and the others are taken as failures to write the target.
    QString reason;
    const bool written = write_file_atomic(
        target,
        [&](QIODevice &device, QString *error) {
            // The directory's claims were checked at the open: an entry that unpacks into more
            // than it claims is damaged, and the unpacking stops there.
            QByteArray buffer(1 << 16, Qt::Uninitialized);
            zip_uint64_t done = 0;
            for (;;) {
                const zip_int64_t read =
                    zip_fread(entry.get(), buffer.data(), zip_uint64_t(buffer.size()));
                if (read < 0) {
                    damaged = true;
                    *error = QString::fromUtf8(zip_file_strerror(entry.get()));
                    return false;
                }
                if (read == 0)
                    return true;
                done += zip_uint64_t(read);
                // Tested before the block is written, so the excess does not reach the device.
                // With a claim of 70000 bytes, blocks of 65536 and 4464 pass, and one byte more
                // stops the entry.
                if (done > stat.size) {
                    damaged = true;
                    *error = QStringLiteral("the entry unpacks into more than its %1 bytes")
                                 .arg(stat.size);
                    return false;
                }
                if (device.write(buffer.constData(), read) != read) {
                    *error = device.errorString();
                    return false;
                }
            }
        },
        &reason);
    if (written)
        return true;
    // Only a failure to write gets the sentence about the disk; damaged data is told through
    // m_error alone.
    if (!damaged)
        m_write_failure = file_write_failure(target, reason);
    return fail(reason);
}
