/*
 * Works out where the program, the user's documents and the program's own folders are, and keeps
 * the results in globals. Each step of load_main_datas feeds the next: the documents folder gives
 * the user folder, which gives the settings, export, update and log paths. A step that fails
 * yields an empty string, which the later steps pass on instead of building a path from it. The
 * logger gets its file path after the folders are settled, so on a first load messages about them
 * can reach the terminal but not the file.
 */
#include "maindatas.h"

#include "attributedefault.h"
#include "excelfunctions.h"
#include "languages.h"
#include "logger.h"
#include "platform/hostpath.h"
#include "platform/shell.h"
#include "registrytools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QProcessEnvironment>
#include <QRegularExpression>

#ifndef QUILLORY_UPDATE_HOST
// A build that overrides this must give a quoted string, because the address functions join it to
// their literals at compile time.
#define QUILLORY_UPDATE_HOST "download.veldramont.com"
#endif

// Empty until load_main_datas assigns them. No lock guards these globals, so a load must not run
// while another thread reads them.
QString qly_folder_path;
QString qly_exe_path;
QString app_icon_path;
QString tarvelo_docs;
QString qly_user_path;
QString app_settings_path;
QString app_export_path;
QString app_update_path;
QString debug_path;
bool is_admin = false;
QString default_language;

namespace {

const QString host_user_folder = QStringLiteral("Veldramont/Tarvelo/");

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("main_datas"), function, detail});
}

// An empty folder stays empty: adding the separator would turn "not found" into the root folder.
QString with_separator(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

// Before the application object exists Qt cannot give the path, so the link in /proc is resolved
// instead.
QString running_executable()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

// A candidate documents folder counts only when it holds the host's user folder.
QString accepted_documents(const QString &candidate)
{
    if (candidate.isEmpty())
        return QString();
    const QString folder = with_separator(candidate);
    return QFileInfo(HostPath::child(folder, host_user_folder)).isDir() ? folder : QString();
}

// "%NAME%" parts replaced by the environment's values, as the shell expands registry values.
QString expand_environment(QString text)
{
    static const QRegularExpression variable(QStringLiteral("%([^%]+)%"));
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QRegularExpressionMatch match;
    int from = 0;
    while ((match = variable.match(text, from)).hasMatch()) {
        const QString name = match.captured(1);
        if (!environment.contains(name)) {
            // Resumes after the closing percent sign, so that it cannot open another name: in
            // "%X%A%" with X unknown, A is not taken for a variable.
            from = match.capturedEnd();
            continue;
        }
        const QString value = environment.value(name);
        text.replace(match.capturedStart(), match.capturedLength(), value);
        // Resumes after the inserted value, so percent signs inside it are not expanded again and
        // the loop ends. With A set to "/home", "%A%/x" becomes "/home/x" and the search goes on
        // from 5.
        from = match.capturedStart() + value.size();
    }
    return text;
}

// A folder that already exists counts as success, so repeated loads are harmless. `function` is
// the caller's name for the log line.
QString make_subfolder(const QString &qly_user_folder, const QString &name, const QString &function)
{
    if (qly_user_folder.isEmpty()) {
        log_line(function, QStringLiteral("no user folder"));
        return QString();
    }
    const QString folder = HostPath::child(qly_user_folder, name);
    if (!QDir().mkpath(folder)) {
        log_line(function, QStringLiteral("error : cannot create ") + folder);
        return QString();
    }
    return folder;
}

} // namespace

QString url_update()
{
    return QStringLiteral("https://" QUILLORY_UPDATE_HOST "/file/Nolbe/Tarvelo%20-%20Quillory.exe");
}

QString url_update_version()
{
    return QStringLiteral("https://" QUILLORY_UPDATE_HOST "/file/Nolbe/version.txt");
}

QString find_app_path()
{
    return with_separator(QFileInfo(running_executable()).absolutePath());
}

QString get_documents_path_1()
{
    return accepted_documents(Shell::home_documents());
}

