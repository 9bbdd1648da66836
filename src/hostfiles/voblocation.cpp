/*
 * Finds the VOB rule file for a host version and keeps a first copy of such a file. A caller fills
 * a `Host` with `host_of()` and hands it to the search, which keeps no state between calls. Before
 * 2027 the search stays in the Etc folder; from 2027 one file name is tried in three folders.
 * `make_backup_original()` takes a plain path and does not depend on the search.
 */
#include "voblocation.h"

#include "foundation/atomicwrite.h"
#include "foundation/fileerrors.h"
#include "foundation/logger.h"
#include "host/tarvelopaths.h"
#include "platform/hostpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("hostfiles"), QStringLiteral("VobLocation"), function, detail});
}

// An unset folder gives an empty path, which callers use to skip it.
QString in_folder(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return QString();
    return HostPath::child(folder, name);
}

} // namespace

VobLocation::Host VobLocation::host_of(const TarveloPaths &paths, const QString &catalog_user_path)
{
    Host host;
    host.etc_path = paths.etc_path;
    host.std_path = paths.std_path;
    host.catalog_user_path = catalog_user_path;
    host.version_int = paths.tarvelo_version_int;
    host.country = paths.tarvelo_country;
    host.language = paths.tarvelo_language;
    return host;
}

QString VobLocation::vob_get_path(const Host &host)
{
    if (host.etc_path.isEmpty()) {
        log_line(QStringLiteral("vob_get_path"), QStringLiteral("no host folders"));
        return QString();
    }
    // A version left at -1 also goes this way. Country "deu" and language "ger" give the name
    // "vob_deu.ger".
    if (host.version_int < 2027) {
        const QString name =
            QStringLiteral("vob_") + host.country + QLatin1Char('.') + host.language;
        const QString found = in_folder(host.etc_path, name);
        // Without a result from the lookup the plainly joined path is returned, so a path from
        // this branch does not prove that the file exists.
        return found.isEmpty() ? QDir(host.etc_path).filePath(name) : found;
    }
    // The first existing file wins, so the order of the candidates is their rank.
    for (const QString &candidate : vob_candidates(host))
        if (QFileInfo(candidate).isFile())
            return candidate;
    return QString();
}

QStringList VobLocation::vob_candidates(const Host &host)
{
    QStringList candidates;
    if (host.etc_path.isEmpty())
        return candidates;
    if (host.version_int < 2027) {
        const QDir folder(host.etc_path);
        if (!folder.exists()) {
            log_line(QStringLiteral("vob_candidates"), QStringLiteral("no Etc folder"));
            return candidates;
        }
        // Wider than the single name in `vob_get_path()`: files of other countries and languages
        // are listed too, in name order.
        for (const QString &name : folder.entryList(QDir::Files, QDir::Name))
            if (name.startsWith(QLatin1String("vo"), Qt::CaseInsensitive))
                candidates.append(folder.filePath(name));
        return candidates;
    }
    const QString name = QStringLiteral("vob_") + host.country + QStringLiteral(".dat");
    // User catalog before Std before Etc. Two settings that lead to the same path give one entry.
    for (const QString &folder : {host.catalog_user_path, host.std_path, host.etc_path}) {
        const QString path = in_folder(folder, name);
        if (!path.isEmpty() && !candidates.contains(path))
            candidates.append(path);
    }
    return candidates;
}

QString VobLocation::original_path(const QString &file_path)
{
    const QFileInfo info(file_path);
    return info.absolutePath() + QStringLiteral("/Backup/") + info.fileName() +
           QStringLiteral(".original");
}

bool VobLocation::make_backup_original(const QString &file_path, QString *error)
{
    const QFileInfo info(file_path);
    const QString backup_folder = info.absolutePath() + QStringLiteral("/Backup");
    const QString target = original_path(file_path);
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = file_write_failure(target, reason);
        log_line(QStringLiteral("make_backup_original"), target + QStringLiteral(" : ") + reason);
        return false;
    };
    // Makes one folder level only. EEXIST at this point means that something other than a folder
    // holds the name, hence the reason ENOTDIR.
    if (!QFileInfo(backup_folder).isDir() &&
        ::mkdir(QFile::encodeName(backup_folder).constData(), 0777) != 0)
        return fail(file_error_reason(errno == EEXIST ? ENOTDIR : errno));
    // An existing copy is kept as it is; replacing it would store already edited rules as the
    // original.
    if (QFileInfo::exists(target))
        return true;
    // Complete before it takes its name: a half copy would pass for the original later.
    QString reason;
    if (!copy_file_atomic(file_path, target, &reason))
        return fail(reason);
    log_line(QStringLiteral("make_backup_original"), QStringLiteral("made : ") + target);
    return true;
}
