/*
 * Turns a stored icon name into a path by trying one reading after another and returning the first
 * that fits, so the order of the tests decides for a name that fits several.
 */
#include "iconlookup.h"

#include "interfacetables.h"
#include "maindatas.h"

#include <QFileInfo>
#include <QImageReader>

#include <array>

namespace {

const QString resource_prefix = QStringLiteral(":/Images/");

constexpr std::array<const char *, 3> picture_extensions = {".png", ".jpg", ".bmp"};

bool loads_as_picture(const QString &path)
{
    return QImageReader(path).canRead();
}

QString fallback(const QString &name, const QString &default_name)
{
    return default_name.isEmpty() ? name : resource_prefix + default_name;
}

} // namespace

QString recherche_image(const QVariant &value, const QString &default_name)
{
    if (value.userType() != QMetaType::QString)
        return fallback(QString(), default_name);
    const QString name = value.toString();
    if (name.startsWith(resource_prefix) && loads_as_picture(name))
        return name;
    // Only the file's existence is tested here, not its content; a relative name is taken from the
    // current directory.
    if (!name.isEmpty() && QFileInfo(name).isFile())
        return name;
    if (!name.isEmpty() && loads_as_picture(resource_prefix + name))
        return resource_prefix + name;

    // Folder and last extension are dropped, so "old/dossier.png" is looked up as "dossier".
    const QString stem = QFileInfo(name).completeBaseName();
    if (stem.isEmpty())
        return fallback(name, default_name);
    // The path is returned without a test that the file exists.
    if (datas_icons.contains(stem))
        return app_icon_path + user_icon_file_name(stem) + QStringLiteral(".png");
    for (const char *extension : picture_extensions) {
        const QString candidate = app_icon_path + stem + QLatin1String(extension);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return fallback(name, default_name);
}
