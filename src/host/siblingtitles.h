#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

struct sqlite3;

// The title, and the choices, that the sibling program Brantwell keeps for a host attribute.
struct BwlEntry
{
    QString title;
    QStringList choices;
};

// Attribute number (as the sibling program stores it) to its entry.
using BwlDict = QHash<QString, BwlEntry>;

// Reads the sibling program's attribute titles from its SQLite database. The database is only
// ever opened read-only: nothing is written, and a missing file is never created.
class SiblingTitles
{
public:
    // The database file named by the sibling program's stored settings (the current user's
    // registry key "Software\Tarvelo - Brantwell\Settings", value "chemin_bdd"), as a native
    // path; empty when not set.
    static QString database_path();

    // Reads the database at `database_path` into `bwl_dict`, keeping entries already there.
    // False when the path is empty or names no file, or the database cannot be opened.
    static bool bwl_get_attributes(const QString &database_path, BwlDict &bwl_dict);

    // The readers of the tables, through an open connection; false on a database error (a
    // missing table, for instance), keeping what was stored.
    static bool bwl_get_other(sqlite3 *database, BwlDict &bwl_dict);
    static bool bwl_get_combo(sqlite3 *database, BwlDict &bwl_dict);
    static bool bwl_get_radio(sqlite3 *database, BwlDict &bwl_dict);
};
