/*
 * Answers questions about the user's folders, rights and names from the environment and the
 * system, and passes removals to RecycleBin. For the computer's and the user's names, a variable
 * that is set takes precedence over what the system reports. No result is kept between calls.
 */
#include "shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

#include "hostpath.h"
#include "recyclebin.h"

#include <cstring>

QString Shell::home_documents()
{
    return QDir::homePath() + QStringLiteral("/Documents");
}

QString Shell::desktop_documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString Shell::userprofile_documents()
{
    const QString profile = QString::fromLocal8Bit(qgetenv("USERPROFILE"));
    if (profile.isEmpty())
        return QString();
    const QString native = HostPath::to_native(profile);
    return native.isEmpty() ? QString() : HostPath::child(native, QStringLiteral("Documents"));
}

bool Shell::is_admin()
{
    return geteuid() == 0;
}

bool Shell::move_to_trash(const QString &path, QString *error, int *error_number)
{
    int reason = 0;
    // `reason` is local so that the message can be built even when the caller passes no
    // error_number.
    if (RecycleBin::move(path, &reason))
        return true;
    if (error)
        *error = QStringLiteral("not moved to the recycle bin : %1 : %2")
                     .arg(path, QString::fromLocal8Bit(std::strerror(reason)));
    if (error_number)
        *error_number = reason;
    return false;
}

QString Shell::computer_name()
{
    const QString name = QString::fromLocal8Bit(qgetenv("COMPUTERNAME"));
    return name.isEmpty() ? QHostInfo::localHostName() : name;
}

QString Shell::user_name()
{
    const QString name = QString::fromLocal8Bit(qgetenv("USERNAME"));
    if (!name.isEmpty())
        return name;
    // getpwuid gives null for a user id without an account entry, as can happen in a container;
    // $USER is then the last resort.
    if (const passwd *entry = getpwuid(geteuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::fromLocal8Bit(qgetenv("USER"));
}
