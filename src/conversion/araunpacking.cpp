/*
 * Unpacks a zip archive into a folder of its own and returns the path of the main table inside, or
 * reuses the earlier unpacking when the stored size still matches. The path, name and export
 * folder are checked first, then the zip is opened and vetted, and only then do folders change.
 * The old backup goes, the current folder is renamed to take its place, the entries are extracted
 * and the table is looked for. The stamp is written last, so an interrupted run is not mistaken
 * for a finished one.
 */
#include "araunpacking.h"

#include "ziparchive.h"

#include "foundation/atomicwrite.h"
#include "foundation/fileerrors.h"
#include "foundation/filerename.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/pathtools.h"
#include "platform/hostpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <nlohmann/json.hpp>

namespace {

const QString main_table_name = QStringLiteral("VW1.DBF");

void log_line(const QString &detail)
{
    logger.print({QStringLiteral("conversion"), QStringLiteral("araunpacking"),
                  QStringLiteral("unpack_ara_file"), detail});
}

// The size written by the last unpacking; 0 when the stamp is missing or unreadable.
qint64 read_stamp(const QString &stamp_path)
{
    QFile file(stamp_path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // With exceptions switched off, malformed text parses to a discarded value, which is no number
    // and so ends in the 0 below.
    const nlohmann::json stamp =
        nlohmann::json::parse(file.readAll().toStdString(), nullptr, false);
    if (stamp.is_number_integer())
        return stamp.get<qint64>();
    if (stamp.is_number())
        return qint64(stamp.get<double>());
    return 0;
}

QString find_table(const QString &cache_folder)
{
    const QString path = HostPath::child(cache_folder, main_table_name);
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace

QString unpack_ara_file(const QString &file_path, QString *refusal)
{
    return unpack_ara_file(file_path, app_export_path, refusal);
}

QString unpack_ara_file(const QString &file_path, const QString &export_folder, QString *refusal)
{
    // Cleared first, so that a failure without a message of its own leaves the text empty;
    // by_extension() then shows its general message.
    if (refusal)
        refusal->clear();
    const QString archive_path = path_to_str(file_path);
    const QFileInfo archive(archive_path);
    if (archive_path.isEmpty() || !archive.isFile()) {
        log_line(QStringLiteral("missing archive : ") + file_path);
        return QString();
    }
    const QString name = find_filename(archive_path).trimmed();
    // The name becomes a folder of the export folder: nothing that could step out of it.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
        log_line(QStringLiteral("bad archive name : ") + file_path);
        return QString();
    }
    if (path_to_str(export_folder).isEmpty() || !QFileInfo(export_folder).isDir()) {
        log_line(QStringLiteral("no export folder for ") + file_path);
        return QString();
    }
    const QDir export_dir(export_folder);
    // For Demo.ara and the export folder /exp, the three paths are /exp/Demo/, /exp/Demo_bak and
    // /exp/Demo/Demo.ini.
    const QString cache_folder = export_dir.filePath(name) + QLatin1Char('/');
    const QString backup_folder = export_dir.filePath(name + QStringLiteral("_bak"));
    const QString stamp_path = cache_folder + name + QStringLiteral(".ini");

    const qint64 size = archive.size();
    // A matching size is not enough: if the table has gone from the folder, the archive is
    // unpacked again.
    if (size == read_stamp(stamp_path)) {
        const QString table = find_table(cache_folder);
        if (!table.isEmpty())
            return table;
    }

    ZipArchive zip;
    // This comes before any folder is touched, so a refused archive leaves the previous unpacking
    // and its backup as they were.
    if (!zip.open(archive_path) || !zip.is_safe()) {
        log_line(QStringLiteral("refused archive : ") + zip.error());
        if (refusal)
            *refusal = zip.refusal();
        return QString();
    }
    // Only one earlier unpacking is kept. If the old backup cannot be removed, the current folder
    // has not been moved yet.
    if (QFileInfo::exists(backup_folder) && !QDir(backup_folder).removeRecursively()) {
        log_line(QStringLiteral("cannot remove ") + backup_folder);
        return QString();
    }
    // One rename, never a copy; the backup folder is gone, and a rename takes the place of no
    // folder that holds anything.
    QString error;
    if (QFileInfo::exists(cache_folder) &&
        !rename_replacing(path_to_str(cache_folder), backup_folder, &error)) {
        log_line(QStringLiteral("cannot move ") + cache_folder + QStringLiteral(" to ") +
                 backup_folder + QStringLiteral(" : ") + error);
        return QString();
    }
    if (!zip.extract_all(cache_folder)) {
        // The previous unpacking stays in the backup folder; nothing half written is kept.
        QDir(cache_folder).removeRecursively();
        log_line(QStringLiteral("extraction failed : ") + zip.error());
        if (refusal)
            *refusal = zip.write_failure();
        return QString();
    }
    // An archive that extracts well but lacks the main table also counts as a failure, and
    // *refusal stays empty for it.
    const QString table = find_table(cache_folder);
    if (table.isEmpty()) {
        QDir(cache_folder).removeRecursively();
        log_line(QStringLiteral("no ") + main_table_name + QStringLiteral(" in ") + archive_path);
        return QString();
    }
    // A lone number is dumped as plain digits, such as 5120, which read_stamp() reads back as an
    // integer.
    const std::string stamp = nlohmann::json(size).dump(2);
    if (!write_file_atomic(stamp_path, QByteArray::fromStdString(stamp), &error)) {
        // Without its stamp the unpacking would be taken for a killed one: it goes.
        QDir(cache_folder).removeRecursively();
        log_line(QStringLiteral("cannot write ") + stamp_path + QStringLiteral(" : ") + error);
        if (refusal)
            *refusal = file_write_failure(stamp_path, error);
        return QString();
    }
    return table;
}
