#pragma once

#include <QString>
#include <QStringList>

class TarveloDatas;

// Where textures (335) and filling bitmaps (336) are looked for, and the form in which their
// paths are stored: relative to the project Design folder (the catalog's user data folder,
// "design") or the standard one (the host's Std folder, "Design") when the file lies under
// one of them, else in full; written with backslashes, each one doubled.
class TexturePaths
{
public:
    TexturePaths(const QString &project_design, const QString &standard_design);
    // The two Design folders of the loaded host and catalog.
    static TexturePaths of(const TarveloDatas *tarvelo);

    // A chosen path in its stored form; converting a stored value changes nothing.
    QString convert(const QString &path) const;
    // The file a value leads to: as stored, then under the project Design folder, then under
    // the standard one; empty when none exists or the value does not end with `suffix`.
    QString resolve(const QString &value, const QString &suffix = QStringLiteral(".surf")) const;
    // An empty value is valid; any other must lead to a file.
    bool valid(const QString &value, const QString &suffix = QStringLiteral(".surf")) const;
    // The file a picker proposes for a value: its name in the first Design folder (project,
    // then standard) that holds the value's folder, else in the project Design folder.
    QString proposed_file(const QString &value) const;

    // The stored text with single backslashes, and as a path of this system.
    static QString single_backslashes(const QString &value);
    static QString local_path(const QString &value);

    // The ten most frequent values (the first met wins a tie), and the ten newest distinct
    // ones, each in sorted order.
    static QStringList most_used(const QStringList &values);
    static QStringList most_recent(const QStringList &values);

    QString project_design;
    QString standard_design;
};
