#include "icons.h"

#include <QFileInfo>

QHash<QString, QIcon> icons_dict;

QIcon get_icon(const QString &icon_path)
{
    const auto cached = icons_dict.constFind(icon_path);
    if (cached != icons_dict.constEnd())
        return cached.value();
    // QIcon(path) of a missing file is not null until painted; make the absence explicit.
    const QIcon icon = QFileInfo::exists(icon_path) ? QIcon(icon_path) : QIcon();
    icons_dict.insert(icon_path, icon);
    return icon;
}
