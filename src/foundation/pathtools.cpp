/*
 * Brings path texts to one form and derives the folder and the file name from it. find_folder_path
 * and find_filename both begin with path_to_str, so what follows meets neither doubled nor closing
 * separators, then ask the file system whether the path is a folder; a missing path has only its
 * text to go by.
 */
#include "pathtools.h"

#include "logger.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <array>

namespace {

// Extensions that mark a missing path as a file rather than a folder.
constexpr std::array<const char *, 25> known_file_extensions = {
    ".xml",  ".csv", ".xlsx", ".dbf", ".surf", ".png", ".jpg", ".jff", ".jtf",
    ".jpeg", ".tif", ".tga",  ".bmp", ".mac",  ".msp", ".pcd", ".pct", ".pcx",
    ".psd",  ".ras", ".wmf",  ".vxp", ".kat",  ".fic", ".txt"};

bool has_known_file_extension(const QFileInfo &info)
{
    // suffix() gives the last extension without its dot, so "plan.old.XML" is looked up as ".xml";
    // a name without extension becomes ".", which matches no entry.
    const QString suffix = QLatin1Char('.') + info.suffix().toLower();
    for (const char *extension : known_file_extensions) {
        if (suffix == QLatin1String(extension))
            return true;
    }
    return false;
}

QString as_folder(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace

QString path_to_str(const QString &path)
{
    static const QRegularExpression doubled(QStringLiteral("/{2,}"));
    QString text = path;
    text.replace(doubled, QStringLiteral("/"));
    // The size test keeps the root: "/" stays "/" rather than becoming the empty text, which means
    // no path.
    while (text.size() > 1 && text.endsWith(QLatin1Char('/')))
        text.chop(1);
    if (text == QLatin1String("."))
        return QString();
    return text;
}

bool path_is_url(const QString &path)
{
    if (path.isEmpty()) {
        logger.print(
            {QStringLiteral("tools"), QStringLiteral("path_is_url"), QStringLiteral("empty path")});
        return false;
    }
    return path.toLower().startsWith(QLatin1String("http"));
}

QString find_folder_path(const QString &path)
{
    const QString text = path_to_str(path);
    if (text.isEmpty()) {
        logger.print({QStringLiteral("tools"), QStringLiteral("find_folder_path"),
                      QStringLiteral("no path")});
        return text;
    }
    const QFileInfo info(text);
    if (info.exists()) {
        if (info.isDir())
            return as_folder(text);
        // For a bare file name path() is ".", so an existing "a.txt" gives "./".
        if (info.isFile())
            return as_folder(info.path());
        return QString();
    }
    // A missing "/a/b.xml" gives "/a/", while a missing "/a/b.old" is taken as a folder and gives
    // "/a/b.old/".
    return as_folder(has_known_file_extension(info) ? info.path() : text);
}

QString find_filename(const QString &path, bool with_extension)
{
    const QString text = path_to_str(path);
    if (text.isEmpty())
        return QString();
    const QFileInfo info(text);
    if (info.isDir())
        return QString();
    // Only the last extension is cut: "a.b.xml" gives "a.b".
    return with_extension ? info.fileName() : info.completeBaseName();
}
