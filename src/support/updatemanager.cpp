#include "updatemanager.h"

#include "foundation/logger.h"

UpdateManager::UpdateManager(QObject *parent) : QObject(parent) {}

bool UpdateManager::get_update_version(bool messages)
{
    logger.print({QStringLiteral("update"), QStringLiteral("UpdateManager"),
                  QStringLiteral("get_update_version"),
                  messages ? QStringLiteral("asked") : QStringLiteral("at start")});
    return false;
}
