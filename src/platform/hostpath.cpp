/*
 * Translates between drive-letter paths and native ones through the drive table of RegistryStore.
 * Going native, the drive picks a folder and the rest is resolved below it one component at a time
 * against the entries on disk; going back only swaps the prefix and the slashes.
 */
#include "hostpath.h"

#include "registrystore.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

bool has_drive(const QString &path)
{
    return path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter();
}

bool ends_with_separator(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'));
}

// One component looked up in `folder`: the exact name when it exists, else the first entry
// equal without regard to case, else the name as given.
QString match_component(const QString &folder, const QString &component)
{
    if (component == QLatin1String(".") || component == QLatin1String(".."))
        return component;
    const QDir dir(folder);
    // The exact name goes first because a case-sensitive folder can hold both "Std" and "STD"; the
    // scan below would take whichever is listed first.
    if (dir.exists(component))
        return component;
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries)
        if (entry.compare(component, Qt::CaseInsensitive) == 0)
            return entry;
    return component;
}

} // namespace

bool HostPath::is_host_form(const QString &path)
{
    return has_drive(path) || path.startsWith(QLatin1String("\\\\"));
}

QString HostPath::child(const QString &folder, const QString &name)
{
    QString result = folder;
    if (!result.isEmpty() && !ends_with_separator(result))
        result += QLatin1Char('/');
    // Empty parts are dropped, so a leading slash in the name does not restart at the root:
    // "\a\\b" gives a and b.
    const QStringList parts =
        name.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        // Each part is looked up in the path built so far, which already has the spelling found on
        // disk. Below a folder that does not exist nothing matches, so the remaining parts stay as
        // given. With an empty folder the lookup uses the current directory, but the result stays
        // relative.
        result += match_component(result.isEmpty() ? QStringLiteral(".") : result, parts.at(i));
        if (i + 1 < parts.size())
            result += QLatin1Char('/');
    }
    if (ends_with_separator(name) && !parts.isEmpty())
        result += QLatin1Char('/');
    return result;
}

QString HostPath::to_native(const QString &host_path)
{
    if (host_path.startsWith(QLatin1String("\\\\")))
        return QString();
    if (!has_drive(host_path))
        return host_path;
    const QString drive = host_path.left(2).toUpper();
    for (const auto &[name, folder] : RegistryStore::drives()) {
        if (name == drive) {
            // "C:foo" and "C:\foo" give the same result, since both are resolved from the drive's
            // folder.
            const QString rest = host_path.mid(2);
            if (rest.isEmpty() || rest == QLatin1String("\\") || rest == QLatin1String("/"))
                return folder + QLatin1Char('/');
            return child(folder, rest);
        }
    }
    return QString();
}

QString HostPath::to_host(const QString &native_path)
{
    const QString clean = QDir::cleanPath(QFileInfo(native_path).absoluteFilePath());
    for (const auto &[name, folder] : RegistryStore::drives()) {
        // The added slash stops a drive on "/data/c" from claiming "/data/c2".
        if (clean == folder || clean.startsWith(folder + QLatin1Char('/'))) {
            QString rest = clean.mid(folder.size());
            rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
            if (rest.isEmpty())
                rest = QStringLiteral("\\");
            // cleanPath removed the trailing separator, so it is put back: with C: on "/data/c",
            // "/data/c/Users/" becomes "C:\Users\".
            if (ends_with_separator(native_path) && !rest.endsWith(QLatin1Char('\\')))
                rest += QLatin1Char('\\');
            return name + rest;
        }
    }
    return native_path;
}
