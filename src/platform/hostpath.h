#pragma once

#include <QString>

// Turns the host's Windows paths into native ones and back.
//
// A path with a drive ("C:\ProgramData\...") is mapped through the drive table of the registry
// stand-in; each component is then looked up without regard to case, as the host's file system
// ignores case ("Std" and "STD" are one folder). Components that do not exist yet keep the
// spelling they were given, so a path can name a file about to be created. Native paths pass
// through unchanged; a drive without a mapping or a UNC path gives the empty text.
class HostPath
{
public:
    static QString to_native(const QString &host_path);

    // `name` (which may hold several components, separated by either slash) below a native
    // folder, each component matched without regard to case. Keeps a trailing separator.
    static QString child(const QString &folder, const QString &name);

    // The host's form of a native path below a mapped drive ("C:\Users\..."); other paths come
    // back unchanged.
    static QString to_host(const QString &native_path);

    // True for "C:..." and "\\server\..." forms.
    static bool is_host_form(const QString &path);
};
