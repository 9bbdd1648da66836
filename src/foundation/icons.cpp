#include "icons.h"

#include <QFileInfo>

QHash<QString, QIcon> icons_dict;

QIcon get_icon(const QString &icon_path)
{
    const auto cached = icons_dict.constFind(icon_path);
    if (cached != icons_dict.constEnd())
        return cached.value();
    // QIcon(path) of a missing file (or of a folder) is not null until painted; make the absence
    // explicit.
    const QIcon icon = QFileInfo(icon_path).isFile() ? QIcon(icon_path) : QIcon();
    icons_dict.insert(icon_path, icon);
    return icon;
}
