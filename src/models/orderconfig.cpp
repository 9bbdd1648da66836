/*
 * Reads and writes the attribute order as numbers joined by ", ", and folds the members of a group
 * onto one number. order_read_config picks the file of the settings folder or the built-in list
 * and leaves the parsing to order_read_config_action. A missing file or a failed write is logged.
 */
#include "orderconfig.h"

#include "foundation/attributetables.h"
#include "foundation/backup.h"
#include "foundation/logger.h"
#include "foundation/settingsgroups.h"
#include "foundation/textfiles.h"

#include <QFileInfo>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("models"), QStringLiteral("orderconfig"), function, detail});
}

template <std::size_t N>
bool in_group(const std::array<AttributeValue, N> &group, const QString &number)
{
    for (const AttributeValue &member : group)
        if (member.number == number)
            return true;
    return false;
}

} // namespace

QStringList order_read_config(const QString &settings_folder)
{
    const QString path = settings_folder + order_config_file + QStringLiteral(".csv");
    if (!QFileInfo::exists(path))
        return order_config_datas;
    return order_read_config_action(path);
}

QStringList order_read_config_action(const QString &file_path)
{
    if (file_path.isEmpty() || !QFileInfo(file_path).isFile()) {
        log_line(QStringLiteral("order_read_config_action"),
                 QStringLiteral("no file : ") + file_path);
        return {};
    }
    const QString text = read_file_to_text(file_path);
    // One number alone carries no comma and reads back as an empty list, so a written order needs
    // at least two numbers.
    if (!text.contains(QLatin1Char(',')))
        return {};
    // The space is part of the separator: "207, 300" gives two pieces, "207,300" a single one.
    return text.split(QStringLiteral(", "));
}

QString order_group_first(const QString &number)
{
    if (in_group(attribute_val_layer, number))
        return attribute_val_layer_first;
    if (in_group(attribute_val_fill, number))
        return attribute_val_fill_first;
    if (in_group(attribute_val_room, number))
        return attribute_val_room_first;
    return number;
}

bool order_write_file(const QString &file_path, const QStringList &numbers, QString *error)
{
    // Kept locally so that the log gets the reason even when the caller passes no error.
    QString reason;
    if (save_with_backup(file_path, numbers.join(QStringLiteral(", ")).toLatin1(),
                         default_backup_limit, false, &reason))
        return true;
    log_line(QStringLiteral("order_write_file"), reason);
    if (error)
        *error = reason;
    return false;
}
