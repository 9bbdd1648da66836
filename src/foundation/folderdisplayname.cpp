#include "folderdisplayname.h"

#include "logger.h"
#include "maindatas.h"
#include "platform/filemarks.h"
#include "platform/hostpath.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString desktop_ini = QStringLiteral("desktop.ini");

void log_error(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("tools"), function, QStringLiteral("error : ") + detail});
}

QString without_separator(QString folder_path)
{
    while (folder_path.size() > 1 &&
           (folder_path.endsWith(QLatin1Char('/')) || folder_path.endsWith(QLatin1Char('\\'))))
        folder_path.chop(1);
    return folder_path;
}

} // namespace

QByteArray folder_display_name_content(const QString &display_name, const QString &icon_path)
{
    const QString text = QStringLiteral("[.ShellClassInfo]\r\n"
                                        "    LocalizedResourceName=%1\r\n"
                                        "    IconResource=%2,0")
                             .arg(display_name, icon_path);
    return text.toUtf8();
}

bool customize_folder_name_apply(const QString &folder_path, const QString &display_name, bool hide)
{
    const QString function = QStringLiteral("customize_folder_name_apply");
    if (folder_path.isEmpty() || !QFileInfo(folder_path).isDir()) {
        log_error(function, QStringLiteral("folder not found : ") + folder_path);
        return false;
    }
    const QString folder = without_separator(folder_path);
    const QString ini_path = HostPath::child(folder, desktop_ini);

    QSaveFile file(ini_path);
    if (!file.open(QIODevice::WriteOnly)) {
        log_error(function, file.errorString());
        return false;
    }
    file.write(folder_display_name_content(display_name, qly_exe_path));
    if (!file.commit()) {
        log_error(function, file.errorString());
        return false;
    }

    QString error;
    if (!FileMarks::change(folder, {QStringLiteral("+s")}, &error) ||
        (hide &&
         !FileMarks::change(ini_path, {QStringLiteral("+h"), QStringLiteral("+s")}, &error))) {
        log_error(function, error);
        return false;
    }
    return true;
}

bool customize_folder_name_remove(const QString &folder_path)
{
    const QString function = QStringLiteral("customize_folder_name_remove");
    if (folder_path.isEmpty() || !QFileInfo(folder_path).isDir()) {
        log_error(function, QStringLiteral("folder not found : ") + folder_path);
        return false;
    }
    const QString folder = without_separator(folder_path);

    QString error;
    if (!FileMarks::change(folder, {QStringLiteral("-s")}, &error)) {
        log_error(function, error);
        return false;
    }
    const QString ini_path = HostPath::child(folder, desktop_ini);
    if (!QFileInfo::exists(ini_path))
        return false;
    if (!FileMarks::change(ini_path, {QStringLiteral("-s"), QStringLiteral("-h")}, &error)) {
        log_error(function, error);
        return false;
    }
    QFile file(ini_path);
    if (!file.remove()) {
        log_error(function, file.errorString());
        return false;
    }
    return true;
}
