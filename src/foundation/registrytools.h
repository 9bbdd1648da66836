#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

// Registry hives and value types, as the host's registry names them.
enum RegistryHive
{
    HKEY_CLASSES_ROOT,
    HKEY_CURRENT_USER,
    HKEY_LOCAL_MACHINE,
    HKEY_USERS
};
enum RegistryValueType
{
    REG_SZ = 1,
    REG_DWORD = 4
};

// Read and write access to one registry value. Failures never reach the caller: a missing key
// or value gives the caller's default, false or an empty list; other failures are logged.
class RegistryTools
{
public:
    // An absent `key` (null QString) names the key's default value.
    RegistryTools(RegistryHive reg_type, const QString &path, const QString &key = QString(),
                  RegistryValueType value_type = REG_DWORD);

    QVariant get_key_value(const QVariant &default_value = QVariant()) const;
    bool get_key_exists() const;
    bool get_folder_exists() const;
    // Writing: false when the value could not be written. When the registry file refused it,
    // *error (when given) receives a sentence naming the file and the reason.
    bool set_key_value(const QVariant &value, bool creation = false,
                       QString *error = nullptr) const;
    bool create_key(const QVariant &value, QString *error = nullptr) const;
    bool remove_key(QString *error = nullptr) const;
    // With `values_only`, every value as a list (name, data, type); otherwise the subkey names.
    QVariantList get_keys(bool values_only) const;

    static QString hive_name(RegistryHive hive);

private:
    RegistryHive m_reg_type;
    QString m_path;
    QString m_key;
    RegistryValueType m_value_type;
};
