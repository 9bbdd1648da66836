#pragma once

#include <QByteArray>
#include <QString>

// The numbered backup rotation that every overwrite of a user file goes through. The copies of
// a file lie in the folder "Backup" beside it: the newest under the file's own name, older ones
// as "<stem> - NN<extension>", numbered from 1 (the most recent) with as many digits as the
// limit has ("Maison - 01.xml" with the default 25, "app_setting - 1.ini" with 5). Copies
// beyond the limit go to the recycle bin; where none takes them they are removed, and the log
// says so, so that the newest copies never lack room. The ring takes only the names it gives:
// a file of the user's in the folder ("Maison - 3.xml", "Maison - 007.xml") stays as it is.

// How many numbered copies a backup folder keeps of a file, besides the newest: the limit of
// every file's backups but the settings groups'.
constexpr int default_backup_limit = 25;

// Copies (or, with `cut`, moves) the file into the backup folder, after moving the older
// copies up one number; a file equal to the newest copy adds none. True when the file reached
// the backup folder, or when there is no file at that path. A copy is complete before the
// older ones move, and they move back when the new one cannot take its place: a failure leaves
// the copies as they were. It is told (with `message`) in one sentence naming the file and the
// reason, which *error receives too. Older copies that cannot move up or go do not change the
// result: the user is told once in a session of each backup folder that cannot keep them.
bool make_backup(const QString &file_path, bool cut = true, int limit = default_backup_limit,
                 bool message = true, QString *error = nullptr);

// The safe overwrite: the new content written to a temporary file; once it is complete and the
// file can be replaced, a copy of the file into the backup folder; then the temporary file
// renamed over the file. When a step fails the file and its copies are left as they were, the
// failure is told (with `message`) in one sentence naming the file and the reason, which
// *error receives too, and the result is false.
bool save_with_backup(const QString &file_path, const QByteArray &content,
                      int limit = default_backup_limit, bool message = true,
                      QString *error = nullptr);

// Whether the two files hold the same bytes.
bool same_file_content(const QString &first, const QString &second);

// Moves a file or folder to the recycle bin: the empty text on success or when there is
// nothing at the path, else a sentence naming the file and the reason (what failed is
// logged).
QString go_to_trash(const QString &path);
