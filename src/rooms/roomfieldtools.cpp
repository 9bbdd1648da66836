/*
 * Sets up and drives the combo boxes of the room editors. The two setup functions put the combo
 * directly on its model and give the completer a filter proxy over that same model, so combo rows
 * are model rows and can be passed to RoomFavorites as they are. The other functions select or
 * look up entries, place a picker, and sort events into those to pass, check or refuse.
 */
#include "roomfieldtools.h"

#include "roomfavorites.h"
#include "roompicker.h"

#include "foundation/ui/looks.h"
#include "foundation/ui/popupplacement.h"
#include "host/tarvelodatas.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace RoomFieldTools {

QSortFilterProxyModel *setup_favorites(QComboBox *combo, QStandardItemModel *model)
{
    // The combo is parent of both proxy and completer, so they are deleted with it.
    auto *proxy = new QSortFilterProxyModel(combo);
    proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy->setSourceModel(model);
    combo->setModel(model);
    combo->setModelColumn(0);
    combo->setInsertPolicy(QComboBox::NoInsert);
    auto *completer = new QCompleter(proxy, combo);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    combo->setCompleter(completer);
    // A name longer than the field shows its beginning ("Bureau open sp"), not its end ("open
    // space"), except while the user types in it.
    if (QLineEdit *line = combo->lineEdit()) {
        QObject::connect(line, &QLineEdit::textChanged, line, [line] {
            if (!line->hasFocus())
                line->setCursorPosition(0);
        });
        // Enter ends the editing but can leave the focus in the field, where the handler above
        // does nothing; this one rewinds the cursor in that case too.
        QObject::connect(line, &QLineEdit::editingFinished, line,
                         [line] { line->setCursorPosition(0); });
    }
    get_look_combobox(combo);
    return proxy;
}

QSortFilterProxyModel *setup_enumeration(QComboBox *combo, QStandardItemModel *host_model)
{
    auto *proxy = new QSortFilterProxyModel(combo);
    proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy->setFilterKeyColumn(1);
    proxy->setSourceModel(host_model);
    if (host_model != nullptr) {
        combo->setModel(host_model);
        combo->setModelColumn(1);
    }
    combo->setInsertPolicy(QComboBox::NoInsert);
    auto *completer = new QCompleter(proxy, combo);
    completer->setCompletionColumn(1);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    combo->setCompleter(completer);
    // textEdited comes from typing only, so a value set by code does not narrow the completion.
    // The typed text is matched literally, not as a pattern, and the combo's own list stays
    // complete.
    if (combo->lineEdit() != nullptr)
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, proxy,
                         &QSortFilterProxyModel::setFilterFixedString);
    get_look_combobox(combo);
    return proxy;
}

QStandardItemModel *host_list(const TarveloDatas *tarvelo, int position)
{
    if (tarvelo == nullptr)
        return nullptr;
    switch (position) {
    case room_pos_231:
        return tarvelo->model_231;
    case room_pos_235:
        return tarvelo->model_235;
    case room_pos_232:
        return tarvelo->model_232;
    case room_pos_233:
        return tarvelo->model_233;
    default:
        return nullptr;
    }
}

int set_current_texte(QComboBox *combo, const QString &text, bool block_signals,
                      QLabel *index_label)
{
    const int row = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Both branches yield the blocking state found on entry, so the restore at the end is right
    // either way and does not lift a block set by the caller.
    const bool blocked = block_signals ? combo->blockSignals(true) : combo->signalsBlocked();
    combo->setCurrentIndex(row);
    if (row < 0 && combo->isEditable())
        combo->setEditText(QString());
    if (index_label != nullptr)
        index_label->setText(QString::number(row));
    combo->blockSignals(blocked);
    return row;
}

int show_value(QComboBox *combo, const QString &text, QLabel *index_label)
{
    const int row = set_current_texte(combo, text, true, index_label);
    // set_current_texte has just emptied the field, so the unknown text is put back here. The
    // result is still -1, which tells the caller that the text shown is no entry.
    if (row < 0 && !text.isEmpty() && combo->isEditable()) {
        const bool blocked = combo->blockSignals(true);
        combo->setEditText(text);
        combo->blockSignals(blocked);
    }
    return row;
}

int find_entry(const QComboBox *combo, const QString &text)
{
    // An empty text would otherwise match an entry whose text is empty.
    if (text.isEmpty())
        return -1;
    const int row = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return row >= 0 ? row : combo->findText(text, Qt::MatchFixedString);
}

QString entry_index(const QComboBox *combo, int row)
{
    if (row < 0 || combo->model() == nullptr)
        return QStringLiteral("-1");
    const QString index = combo->model()->index(row, 0).data().toString();
    // Falls back to the row when column 0 holds nothing: row 4 then gives "4".
    return index.isEmpty() ? QString::number(row) : index;
}

QString search_favorite(const QComboBox *combo, QStandardItemModel *model, const QString &name,
                        const QStringList &values, const QString &label)
{
    const int named_row =
        name.isEmpty() ? -1 : combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return RoomFavorites::search(model, name, named_row, values, label);
}

QStringList chosen_favorite(const QComboBox *combo, const QStandardItemModel *model)
{
    // While the list is open the choice may still change, so nothing counts as chosen yet.
    if (popup_open(combo) || combo->currentIndex() < 0)
        return {};
    const QStringList values = RoomFavorites::row_values(model, combo->currentIndex());
    return values.size() == room_value_count ? values : QStringList();
}

void charger_gestion_surfaces(RoomPicker *picker, QWidget *button, const QString &text)
{
    if (picker == nullptr)
        return;
    // The text is set before personnaliser runs, and the picker is moved before it is shown so
    // that it does not first appear elsewhere.
    picker->valeur_actuelle = text;
    move_widget_under_button(button, picker);
    picker->personnaliser();
    picker->show();
}

bool popup_open(const QComboBox *combo)
{
    // Looks at the combo's own list; the completer's popup is a separate view and does not count.
    return combo->view() != nullptr && combo->view()->isVisible();
}

FieldEvent classify(const QComboBox *combo, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusOut:
        // A list or completion opening takes the focus for a moment: no check then.
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason)
            return FieldEvent::pass;
        return FieldEvent::focus_out;
    case QEvent::Wheel:
        // Scrolling the panel with the pointer over a field that lacks the focus must not change
        // its value.
        return combo->hasFocus() ? FieldEvent::pass : FieldEvent::refuse;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Up and Down would step a combo to the neighbouring entry and so change the value.
        return key == Qt::Key_Up || key == Qt::Key_Down ? FieldEvent::refuse : FieldEvent::pass;
    }
    default:
        return FieldEvent::pass;
    }
}

} // namespace RoomFieldTools
