#pragma once

#include <QByteArray>
#include <QString>

// The numbered backup rotation that every overwrite of a user file goes through. The copies of
// a file lie in the folder "Backup" beside it: the newest under the file's own name, older ones
// as "<stem> - NN<extension>", numbered from 1 (the most recent) with as many digits as the
// limit has ("Maison - 01.xml" with the default 25, "app_setting - 1.ini" with 5). Copies
// beyond the limit go to the recycle bin; where none takes them they are removed, and the log
// says so, so that the newest copies never lack room.

// How many numbered copies a backup folder keeps of a file, besides the newest: the limit of
// every file's backups but the settings groups'.
constexpr int default_backup_limit = 25;

// Copies (or, with `cut`, moves) the file into the backup folder, after moving the older
// copies up one number. True when the file reached the backup folder, or when there is no file
// at that path. A copy is complete before the older ones move, and they move back when the new
// one cannot take its place: a failure leaves the copies as they were. It is told (with
// `message`) in one sentence naming the file and the reason, which *error receives too. Older
// copies that cannot move up or go are reported but do not change the result.
bool make_backup(const QString &file_path, bool cut = true, int limit = default_backup_limit,
                 bool message = true, QString *error = nullptr);

// The safe overwrite: a copy of the file into the backup folder, then the new content written
// to a temporary file renamed over the file. When either step fails the file is left as it was,
// the failure is told (with `message`) in one sentence naming the file and the reason, which
// *error receives too, and the result is false.
bool save_with_backup(const QString &file_path, const QByteArray &content,
                      int limit = default_backup_limit, bool message = true,
                      QString *error = nullptr);

// Moves a file or folder to the recycle bin: the empty text on success or when there is
// nothing at the path, else a sentence naming the file and the reason (what failed is
// logged).
QString go_to_trash(const QString &path);
