#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// The rules of the file and folder pickers that need no window: where a picker starts, which
// filters and extra places it offers and which chosen names it accepts.

// Filter titles in the order offered, each with its extensions written with their leading dot
// (".xml", ".DBF"); ".*" admits any extension.
using PickerFilters = QVector<QPair<QString, QStringList>>;

// One filter, "Tous" (translated), admitting any file.
PickerFilters picker_default_filters();

// The filters as Qt's dialogs take them: "title (*.xml *.csv)", one per filter.
QStringList picker_filter_texts(const PickerFilters &filters);

// Every extension of every filter, in lower case.
QStringList picker_suffix_list(const PickerFilters &filters);

// True when the file's extension, in lower case, is in the list or the list holds ".*".
bool picker_suffix_ok(const QStringList &suffix_list, const QString &path);

// Where a picker starts: a folder (ending with "/") and a proposed file name without extension.
struct PickerStart
{
    QString folder_path;
    QString file_name;
};

// The first of the current path, the remembered folder and the default path that is given and
// exists: its folder, and its file name when it is a file. When none exists, the export folder
// with no proposed name.
PickerStart picker_start(const QString &current_path, const QString &remembered_path,
                         const QString &default_path);

// The folder remembered under key `setting_infos` of the settings group `setting_name`; the
// default path without a group, or when the group holds no text under the key.
QString picker_remembered_folder(const QString &setting_name, const QString &setting_infos,
                                 const QString &default_path);

// Remembers the folder of a chosen path (the folder itself, or a file's folder), without a
// closing separator. Only keys the group already holds are written; false when nothing was.
bool picker_remember_folder(const QString &setting_name, const QString &setting_infos,
                            const QString &chosen_path);

// The extra places of a file picker: the folders of the given paths, from the last path to the
// first, each folder once (compared without regard to case), missing paths left out.
QStringList picker_places(const QStringList &shortcuts_list);

// The names a picker's side bar shows for its places (folders, with or without a closing
// separator), in the same order: each folder's own name, and for folders that share a name
// (without regard to case) that name followed by " (<name>)" of the nearest level above them
// whose folder names differ among them, so that the host's Etc and Std catalog folders read
// "Quillory (Etc)" and "Quillory (Std)". An empty entry, or the root, keeps an empty name.
QStringList picker_place_labels(const QStringList &folders);
