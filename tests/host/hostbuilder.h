#pragma once

#include "support/testenvironment.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// Builds small host installations inside a TestEnvironment. Drive C: is the folder "C" of the
// environment's root; the registry document is written by write_registry().
class HostBuilder
{
public:
    explicit HostBuilder(TestEnvironment &environment);

    // A native path below drive C: ("ProgramData/..." gives "<root>/C/ProgramData/...").
    QString c(const QString &relative) const;
    QString make_folder(const QString &relative);
    QString write_file(const QString &relative, const QByteArray &content = QByteArray());

    void set_value(const char *hive, const QString &key, const QString &name,
                   const nlohmann::ordered_json &value);

    // The standard key of a version: "SOFTWARE\VELDRAMONT\Tarvelo\<version>.0".
    static QString version_key(const QString &version);

    // Program folder with its executable and the InstallRoot values naming it.
    void add_program(const QString &version, const QString &key);
    // Etc folder (with Xml/Quillory and netmanager.xml naming the data root), the data root
    // with Std/Xml/Quillory, Prj and Net, and the InstallRoot values naming ProgramData.
    void add_data(const QString &version, const QString &key, bool workgroup = false);
    // Both of the above under the standard key.
    void add_version(const QString &version, bool workgroup = false);

    // The data root of a version as add_data() makes it (native, ending with "/").
    QString data_root(const QString &version) const;
    QString etc(const QString &version) const;

    void write_registry();

    nlohmann::ordered_json registry;

private:
    TestEnvironment &m_environment;
};

// Turns the program's log file on for the life of the object, in a file of the environment.
class LogCapture
{
public:
    explicit LogCapture(TestEnvironment &environment);
    ~LogCapture();
    QString text() const;

private:
    QString m_path;
};
