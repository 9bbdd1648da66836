#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

// A throw-away world for one test: its own HOME (with XDG folders), an empty registry file named
// by QUILLORY_REGISTRY and no USERPROFILE. The variables it changes are restored when it ends.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment &) = delete;
    TestEnvironment &operator=(const TestEnvironment &) = delete;

    QString root() const; // the temporary folder, no trailing separator
    QString home() const; // $HOME
    QString registry_file() const;

    // Paths relative to root(); both create missing parents and return the absolute path.
    QString make_folder(const QString &relative);
    QString write_file(const QString &relative, const QByteArray &content);

    // A copy of a folder with everything in it, at a path relative to root(); returns the
    // copy's absolute path.
    QString copy_folder(const QString &source, const QString &relative);
    // The sample host installation of the repository, copied to "sample" and made the host
    // of this environment (registry and user profile); returns the copy's path.
    QString install_sample();

    // Replaces the registry file.
    void write_registry(const nlohmann::ordered_json &document);

    // Creates "Documents/Veldramont/Tarvelo" in HOME and returns the documents folder.
    QString make_host_documents();

    void set_variable(const char *name, const QString &value);
    void unset_variable(const char *name);

    // Runs the constants module's load against this environment.
    void load_main_datas();

private:
    void remember(const char *name);

    QTemporaryDir m_dir;
    QHash<QByteArray, QByteArray> m_saved;
    QHash<QByteArray, bool> m_was_set;
};
