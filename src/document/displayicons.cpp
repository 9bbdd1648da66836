#include "displayicons.h"

#include "foundation/elementkinds.h"
#include "foundation/interfacetables.h"
#include "foundation/logger.h"
#include "foundation/maindatas.h"
#include "foundation/readlimits.h"

#include "platform/hostpath.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString resource_prefix = QStringLiteral(":/Images/");
const QString default_icon_name = QStringLiteral("folder.png");
const QString png = QStringLiteral(".png");

// The picture a display file names by its path, or the standard folder icon when the picture
// claims more pixels than an icon holds or tells no size: the display file comes with the
// catalog, from anywhere, and an icon is decoded whole (a few kilobytes can claim gigabytes).
// The program's own pictures are not weighed.
QString shown_picture(const QString &path)
{
    if (path.startsWith(QLatin1String(":/")))
        return path;
    const qint64 pixels = picture_claimed_pixels(path);
    if (pixels >= 0 && pixels <= icon_pixel_limit)
        return path;
    logger.print({QStringLiteral("catalog_manage"), QStringLiteral("DisplayIcons"),
                  QStringLiteral("find_img"),
                  QStringLiteral("picture refused, larger than an icon or unreadable : ") + path});
    return folder_icon;
}

} // namespace

QString DisplayIcons::icon_text(const QString &icon_path)
{
    if (icon_path.isEmpty() || icon_path == folder_icon)
        return icon_path;
    if (icon_path.startsWith(resource_prefix))
        return icon_path.mid(resource_prefix.size());
    if (!app_icon_path.isEmpty() && icon_path.startsWith(app_icon_path))
        return QFileInfo(icon_path).fileName();
    return icon_path;
}

QString DisplayIcons::find_img(const QString &text)
{
    if (text.isEmpty() || text == default_icon_name || text == folder_icon)
        return folder_icon;
    if (QFile::exists(text))
        return shown_picture(text);
    if (HostPath::is_host_form(text)) {
        const QString native = HostPath::to_native(text);
        if (!native.isEmpty() && QFile::exists(native))
            return shown_picture(native);
    }
    QString name = text;
    name.remove(png);
    name = user_icon_file_name(name) + png;
    if (!app_icon_path.isEmpty() && QFile::exists(app_icon_path + name))
        return app_icon_path + name;
    // Icons of the program's own resources are written by their file name too.
    if (QFile::exists(resource_prefix + name))
        return resource_prefix + name;
    logger.print({QStringLiteral("catalog_manage"), QStringLiteral("CatalogLoad"),
                  QStringLiteral("find_img"), QStringLiteral("img not found : ") + text});
    return QString();
}

QString DisplayIcons::resolve(const QString &text)
{
    auto found = m_cache.constFind(text);
    if (found != m_cache.constEnd())
        return *found;
    const QString path = find_img(text);
    m_cache.insert(text, path);
    return path;
}
