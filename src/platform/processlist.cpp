/*
 * Answers whether a program is running by walking the numeric folders of /proc and comparing file
 * names. The name asked for and the names found go through the same bare_name reduction, so a full
 * path and a plain name compare alike. The executable link is tried first, the command line only
 * when the link gives nothing, and the first match ends the walk.
 */
#include "processlist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString bare_name(QString name)
{
    name = QFileInfo(name).fileName();
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

QString first_argument(const QString &pid_folder)
{
    QFile file(pid_folder + QStringLiteral("/cmdline"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray content = file.readAll();
    return QString::fromLocal8Bit(content.left(content.indexOf('\0')));
}

} // namespace

bool ProcessList::is_running(const QString &executable_name, qint64 skip_pid,
                             Qt::CaseSensitivity sensitivity)
{
    const QString wanted = bare_name(executable_name);
    // An empty name would match kernel threads, which have neither an executable link nor a
    // command line.
    if (wanted.isEmpty())
        return false;
    const QDir proc(QStringLiteral("/proc"));
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool is_pid = false;
        const qint64 pid = entry.toLongLong(&is_pid);
        if (!is_pid || pid == skip_pid)
            continue;
        const QString folder = proc.absoluteFilePath(entry);
        const QString target = QFileInfo(folder + QStringLiteral("/exe")).symLinkTarget();
        QString name = target.isEmpty() ? QString() : bare_name(target);
        if (name.endsWith(QLatin1String(" (deleted)")))
            name.chop(10);
        if (name.compare(wanted, sensitivity) == 0)
            return true;
        // Another user's process hides its executable link; its command line stays readable.
        if (target.isEmpty() && bare_name(first_argument(folder)).compare(wanted, sensitivity) == 0)
            return true;
    }
    return false;
}
