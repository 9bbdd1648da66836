#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QEvent;
class QLabel;
class QObject;
class QSortFilterProxyModel;
class QStandardItemModel;
class QWidget;
class RoomPicker;
class TarveloDatas;

// What the room block and the room dialog do alike to their favourites field and their four
// enumeration fields.
namespace RoomFieldTools {

// The favourites field over the favourites model, with a case-insensitive completion that
// lists every name; Enter never adds a typed name.
QSortFilterProxyModel *setup_favorites(QComboBox *combo, QStandardItemModel *model);
// An enumeration field over a host list (codes in column 1), with a completion of the entries
// that contain the typed text regardless of case; Enter never adds a typed code.
QSortFilterProxyModel *setup_enumeration(QComboBox *combo, QStandardItemModel *host_model);

// The host's list of the enumeration field at a room position (room_pos_231, ...); null for a
// factor, or without host data.
QStandardItemModel *host_list(const TarveloDatas *tarvelo, int position);

// Makes current the first entry whose text is exactly `text` (none when there is none); the
// index label then shows the entry's row ("-1" for none). Gives the row.
int set_current_texte(QComboBox *combo, const QString &text, bool block_signals = false,
                      QLabel *index_label = nullptr);
// As set_current_texte, signals blocked, but a stored text that names no entry (a code of
// another language) stays shown, so that it is neither hidden nor lost.
int show_value(QComboBox *combo, const QString &text, QLabel *index_label = nullptr);
// The entry a text names: the first with exactly that text, else the first equal regardless of
// case; -1 for none or for an empty text.
int find_entry(const QComboBox *combo, const QString &text);
// The index (column 0) of an entry of an enumeration field, "-1" for none.
QString entry_index(const QComboBox *combo, int row);

// The favourite holding `values` (RoomFavorites::search), `name` looked up in the favourites
// field `combo` over `model`; `label` names an unnamed entry.
QString search_favorite(const QComboBox *combo, QStandardItemModel *model, const QString &name,
                        const QStringList &values, const QString &label);

// The values of the favourite chosen in the field `combo` over `model`; empty while its list is
// open, with none chosen, or for a row that lacks values.
QStringList chosen_favorite(const QComboBox *combo, const QStandardItemModel *model);

// Shows a picker under its button, preselected on the field's text.
void charger_gestion_surfaces(RoomPicker *picker, QWidget *button, const QString &text);

// Whether the list of a combo is open: its checks wait until it closes.
bool popup_open(const QComboBox *combo);

// The fate of an event on a field of the room editors.
enum class FieldEvent
{
    pass,      // normal processing
    focus_out, // run the field's check, then normal processing
    refuse     // kept from the field
};
FieldEvent classify(const QComboBox *combo, QEvent *event);

} // namespace RoomFieldTools
