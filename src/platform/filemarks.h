#pragma once

#include <QString>
#include <QStringList>

// Stand-in for the Windows "attrib" tool, which sets the system and hidden marks under which the
// Windows shell reads a folder's "desktop.ini". This file system keeps no such marks: a change
// is checked as the tool checks it (known switches, an existing path) and leaves the file as it
// is. The "desktop.ini" file itself is written for real.
class FileMarks
{
public:
    // `switches` as the tool takes them: "+s", "-s", "+h", "-h". False, with the reason in
    // *error, when the path does not exist or a switch is unknown.
    static bool change(const QString &path, const QStringList &switches, QString *error = nullptr);
};
