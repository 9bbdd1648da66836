#pragma once

#include <QString>
#include <QStringList>

class QStandardItem;
class QStandardItemModel;

// The room favourites: named sets of the six room values (231, 235, 232, 266, 233, 264), kept
// per interface language in the settings file "room_config_<code>". Both the room block and the
// room dialog keep them in a model of seven columns: the name, then the values in room order.
// Row 0 is the unnamed entry that follows the values on screen; it never reaches the file.

constexpr int col_favoris = 0;
constexpr int col_231 = 1;
constexpr int col_235 = 2;
constexpr int col_232 = 3;
constexpr int col_266 = 4;
constexpr int col_233 = 5;
constexpr int col_264 = 6;
constexpr int col_nb = 7;

// The room values by position in room order.
constexpr int room_value_count = 6;
constexpr int room_pos_231 = 0;
constexpr int room_pos_235 = 1;
constexpr int room_pos_232 = 2;
constexpr int room_pos_266 = 3;
constexpr int room_pos_233 = 4;
constexpr int room_pos_264 = 5;

namespace RoomFavorites {

// Settings name of the favourites file of an interface language; "en" for a code outside the
// eleven.
QString settings_name(const QString &language);

// The codes a language lists for 231, 235, 232 or 233 (empty for the factors and unknown
// languages), in host order.
QStringList room_codes(const QString &number, const QString &language);
// True for 266 and 264.
bool is_factor(const QString &number);

// A value read from a favourites file: trimmed; an enumeration value that names a code of the
// language regardless of case becomes that code, any other text stays as written.
QString value_from_file(const QString &number, const QString &text, const QString &language);

// "label : <b>name</b><br><br>231 : <b>R</b><br>..." for the six values in room order.
QString creation_tooltips(const QString &label, const QString &name, const QStringList &values);

// The seven cells of one favourite.
QList<QStandardItem *> favorite_row(const QString &name, const QStringList &values,
                                    const QString &label);
// The six values of a row; empty when a cell is missing.
QStringList row_values(const QStandardItemModel *model, int row);
QString row_name(const QStandardItemModel *model, int row);

// Appends the favourites of the file to the model (the defaults of the language when the file
// is missing or empty). Skips entries without a name, not an object, or not of six members.
void read_file(QStandardItemModel *model, const QString &settings_name, const QString &language,
               const QString &label);
// Replaces the target's rows by copies of the source's.
QStandardItemModel *copie_model1_to_model2(const QStandardItemModel *source,
                                           QStandardItemModel *target);
// Writes the named rows from 1 on, in row order, values under "231" ... "264" in room order.
// When the file cannot be written, *error receives one sentence naming it and the reason.
bool write_file(const QStandardItemModel *model, const QString &settings_name,
                QString *error = nullptr);

// Factors are compared as numbers ("1,000" equals "1.0"); texts that are no numbers as texts.
bool factor_same(const QString &left, const QString &right);
// Enumerations exactly, factors as numbers.
bool values_same(const QStringList &left, const QStringList &right);
// First row from 1 on whose values equal `values`; -1 for none.
int find_favorite(const QStandardItemModel *model, const QStringList &values);

// The favourite holding `values`: `name` when it does (its row in the names list `named_row`,
// -1 when the list lacks it), else the first that does. When none does, row 0 takes the values
// and the tooltip of an unnamed entry labelled `label`, and the result is empty; so it is for a
// name the list lacks.
QString search(QStandardItemModel *model, const QString &name, int named_row,
               const QStringList &values, const QString &label);

// A factor written for the host version: a number gets three decimals and the version's
// separator (a comma for 2022 and 2023, a point after); an empty text, a lone minus sign or a
// text that is no number stays as it is (trimmed).
QString factor_text(const QString &text, const QString &version);

} // namespace RoomFavorites
