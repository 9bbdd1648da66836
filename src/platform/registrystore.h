#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

// Stand-in for the Windows registry: a JSON file named by QUILLORY_REGISTRY.
//
//   {"drives": {"C:": "<folder>"},
//    "HKEY_LOCAL_MACHINE": {"<key path>": {"<value name>": <string or number>, ...}, ...},
//    "HKEY_CURRENT_USER": {...}}
//
// Key paths use backslashes and compare without regard to case. A key exists when it is listed
// or when a listed key lies below it. Strings are REG_SZ, whole numbers REG_DWORD. No file, no
// variable: every key is missing. Writes go back to the same file through a temporary file.
class RegistryStore
{
public:
    enum ValueType
    {
        RegSz = 1,
        RegDword = 4
    };

    struct Value
    {
        QString name;
        QVariant data;
        int type = RegSz;
    };

    // The file named by QUILLORY_REGISTRY, empty when the variable is not set.
    static QString file_path();

    // Reading: a file that cannot be read or parsed reads as empty; *error then names the file
    // and the parser's message (it is cleared otherwise).
    static bool key_exists(const QString &hive, const QString &key_path, QString *error = nullptr);
    static std::optional<Value> value(const QString &hive, const QString &key_path,
                                      const QString &name, QString *error = nullptr);
    static std::vector<Value> values(const QString &hive, const QString &key_path,
                                     QString *error = nullptr);
    // Names of the keys just below; a key with an empty name ("a\\b") is none.
    static QStringList subkeys(const QString &hive, const QString &key_path,
                               QString *error = nullptr);

    // Writing: each returns false when the file cannot be written, with what failed in *error
    // (for the log) and the error number in *error_number (when given): the system's,
    // EBADMSG for a damaged file, which is never rewritten, ENOENT when there is no file or
    // no such key. The file keeps its permissions; one the user made read-only is refused.
    static bool set_value(const QString &hive, const QString &key_path, const QString &name,
                          const QVariant &data, int type, bool create_key, QString *error,
                          int *error_number = nullptr);
    static bool remove_value(const QString &hive, const QString &key_path, const QString &name,
                             QString *error, int *error_number = nullptr);

    // The drive table: drive ("C:") to native folder, relative folders resolved against the
    // registry file's own folder.
    static std::vector<std::pair<QString, QString>> drives();
};
