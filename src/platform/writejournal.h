#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <nlohmann/json.hpp>

// The account the program keeps, in its user's own state folder, of the files it begins to make
// in the folders it writes to: the temporary files and second names of its writes, the commits
// of several files, the copies it leaves beside a file. A folder may be shared, copied from
// elsewhere, or written by other programs: a file found there is the program's own only when
// this account names it. What it does not name is never renamed, replaced or removed, whatever
// its name or content.
//
// The folder is "$XDG_STATE_HOME/quillory/journal" ("~/.local/state/quillory/journal" by
// default), readable by its user alone; each entry is a small JSON file written whole under its
// name. An entry names the process that wrote it, so that a write under way is told from one a
// killed program left. Where the folder cannot be made nothing is noted, and nothing found
// beside a target is ever taken for the program's own.
namespace WriteJournal {

using Content = nlohmann::ordered_json;

struct Entry
{
    QString name;
    Content content;
};

// The journal's folder, made when missing; empty when it cannot be made.
QString folder();

// Writes the entry `name` whole, replacing one of that name, with this process as its writer;
// `durable`: on the disk when this returns. True when the journal holds it.
bool put(const QString &name, Content content, bool durable = false);
// Takes the entry away: true when the journal no longer holds it.
bool remove(const QString &name);
// The entries whose names start with `prefix`, in no given order.
QList<Entry> entries(const QString &prefix);
// Whether the process that wrote the entry has ended on this computer.
bool abandoned(const Content &content);

// What a file the program makes beside a target is for: a temporary file or second name of a
// write, which a killed write leaves for the next write there to remove; or the temporary name
// of an exchange of two files, which holds one of the two contents and is only ever put back.
enum class FileRole
{
    temporary,
    exchange
};

// The name of the journal's entry of that file.
QString file_entry_name(const QString &path, FileRole role = FileRole::temporary);
// Notes, before it is made, that this process makes the file `path`: true when noted.
bool note_file(const QString &path, FileRole role = FileRole::temporary);
// Forgets the file once it is gone or has taken its final name.
void forget_file(const QString &path, FileRole role = FileRole::temporary);
// Whether the journal names the file, whoever's process made it.
bool noted_file(const QString &path, FileRole role = FileRole::temporary);
// Whether the journal names the file as one a process of this computer made and that process
// has ended: no write of the program's uses it any more.
bool file_abandoned(const QString &path, FileRole role = FileRole::temporary);
// The temporary files of `folder` the journal names and whose process has ended.
QStringList abandoned_files(const QString &folder);

// A copy the program leaves beside a file for good (the earlier content of a file it replaces),
// as the journal names it with a hash of its bytes. Noted before it is written.
bool note_copy(const QString &path, const QByteArray &content);
void forget_copy(const QString &path);
// Whether the file at `path` is the copy the program wrote there: the journal names it, and
// it still holds the bytes it was written with.
bool own_copy(const QString &path);

// Whether `name` is a plain file name (no folder, not "." or ".."), as the program's writes
// name the files they make beside their targets.
bool plain_name(const QString &name);

// Where the journal's findings go (the program's log); nowhere until set.
void set_log(std::function<void(const QString &)> log);
void log(const QString &line);
// Logs the line once in the process's life: a file left alone is told at its first sight, not
// at every look at its folder.
void log_once(const QString &line);

} // namespace WriteJournal
