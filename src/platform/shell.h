#pragma once

#include <QString>

// What the program asks of the desktop shell: documents folders, administrator rights and the
// recycle bin (documents and addresses are opened through DesktopOpener).
class Shell
{
public:
    // The "Documents" folder of the home folder.
    static QString home_documents();
    // The desktop's own documents folder (XDG), at its default location.
    static QString desktop_documents();
    // The "Documents" folder under $USERPROFILE; empty when the variable is not set.
    static QString userprofile_documents();

    // Administrator rights: the effective user is root.
    static bool is_admin();

    // Moves a file or folder to the recycle bin; false when it cannot, with what failed in
    // *error (for the log) and the system's error number in *error_number (RecycleBin::move).
    static bool move_to_trash(const QString &path, QString *error = nullptr,
                              int *error_number = nullptr);

    // The computer's and the user's names ($COMPUTERNAME / $USERNAME when set).
    static QString computer_name();
    static QString user_name();
};
