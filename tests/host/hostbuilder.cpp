/*
 * Builds a fake host installation in a test environment: program files, data folders and the
 * registry entries that point to them. Files and folders are written at once under a folder that
 * plays drive C:, while registry values gather in a JSON object until write_registry saves them. A
 * test therefore adds its versions first and writes the registry afterwards. LogCapture is
 * separate: it sends the shared logger to a file for as long as it lives.
 */
#include "hostbuilder.h"

#include "foundation/logger.h"

#include <QDir>
#include <QFile>

using json = nlohmann::ordered_json;

HostBuilder::HostBuilder(TestEnvironment &environment) : m_environment(environment)
{
    // Maps the drive letter used in registry values to the folder "C" below the environment's
    // root, the same folder that the path helpers use.
    registry = json{{"drives", {{"C:", "C"}}}};
    // An empty relative path creates the drive folder itself, so it exists before any version is
    // added.
    make_folder(QString());
}

// Only builds the path and creates nothing. An empty argument gives the drive folder with its
// trailing slash.
QString HostBuilder::c(const QString &relative) const
{
    return m_environment.root() + QStringLiteral("/C/") + relative;
}

QString HostBuilder::make_folder(const QString &relative)
{
    return m_environment.make_folder(QStringLiteral("C/") + relative);
}

QString HostBuilder::write_file(const QString &relative, const QByteArray &content)
{
    return m_environment.write_file(QStringLiteral("C/") + relative, content);
}

void HostBuilder::set_value(const char *hive, const QString &key, const QString &name,
                            const json &value)
{
    // Missing hive and key objects are created on the way by operator[], and setting a name twice
    // keeps the last value. The whole key, backslashes included, is one JSON member and not a
    // nested path.
    registry[hive][key.toStdString()][name.toStdString()] = value;
}

// "2025" gives a key ending in "\2025.0", whereas the folders use the bare "2025".
QString HostBuilder::version_key(const QString &version)
{
    return QStringLiteral("SOFTWARE\\VELDRAMONT\\Tarvelo\\%1.0").arg(version);
}

void HostBuilder::add_program(const QString &version, const QString &key)
{
    // arg() fills both places marked %1, so the folder and the program name carry the same
    // version.
    write_file(QStringLiteral("Program Files/Tarvelo/%1/Program/Tarvelo_%1.exe").arg(version));
    const QString root = key + QStringLiteral("\\InstallRoot");
    // Drive, path and file name are three separate values; the path starts with a backslash so
    // that it can follow "C:" directly.
    set_value("HKEY_LOCAL_MACHINE", root, "ProgramDrive", "C:");
    set_value("HKEY_LOCAL_MACHINE", root, "ProgramPath",
              QStringLiteral("\\Program Files\\Tarvelo\\%1\\Program").arg(version).toStdString());
    set_value("HKEY_LOCAL_MACHINE", root, "ProgramName",
              QStringLiteral("Tarvelo_%1.exe").arg(version).toStdString());
}

// Ends with a slash, as does etc(), because callers append relative names to it directly.
QString HostBuilder::data_root(const QString &version) const
{
    return c(QStringLiteral("ProgramData/Veldramont/Tarvelo/%1/Data/").arg(version));
}

QString HostBuilder::etc(const QString &version) const
{
    return c(QStringLiteral("ProgramData/Veldramont/Tarvelo/%1/Etc/").arg(version));
}

void HostBuilder::add_data(const QString &version, const QString &key, bool workgroup)
{
    const QString program_data = QStringLiteral("ProgramData/Veldramont/Tarvelo/%1/").arg(version);
    make_folder(program_data + QStringLiteral("Etc/Xml/Quillory"));
    // The two-argument arg() fills %1 and %2 in one pass, so nothing in the version can be taken
    // for a marker. The path inside the file is in Windows form, while the file itself goes below
    // the fake drive. Active is 1 for a workgroup and 0 otherwise.
    write_file(program_data + QStringLiteral("Etc/netmanager.xml"),
               QStringLiteral("<?xml version='1.0' encoding='UTF-8'?>\n<NetManager>\n"
                              "  <Path>C:\\ProgramData\\Veldramont\\Tarvelo\\%1\\Data</Path>\n"
                              "  <Active>%2</Active>\n</NetManager>\n")
                   .arg(version, workgroup ? QStringLiteral("1") : QStringLiteral("0"))
                   .toUtf8());
    make_folder(program_data + QStringLiteral("Data/Std/Xml/Quillory"));
    make_folder(program_data + QStringLiteral("Data/Prj"));
    make_folder(program_data + QStringLiteral("Data/Net"));
    const QString root = key + QStringLiteral("\\InstallRoot");
    // Stored under the same InstallRoot key as the program values, so add_program and add_data can
    // run in either order with the same key.
    set_value("HKEY_LOCAL_MACHINE", root, "ProgramDataDrive", "C:");
    set_value("HKEY_LOCAL_MACHINE", root, "ProgramDataPath",
              QStringLiteral("\\ProgramData\\Veldramont\\Tarvelo\\%1").arg(version).toStdString());
}

void HostBuilder::add_version(const QString &version, bool workgroup)
{
    add_program(version, version_key(version));
    add_data(version, version_key(version), workgroup);
}

// Saves the values as they stand now; anything set later needs another call.
void HostBuilder::write_registry()
{
    m_environment.write_registry(registry);
}

LogCapture::LogCapture(TestEnvironment &environment)
    : m_path(environment.root() + QStringLiteral("/captured-log.txt"))
{
    // The path is set before logging is turned on, so that the logger starts on this file.
    logger.set_debug_file_path(m_path);
    logger.init_logger(true);
}

LogCapture::~LogCapture()
{
    // Undoes the constructor in reverse, stopping the logger before its path is cleared. The
    // logger is shared, so a capture left alive would affect later tests.
    logger.init_logger(false);
    logger.set_debug_file_path(QString());
}

// Reads the file again at each call, so a later call sees newer lines; a file that can't be opened
// gives an empty text.
QString LogCapture::text() const
{
    QFile file(m_path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
