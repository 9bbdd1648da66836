#pragma once

#include <QString>
#include <QStringList>

class TarveloPaths;

// Where the VOB rule file of a host version lies, and its first-load copy.
class VobLocation
{
public:
    // Host facts of the current version; `version_int` the version as a number (99 for "99").
    struct Host
    {
        QString etc_path; // each ending with "/"
        QString std_path;
        QString catalog_user_path;
        int version_int = -1;
        QString country;
        QString language;
    };
    static Host host_of(const TarveloPaths &paths, const QString &catalog_user_path);

    // The located path; empty when none (from 2027 no candidate exists).
    static QString vob_get_path(const Host &host);
    // The candidate paths offered in the open menu (not yet tested).
    static QStringList vob_candidates(const Host &host);

    // "<folder>/Backup/<name.ext>.original".
    static QString original_path(const QString &file_path);
    // Makes the first-load copy once, complete before it takes its name; false with one
    // sentence naming the copy and the reason in *error.
    static bool make_backup_original(const QString &file_path, QString *error = nullptr);
};
