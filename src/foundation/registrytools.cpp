/*
 * Reads and writes one registry value through RegistryStore, turning what the store reports into
 * defaults, booleans and log lines. An object only holds the address (hive, path, key) and the
 * type to write; nothing is cached, so each call asks the store again. Reads log a damaged file
 * and go on with what the store returned. Writes log the store's error and, when the caller passed
 * a text for it, also word the reason for the user.
 */
#include "registrytools.h"

#include "fileerrors.h"
#include "logger.h"
#include "platform/registrystore.h"

#include <QDir>

namespace {

void log_error(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("main_datas"), QStringLiteral("RegistryTools"), function,
                  QStringLiteral("error : ") + detail});
}

// A write the registry file refused, as the user reads it: the file and the reason.
void tell_refusal(QString *failure, int error_number)
{
    // The text is optional and is written only on a refusal; a caller's text keeps its former
    // content when the write succeeds.
    if (failure)
        *failure = file_write_failure(QDir::toNativeSeparators(RegistryStore::file_path()),
                                      file_error_reason(error_number));
}

// A damaged registry file reads as empty; each read says so in the log.
void log_damage(const QString &function, const QString &damage)
{
    if (!damage.isEmpty())
        log_error(function, damage);
}

} // namespace

RegistryTools::RegistryTools(RegistryHive reg_type, const QString &path, const QString &key,
                             RegistryValueType value_type)
    : m_reg_type(reg_type), m_path(path), m_key(key), m_value_type(value_type)
{
}

QString RegistryTools::hive_name(RegistryHive hive)
{
    // There is no default label, so that a compiler can warn when a hive is added without its
    // name. The current user leaves the switch for the shared return, which also serves any number
    // outside the enum.
    switch (hive) {
    case HKEY_CLASSES_ROOT:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case HKEY_LOCAL_MACHINE:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case HKEY_USERS:
        return QStringLiteral("HKEY_USERS");
    case HKEY_CURRENT_USER:
        break;
    }
    return QStringLiteral("HKEY_CURRENT_USER");
}

QVariant RegistryTools::get_key_value(const QVariant &default_value) const
{
    QString damage;
    const auto value = RegistryStore::value(hive_name(m_reg_type), m_path, m_key, &damage);
    log_damage(QStringLiteral("get_key_value"), damage);
    // The test is on whether a value was found, not on its data: a value holding an empty text
    // comes back as that and not as the default.
    return value ? value->data : default_value;
}

bool RegistryTools::get_key_exists() const
{
    QString damage;
    const bool exists =
        RegistryStore::value(hive_name(m_reg_type), m_path, m_key, &damage).has_value();
    log_damage(QStringLiteral("get_key_exists"), damage);
    return exists;
}

bool RegistryTools::get_folder_exists() const
{
    QString damage;
    const bool exists = RegistryStore::key_exists(hive_name(m_reg_type), m_path, &damage);
    log_damage(QStringLiteral("get_folder_exists"), damage);
    return exists;
}

bool RegistryTools::set_key_value(const QVariant &value, bool creation, QString *failure) const
{
    // An invalid QVariant is refused before the store is reached, and `failure` stays untouched,
    // as no file refused anything. An empty text or a zero is a valid value and passes.
    if (!value.isValid()) {
        log_error(QStringLiteral("set_key_value"), QStringLiteral("no value"));
        return false;
    }
    // This asks for the key at m_path, not for the value: a missing value under an existing key
    // goes on to the write below. With the key missing, `creation` decides between create_key and
    // a plain false, which is logged but leaves `failure` as it was.
    if (!get_folder_exists()) {
        if (creation)
            return create_key(value, failure);
        log_error(QStringLiteral("set_key_value"), QStringLiteral("key not found : ") + m_path);
        return false;
    }
    QString error;
    int error_number = 0;
    // The same write as in create_key but for the flag, false here because the key was just found.
    if (!RegistryStore::set_value(hive_name(m_reg_type), m_path, m_key, value, m_value_type, false,
                                  &error, &error_number)) {
        log_error(QStringLiteral("set_key_value"), error);
        // The store's own error text goes to the log alone; the user's sentence is built from the
        // error number.
        tell_refusal(failure, error_number);
        return false;
    }
    return true;
}

bool RegistryTools::create_key(const QVariant &value, QString *failure) const
{
    if (!value.isValid()) {
        log_error(QStringLiteral("create_key"), QStringLiteral("no value"));
        return false;
    }
    QString error;
    int error_number = 0;
    // The key's presence is not asked first, so a direct call also writes to a key that already
    // exists.
    if (!RegistryStore::set_value(hive_name(m_reg_type), m_path, m_key, value, m_value_type, true,
                                  &error, &error_number)) {
        log_error(QStringLiteral("create_key"), error);
        tell_refusal(failure, error_number);
        return false;
    }
    return true;
}

bool RegistryTools::remove_key(QString *failure) const
{
    QString error;
    int error_number = 0;
    // Whatever the store reports as a failed removal is logged and worded like a refused write.
    if (!RegistryStore::remove_value(hive_name(m_reg_type), m_path, m_key, &error, &error_number)) {
        log_error(QStringLiteral("remove_key"), error);
        tell_refusal(failure, error_number);
        return false;
    }
    return true;
}

QVariantList RegistryTools::get_keys(bool values_only) const
{
    QVariantList result;
    QString damage;
    if (values_only) {
        // The row is wrapped in a QVariant because appending a bare QVariantList would add its
        // three items one by one to the result instead of one nested list. m_key plays no part in
        // either listing.
        for (const auto &value : RegistryStore::values(hive_name(m_reg_type), m_path, &damage))
            result.append(QVariant(QVariantList{value.name, value.data, value.type}));
    } else {
        for (const QString &name : RegistryStore::subkeys(hive_name(m_reg_type), m_path, &damage))
            result.append(name);
    }
    // Logged once after either branch, since both fill the same text; the result may then simply
    // be empty.
    log_damage(QStringLiteral("get_keys"), damage);
    return result;
}
