#pragma once

#include <QString>
#include <QStringList>

// Cleaning of the attribute-number lists that models and favourites files hold.

// The number text of a whole number written with optional blanks, sign and leading zeros
// (" 0207" gives "207"); the empty text for anything else.
QString attribute_number_text(const QString &value);

// The attribute numbers of a model: the members of the fixed display order first, in that
// order, then the others in ascending numeric order, each once. One entry that is not a whole
// number empties the whole list, so that a damaged model loads nothing.
QStringList model_verification(const QStringList &entries);

// The distinct attribute numbers of a favourites list, in ascending numeric order; values that
// are not whole numbers and number texts longer than five characters are dropped.
QStringList convert_list_attribute_number(const QStringList &values);

// True for an existing ".csv" file that holds at least one attribute number.
bool favorites_import_verification(const QString &file_path);
