#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

// The program's JSON files (settings groups, catalog path files) are ordered_json documents:
// keys keep the order they were written in, whole numbers stay integers, and text is written
// as raw UTF-8 with two blanks of indentation per level.

// Lets a QString stand where a JSON value is expected, and read a JSON value into a QString.
void to_json(nlohmann::ordered_json &value, const QString &text);
void from_json(const nlohmann::ordered_json &value, QString &text);

// The document as it is written to a file: indented by two blanks, characters outside ASCII
// as themselves, no final line end. Invalid UTF-8 in a text is replaced, never thrown.
QByteArray json_dump(const nlohmann::ordered_json &value);

// The parsed document; a discarded value (is_discarded()) when the bytes are not JSON or are
// nested deeper than json_depth_limit.
nlohmann::ordered_json json_parse(const QByteArray &bytes);

// Replaces a JSON file of the program: the former file is copied into the backup folder
// beside it, then the document is written to a temporary file renamed over it, so the file is
// never left half written (save_with_backup). Tells nothing: when the copy or the write fails
// the file is left as it was, and the result is false with one sentence naming the file and
// the reason in *error.
bool json_save_file(const QString &path, const nlohmann::ordered_json &document, int backup_limit,
                    QString *error = nullptr);

// A value as text: a text as it stands, numbers and booleans in their JSON form, null as the
// empty text, lists and maps as compact JSON.
QString json_text(const nlohmann::ordered_json &value);
// The texts of a list's elements; the empty list for anything that is not a list.
QStringList json_text_list(const nlohmann::ordered_json &value);
