#include "registrytools.h"

#include "logger.h"
#include "platform/registrystore.h"

namespace {

void log_error(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("main_datas"), QStringLiteral("RegistryTools"), function,
                  QStringLiteral("error : ") + detail});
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

bool RegistryTools::set_key_value(const QVariant &value, bool creation) const
{
    if (!value.isValid()) {
        log_error(QStringLiteral("set_key_value"), QStringLiteral("no value"));
        return false;
    }
    if (!get_folder_exists()) {
        if (creation)
            return create_key(value);
        log_error(QStringLiteral("set_key_value"), QStringLiteral("key not found : ") + m_path);
        return false;
    }
    QString error;
    if (!RegistryStore::set_value(hive_name(m_reg_type), m_path, m_key, value, m_value_type,
                                  false, &error)) {
        log_error(QStringLiteral("set_key_value"), error);
        return false;
    }
    return true;
}

bool RegistryTools::create_key(const QVariant &value) const
{
    if (!value.isValid()) {
        log_error(QStringLiteral("create_key"), QStringLiteral("no value"));
        return false;
    }
    QString error;
    if (!RegistryStore::set_value(hive_name(m_reg_type), m_path, m_key, value, m_value_type, true,
                                  &error)) {
        log_error(QStringLiteral("create_key"), error);
        return false;
    }
    return true;
}

bool RegistryTools::remove_key() const
{
    QString error;
    if (!RegistryStore::remove_value(hive_name(m_reg_type), m_path, m_key, &error)) {
        log_error(QStringLiteral("remove_key"), error);
        return false;
    }
    return true;
}

QVariantList RegistryTools::get_keys(bool values_only) const
{
    QVariantList result;
    QString damage;
    if (values_only) {
        for (const auto &value : RegistryStore::values(hive_name(m_reg_type), m_path, &damage))
            result.append(QVariant(QVariantList{value.name, value.data, value.type}));
    } else {
        for (const QString &name : RegistryStore::subkeys(hive_name(m_reg_type), m_path, &damage))
            result.append(name);
    }
    log_damage(QStringLiteral("get_keys"), damage);
    return result;
}
