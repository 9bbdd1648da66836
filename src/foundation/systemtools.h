#pragma once

#include <QString>

#include <Qt>

// What the program asks of the desktop around it: the clipboard, opening files and folders,
// running processes.

// Puts plain text on the system clipboard; with `message` the user is told. False for the
// empty text or when there is no clipboard.
bool copy_to_clipboard(const QString &text, bool message = false);

// Holding exactly one of Ctrl and Shift, and no other modifier, while opening a file or
// folder copies its path instead.
bool copies_path_instead(Qt::KeyboardModifiers modifiers);

// Opens a file with the desktop's handler, or copies its path (see copies_path_instead).
bool open_file(const QString &path, bool message = true);
// Opens a manual (a PDF file) with the desktop's reader. When nothing on the computer can open
// it, the user is told so, with where the manual lies.
bool open_manual(const QString &path);
// Shows a folder (a file's folder for a file) in the file manager, or copies its path.
bool open_folder(const QString &path, bool message = true);

// True when a process with exactly that executable name (".exe" aside) runs.
bool process_is_runnig(const QString &executable_name);
