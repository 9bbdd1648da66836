#include "orderconfig.h"

#include "foundation/logger.h"
#include "foundation/settingsgroups.h"

#include <QFile>

QStringList order_read_config(const QString &settings_folder)
{
    QFile file(settings_folder + order_config_file + QStringLiteral(".csv"));
    if (!file.exists())
        return order_config_datas;
    if (!file.open(QIODevice::ReadOnly)) {
        logger.print({QStringLiteral("models"), QStringLiteral("orderconfig"),
                      QStringLiteral("order_read_config"),
                      QStringLiteral("cannot read : ") + file.fileName()});
        return {};
    }
    QStringList numbers;
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString &part : text.split(QRegExp(QStringLiteral("[,;\\r\\n]")))) {
        const QString number = part.trimmed();
        if (!number.isEmpty())
            numbers.append(number);
    }
    return numbers;
}
