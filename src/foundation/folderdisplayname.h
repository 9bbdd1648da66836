#pragma once

#include <QString>

// Display names of folders in the Windows shell, through a "desktop.ini" file in the folder and
// the folder's system mark.

// The content of that "desktop.ini": three lines joined by CR LF, no line end after the last.
QByteArray folder_display_name_content(const QString &display_name, const QString &icon_path);

// Gives an existing folder `display_name`, with the program's executable as its icon; with
// `hide`, the "desktop.ini" is marked hidden too. False (logged) when the folder is missing or
// a step fails; steps already done stay done.
bool customize_folder_name_apply(const QString &folder_path, const QString &display_name,
                                 bool hide = false);

// Takes the display name away: the folder loses its system mark and its "desktop.ini". True
// only when there was a "desktop.ini" to delete.
bool customize_folder_name_remove(const QString &folder_path);