QString get_documents_path_2()
{
    const RegistryTools personal(
        HKEY_CURRENT_USER,
        QStringLiteral(
            "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders"),
        QStringLiteral("Personal"), REG_SZ);
    const QString value = personal.get_key_value(QString()).toString();
    if (value.isEmpty())
        return QString();
    // Variables are expanded before the conversion, so their values are converted along with the
    // rest of the path.
    return accepted_documents(HostPath::to_native(expand_environment(value)));
}

QString get_documents_path_3()
{
    return accepted_documents(Shell::desktop_documents());
}

QString get_documents_path_4()
{
    // True for an unset variable as well as for an empty one.
    if (qEnvironmentVariableIsEmpty("USERPROFILE")) {
        log_line(QStringLiteral("get_documents_path_4"), QStringLiteral("USERPROFILE not found"));
        return QString();
    }
    return accepted_documents(Shell::userprofile_documents());
}

// Takes the first source that gives an accepted folder; the ones after it are not called, so the
// registry is not read when the home folder already serves.
QString get_documents_path()
{
    for (auto source :
         {get_documents_path_1, get_documents_path_2, get_documents_path_3, get_documents_path_4}) {
        const QString folder = source();
        if (!folder.isEmpty())
            return folder;
    }
    return QString();
}

// Falls back to the home documents folder when the given one is empty or is not a directory. The
// result is empty when the host's folder is missing or the program's own cannot be made.
QString get_qly_user_path(const QString &tarvelo_docs_path)
{
    QString documents = tarvelo_docs_path;
    if (documents.isEmpty() || !QFileInfo(documents).isDir()) {
        documents = with_separator(Shell::home_documents());
        if (!QFileInfo(documents).isDir())
            return QString();
    }
    // The program never creates the host's own folders.
    const QString host_folder = HostPath::child(documents, host_user_folder);
    if (!QFileInfo(host_folder).isDir())
        return QString();
    const QString user_folder = HostPath::child(host_folder, QStringLiteral("Quillory/"));
    // The check comes first because mkdir reports failure for a folder that is already there. It
    // makes a single level, in keeping with the rule above.
    if (!QFileInfo(user_folder).isDir() && !QDir(host_folder).mkdir(QStringLiteral("Quillory"))) {
        log_line(QStringLiteral("get_qly_user_path"),
                 QStringLiteral("error : cannot create ") + user_folder);
        return QString();
    }
    return user_folder;
}

QString get_qly_settings_path(const QString &qly_user_folder)
{
    return with_separator(make_subfolder(qly_user_folder, QStringLiteral("settings"),
                                         QStringLiteral("get_qly_settings_path")));
}

QString get_qly_export_path(const QString &qly_user_folder)
{
    return with_separator(make_subfolder(qly_user_folder, QStringLiteral("export"),
                                         QStringLiteral("get_qly_export_path")));
}

// Unlike the settings and export paths this gets no trailing separator, so code that appends a
// file name has to add one.
QString get_qly_update_path(const QString &qly_user_folder)
{
    return make_subfolder(qly_user_folder, QStringLiteral("Update"),
                          QStringLiteral("get_qly_update_path"));
}

bool get_is_admin()
{
    return Shell::is_admin();
}

// The order matters, as each path is built from those assigned before it.
void load_main_datas()
{
    // Program folder.
    qly_folder_path = find_app_path();
    qly_exe_path = running_executable();
    app_icon_path = qly_folder_path + QStringLiteral("icons/");

    // Documents and user folders: the only things the load creates on disk.
    tarvelo_docs = get_documents_path();
    qly_user_path = get_qly_user_path(tarvelo_docs);
    app_settings_path = get_qly_settings_path(qly_user_path);
    app_export_path = get_qly_export_path(qly_user_path);
    app_update_path = get_qly_update_path(qly_user_path);

    // Log file.
    debug_path = qly_user_path.isEmpty() ? QString() : qly_user_path + QStringLiteral("log.txt");
    // Just hands over the path; moving the old log away is left to a later init_logger. An empty
    // path keeps the logger from writing a file.
    logger.set_debug_file_path(debug_path);

    is_admin = get_is_admin();

    // The constant tables are fixed at build time; what the load still does is reset the
    // default attribute and read the files the program folder brings.
    attribut_default_obj = AttributeDefault();
    functions_excel_dict = read_excel_functions_files();
    default_language = default_language_for(QLocale::system().name());
}
