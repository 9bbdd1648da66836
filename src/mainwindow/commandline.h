#pragma once

#include "foundation/maindatas.h"

#include <QString>
#include <QStringList>

// What the editor's command line asks for. The menu words are honoured only as written, in
// lower case; every other word is read in any case. Unknown words are ignored.
struct CommandLine
{
    enum class Mode
    {
        normal,      // build the main window
        create_menu, // write the plug-in menu entries, then end
        delete_menu, // remove them, then end
    };

    Mode mode = Mode::normal;

    // Menu modes: the one host version to treat ("#" for every version) and whether the final
    // report is left out.
    QString version = QStringLiteral("#");
    bool silent = false;

    // Normal mode: the catalog to open first (empty when none was given or it does not exist),
    // the log in a file and in the terminal, no update check at start, demonstration display.
    QString catalog_path;
    bool debug = false;
    bool no_update = false;
    bool demo = false;
};

// Reads the arguments, the program path first. With `french_version` off the menu words are
// ordinary, ignored words.
CommandLine read_command_line(const QStringList &arguments,
                              bool french_version = switches::french_version);
