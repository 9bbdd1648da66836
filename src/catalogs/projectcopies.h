#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TarveloPaths;

// The copies that the host's projects keep of a catalog: each project listed in the host's
// register "Project.Dat.xml" holds its catalogs in its folder "Xml\Quillory" (older projects:
// "Xml\ZUDErazizi"); a project whose folder holds a catalog of the open catalog's name keeps a
// copy of it, which the catalog updater replaces.

inline const QString project_register_name = QStringLiteral("Project.Dat.xml");

struct ProjectCopy
{
    QString number; // the project's number in the register
    QString name;
    QString path; // the project's copy of the catalog
    bool in_use = false;
};

struct ProjectListing
{
    enum class Failure
    {
        none,
        no_folders,  // no folders for the host version
        no_register, // no "Project.Dat.xml"
        unreadable,  // the register cannot be parsed
    };
    Failure failure = Failure::none;
    QString error;                // the reason of an unreadable register
    QString register_folder;      // the folder of the register and of the projects' lock files
    QStringList searched_folders; // where the register was looked for, in search order
    // Whether the lock files tell the projects in use (host versions 2025 and later).
    bool locks_apply = false;
    QList<ProjectCopy> copies;
};

// The folder holding the register: the workgroup's Net folder when it holds one, else the PRJ
// folder. Empty when neither does; `searched` receives the folders looked in.
QString project_register_folder(const TarveloPaths &paths, QStringList *searched = nullptr);

// The projects of the host version that hold a copy of the catalog, in register order. The
// catalog itself, when it lies in a project, is not listed.
ProjectListing project_copies(const TarveloPaths *paths, const QString &catalog_path);

// The numbers of the projects the host holds open now, when the listing's host version tells
// them; empty otherwise.
QStringList projects_in_use(const ProjectListing &listing);

// What an update of project copies did.
struct ProjectUpdate
{
    QStringList failures; // per project not updated, a sentence naming it, the file and why
    QStringList ignored;  // the projects left alone because they are in use
    QStringList updated;  // the projects whose copy was replaced
};

// Replaces each copy with the catalog and the copy's side files with the catalog's own (path
// and display files), after backing up each of them. A project's copy and side files go in
// together: when one of them cannot be backed up or written, the project keeps all its former
// files. Projects marked in use, or found in use now, are never written.
ProjectUpdate update_project_copies(const QString &catalog_path, const QList<ProjectCopy> &copies,
                                    const QStringList &in_use_now);
