#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

// The folders that the definition loaders read for the host version of the open catalog. The
// host data object fills it from the current version's folders and the catalog's own; tests
// fill it by hand. Folders end with "/"; an unknown folder is empty.
struct DefinitionFolders
{
    bool current = false; // a host version is current: without one the loaders read nothing
    QString catalog;      // the catalog's user data folder: the Std folder or a project folder
    QString user_xml;     // the catalog's user attribute definitions ("Xml/" in `catalog`)
    QString std_path;
    QString std_xml;
    QString etc_path;
    QString etc_xml;
    QString host_language = QStringLiteral("eng"); // the host's three-letter language
    QString version;                               // the version number ("2025")

    // The file `name` in `folder`, matched without regard to case as the host's file system
    // does; empty when the folder is unknown or holds no such file.
    static QString find_file(const QString &folder, const QString &name);
    // The first existing of (folder, name) pairs, in order; empty when none exists.
    static QString first_file(std::initializer_list<std::pair<QString, QString>> candidates);
    // The files of a folder whose names match one of the wildcard patterns, without regard to
    // case, sorted by name; empty when the folder does not exist.
    static QStringList list_files(const QString &folder, const QStringList &patterns);
};
