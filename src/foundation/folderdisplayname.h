#pragma once

#include <QList>
#include <QString>

// Display names of folders in the Windows shell, through a "desktop.ini" file in the folder and
// the folder's system mark.

// The content of that "desktop.ini": three lines joined by CR LF, no line end after the last.
QByteArray folder_display_name_content(const QString &display_name, const QString &icon_path);

// A folder and the name it is to show.
struct FolderDisplayName
{
    QString folder;
    QString display_name;
};

// Writes the "desktop.ini" of each existing folder, with the program's executable as its icon,
// and puts them in place together: when one cannot be written, none changes. False then, with
// one sentence naming the file and the reason, in the interface language, in *error.
bool folder_display_names_write(const QList<FolderDisplayName> &folders, QString *error = nullptr);

// Marks the folder so that the shell reads its "desktop.ini"; with `hide`, the file is marked
// hidden too. False (logged) when a mark cannot be set.
bool folder_display_name_mark(const QString &folder_path, bool hide = false);

// Gives an existing folder `display_name`: its "desktop.ini" written, then the marks set. False
// (logged) when the folder is missing or a step fails; steps already done stay done.
bool customize_folder_name_apply(const QString &folder_path, const QString &display_name,
                                 bool hide = false);

// Takes the display name away: the folder loses its system mark and its "desktop.ini". True
// only when there was a "desktop.ini" to delete; when it cannot be deleted, false with one
// sentence naming the file and the reason in *error.
bool customize_folder_name_remove(const QString &folder_path, QString *error = nullptr);
