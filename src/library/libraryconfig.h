#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <nlohmann/json.hpp>

#include <functional>

// The list of external libraries as the settings group library_config stores it: one member
// per library, titled by the library, holding its path, kind and use (0 off, else the position
// of its tab when the list was saved). No widget here, so tests drive it directly.

// Most tabs the library window holds, its management tab included.
constexpr int tab_max_count = 11;

// The kind that earlier versions wrote for our own catalogs.
inline const QString bdd_type_xml_legacy = QStringLiteral("Tarvelo - Quillorie");

struct LibraryEntry
{
    QString title;
    QString path;
    QString kind;
    bool used = false;
    // For a library in use, the position of its tab when the list was saved; 0 when unknown
    // (a legacy "true").
    int tab_position = 0;
};

// What reading the stored list gave.
struct LibraryConfigRead
{
    // Kept members, in file order.
    QVector<LibraryEntry> entries;
    // Titles of members left out because they name a Gimi ".FIC" table.
    QStringList fic_titles;
    // The file is there but is no JSON map: it was copied to backup_path and nothing was read.
    bool damaged = false;
    QString backup_path;
    // When the copy could not be made: one sentence naming it and the reason (backup_path is
    // then empty).
    QString copy_failure;
};

// Whether a stored member names a library: kind one of the library kinds, path not empty and,
// unless a web address, present on disk.
bool library_kind_valid(const QString &kind);

// The members of a parsed document, by the reading rules (legacy kind, empty path, unknown kind,
// missing file and ".FIC" tables skipped). `exists` tells whether a stored local path exists.
LibraryConfigRead library_config_parse(const nlohmann::ordered_json &document,
                                       const std::function<bool(const QString &)> &exists);

// Reads library_config from the settings folder. A damaged file is copied beside its backups
// (never written over) and flagged.
LibraryConfigRead library_config_read();

// The libraries in use among `entries`, in the order their tabs stood when the list was saved;
// those without a position after them, all in file order otherwise.
QVector<LibraryEntry> library_tabs_order(const QVector<LibraryEntry> &entries);

// The document to store: rows in order, `use` from `tab_position` (the position of the last tab
// bearing the title, 0 when none) for rows in use.
nlohmann::ordered_json
library_config_document(const QVector<LibraryEntry> &entries,
                        const std::function<int(const QString &)> &tab_position);

// A stored path as the file system reads it (host form mapped to the native one); a web
// address unchanged.
QString library_native_path(const QString &stored_path);
// A chosen path as the list stores it: a web address with slashes, a path of the host's drives
// in the host form with backslashes, any other path unchanged.
QString library_stored_path(const QString &path);
// True for a web address.
bool library_is_url(const QString &path);

// The library_setting key that remembers the folder of a kind.
QString library_folder_key(const QString &kind);

// The unique title made from a proposal (an empty one becomes `default_base` " 01"), against
// the upper-case titles.
QString library_unique_title(const QString &proposal, const QStringList &upper_titles,
                             const QString &default_base);

// The 1-based tooltip rule of a tab: " (F<n>)" for positions up to 6, nothing beyond.
QString library_tab_tooltip(const QString &title, int tab_index);
