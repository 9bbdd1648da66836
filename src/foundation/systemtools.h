#pragma once

#include <QString>

#include <Qt>

#include <functional>

// What the program asks of the desktop around it: the clipboard, opening files and folders,
// running processes.

// Puts plain text on the system clipboard; with `message` the user is told. False for the
// empty text or when there is no clipboard.
bool copy_to_clipboard(const QString &text, bool message = false);

// Holding exactly one of Ctrl and Shift, and no other modifier, while opening a file or
// folder copies its path instead.
bool copies_path_instead(Qt::KeyboardModifiers modifiers);

// What is done when a file, folder or address could not be opened: by default the user is told
// why (no path, a missing file, or nothing on the computer that opens it).
using NotOpened = std::function<void()>;

// Opens a file with the desktop's handler, or copies its path (see copies_path_instead). The
// desktop answers later: true means the file was handed to it, and `not_opened` runs if it
// could not open it after all.
bool open_file(const QString &path, const NotOpened &not_opened = {});
// Opens a manual (a PDF file) with the desktop's reader. When nothing on the computer can open
// it, the user is told so, with where the manual lies.
bool open_manual(const QString &path);
// Shows a folder (a file's folder for a file) in the file manager, or copies its path.
bool open_folder(const QString &path, const NotOpened &not_opened = {});
// The text of a help entry that opens one of the manuals, which are written in French: in another
// interface language it says so ("Help (manual in French)").
QString manual_entry(const QString &entry);
// Opens a web address in the desktop's browser; when none can, the user is told, with the
// address.
bool open_address(const QString &address);

// True when a process with exactly that executable name (".exe" aside) runs.
bool process_is_runnig(const QString &executable_name);
