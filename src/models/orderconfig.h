#pragma once

#include <QString>
#include <QStringList>

// The custom display order of the attribute panel: the numbers of the order file
// "order_config.csv" of the settings folder, joined by ", ". Without the file, the built-in
// order; a file that holds no number gives the empty list.
QStringList order_read_config(const QString &settings_folder);

// One order file: the pieces between the ", " of its text, as they stand (a piece carrying a
// line end or another blank matches no attribute later). A text without a comma, a missing or
// unreadable file give the empty list.
QStringList order_read_config_action(const QString &file_path);

// The number that stands for a number in the order: a member of the layer, filling or room
// group gives the group's first number, any other number itself.
QString order_group_first(const QString &number);

// Writes the list as one line joined by ", ": the old file first copied into the backup
// rotation, then the new text written to a temporary file renamed over it. Tells nothing: when
// the backup or the write fails, the old file is left whole and the result is false, with one
// sentence naming the file and the reason in *error.
bool order_write_file(const QString &file_path, const QStringList &numbers,
                      QString *error = nullptr);
