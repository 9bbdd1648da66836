/*
 * Finds definition files by folder and name, by order of preference or by wildcard, and reports an
 * unknown folder or a missing file as an empty result, not an error.
 */
#include "definitionfolders.h"

#include "platform/hostpath.h"

#include <QDir>
#include <QFileInfo>

// A directory of that name does not count as a match.
QString DefinitionFolders::find_file(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || name.isEmpty())
        return QString();
    const QString path = HostPath::child(folder, name);
    return QFileInfo(path).isFile() ? path : QString();
}

QString DefinitionFolders::first_file(std::initializer_list<std::pair<QString, QString>> candidates)
{
    for (const auto &[folder, name] : candidates) {
        const QString path = find_file(folder, name);
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

QStringList DefinitionFolders::list_files(const QString &folder, const QStringList &patterns)
{
    // QDir takes an empty path for the working directory, so an unknown folder must stop here.
    if (folder.isEmpty())
        return QStringList();
    const QDir dir(folder);
    if (!dir.exists())
        return QStringList();
    QStringList paths;
    const QFileInfoList entries =
        dir.entryInfoList(patterns, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &entry : entries)
        paths.append(entry.filePath());
    return paths;
}
