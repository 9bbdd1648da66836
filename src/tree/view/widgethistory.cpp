/*
 * Shows records in a popup, newest in row 0, where the highlight is a run starting at that row.
 * Loading stores each record's id on its row; hovering or an arrow key resizes the run, and a
 * press or Return reads the ids back from row 0 to the current row and emits them in one signal.
 * Keys the popup has no use for are replayed in the parent's window after it closes.
 */
#include "widgethistory.h"

#include "tree/history/actioninfo.h"
#include "tree/history/actionsdata.h"

#include "foundation/interfacetables.h"
#include "foundation/ui/looks.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>

namespace {

// What the key does in the window once the popup that held the keyboard is gone: the focused
// widget's when it claims the key (a field's own undo), else the window's shortcut of that key,
// else the focused widget's or the window's handling of it.
void pass_key(QWidget *window, const QKeyEvent &event)
{
    QWidget *focus = QApplication::focusWidget();
    QWidget *target = focus != nullptr && focus->window() == window ? focus : window;
    // ShortcutOverride asks the widget whether it wants the key before shortcuts get it. Events
    // start out accepted, so without ignore() a widget that never looked at this one would seem to
    // claim the key.
    QKeyEvent claim(QEvent::ShortcutOverride, event.key(), event.modifiers(), event.text());
    claim.ignore();
    QApplication::sendEvent(target, &claim);
    // Modifiers and key share one integer: Ctrl+Z is 0x04000000 | 0x5A = 0x0400005A.
    const QKeySequence pressed(int(event.modifiers()) | event.key());
    if (!claim.isAccepted()) {
        // findChildren also descends into child dialogs, whose window() is the dialog itself;
        // comparing it keeps their shortcuts out.
        const auto usable = [window](const QWidget *owner) {
            return owner != nullptr && owner->window() == window && owner->isVisible() &&
                   owner->isEnabled();
        };
        for (QShortcut *shortcut : window->findChildren<QShortcut *>()) {
            if (shortcut->isEnabled() && shortcut->key() == pressed &&
                usable(shortcut->parentWidget())) {
                QShortcutEvent activation(pressed, shortcut->id());
                QApplication::sendEvent(shortcut, &activation);
                return;
            }
        }
        // The first match returns, so one key press runs one command and is not sent again as a
        // plain key.
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (button->shortcut() == pressed && usable(button)) {
                button->click();
                return;
            }
        }
        for (QAction *action : window->findChildren<QAction *>()) {
            if (action->isEnabled() && action->shortcuts().contains(pressed)) {
                action->trigger();
                return;
            }
        }
    }
    QKeyEvent passed(QEvent::KeyPress, event.key(), event.modifiers(), event.text(),
                     event.isAutoRepeat(), ushort(event.count()));
    QApplication::sendEvent(target, &passed);
}

} // namespace

WidgetHistory::WidgetHistory(QWidget *parent, const QString &mode_current)
    : QListWidget(parent), m_mode_current(mode_current)
{
    setWindowFlags(Qt::Popup);
    resize(300, 300);
    move(100, 100);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    // Several rows must stay selected at once; in single selection each setSelected(true) would
    // drop the row before.
    setSelectionMode(QAbstractItemView::MultiSelection);
    setIconSize(QSize(20, 20));
    setUniformItemSizes(true);
    // Without tracking, itemEntered would come only while a mouse button is held.
    setMouseTracking(true);
    changer_selection_apparence(this);
    installEventFilter(this);

    connect(this, &QListWidget::itemEntered, this, &WidgetHistory::item_hovered);
    connect(this, &QListWidget::itemPressed, this, &WidgetHistory::item_selected);
}

void WidgetHistory::chargement(const QList<ActionInfo *> &records)
{
    clear();
    QFont entry_font = font();
    entry_font.setPointSize(taille_police_menu);
    // Records A, B, C, oldest first, become rows C, B, A.
    for (auto record = records.crbegin(); record != records.crend(); ++record) {
        if (*record == nullptr)
            continue;
        // Passing the list as parent appends the entry and gives the list ownership, so clear()
        // deletes it on the next filling.
        auto *entry = new QListWidgetItem((*record)->action_icon, (*record)->action_name, this);
        entry->setToolTip((*record)->action_tooltips);
        entry->setFont(entry_font);
        entry->setData(index_action, (*record)->action_id);
        entry->setSizeHint(QSize(0, menu_ht_ligne));
    }
}

void WidgetHistory::chargement(const ActionsData &actions)
{
    chargement(actions.action_dict());
}

void WidgetHistory::item_hovered(QListWidgetItem *item)
{
    // row() gives -1 for a null item, which the key handler passes when the list is empty.
    const int hovered = row(item);
    if (hovered < 0)
        return;
    // Rows past the run are deselected too, so it shrinks when the pointer moves up: row 1 of 4
    // leaves 0 and 1 selected, 2 and 3 not.
    for (int position = 0; position < count(); ++position)
        this->item(position)->setSelected(position <= hovered);
}

void WidgetHistory::item_selected()
{
    // The run comes from the current row, not from the selection, which the press itself may
    // toggle. Current row 2 sends three ids.
    const int pressed = currentRow();
    m_selected_events.clear();
    for (int position = 0; position <= pressed && position < count(); ++position)
        m_selected_events.append(item(position)->data(index_action).toInt());
    if (m_mode_current == mode_undo)
        emit undo_selection_signal(m_selected_events);
    else if (m_mode_current == mode_redo)
        emit redo_selection_signal(m_selected_events);
    close();
}

bool WidgetHistory::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::MouseButtonRelease)
        hide();
    return QListWidget::eventFilter(watched, event);
}

void WidgetHistory::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Without a current row the run would be empty, so Return just closes.
        if (currentRow() >= 0)
            item_selected();
        else
            close();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The first arrow highlights the newest record.
        if (count() > 0 && currentRow() < 0)
            setCurrentRow(0);
        else
            QListWidget::keyPressEvent(event);
        // Moving the current row can alter the selection by the view's own rules; this restores
        // the run.
        item_hovered(currentItem());
        return;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        // A modifier alone begins a combination: the popup waits for its key.
        return;
    default:
        break;
    }
    // The popup holds the keyboard while it is open: it closes, giving the focus back, and the
    // key does what it does in the window.
    const QPointer<QWidget> window = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    // Closing can run other code, so the guarded pointer is tested again afterwards; without a
    // parent the key is dropped.
    close();
    if (window != nullptr)
        pass_key(window, *event);
}
