/*
 * Records the state of a form's widgets and later writes it back. take() walks the tree below the
 * form and stores an entry for each widget, a parent before its children; restore() goes through
 * the entries in that order and mostly writes just what differs. silence() and voice() are meant
 * to bracket such work: silence() returns the widgets it blocked itself, and passing that same
 * list to voice() keeps widgets blocked earlier by someone else blocked. A widget added after
 * take() has no entry.
 */
#include "formstate.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QValidator>

#include <functional>

namespace {

// Widgets whose children are their own parts, not the form's.
bool has_own_parts(const QWidget *widget)
{
    // The walk stops at these classes, so the line edit of an editable combo box gets no entry of
    // its own; its text is kept in the combo box's entry.
    return qobject_cast<const QComboBox *>(widget) != nullptr ||
           qobject_cast<const QAbstractScrollArea *>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox *>(widget) != nullptr;
}

// The validator goes back to the one the form was built with; one set for a row is the
// form's to delete.
void validator_restore(QWidget *form, const QValidator *current, const QValidator *built,
                       const std::function<void(const QValidator *)> &set)
{
    if (current == built)
        return;
    set(built);
    // The field already uses `built` here, so deleting the former validator leaves it no dangling
    // pointer. A validator whose parent is not the form or a widget inside it, such as a shared
    // one, stays alive.
    const auto *owner =
        current != nullptr ? qobject_cast<const QWidget *>(current->parent()) : nullptr;
    if (owner != nullptr && (owner == form || form->isAncestorOf(owner)))
        delete current;
}

} // namespace

void FormState::take(QWidget *form)
{
    m_form = form;
    m_widgets.clear();
    if (form != nullptr)
        walk(form);
}

void FormState::walk(QWidget *widget)
{
    for (QObject *object : widget->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        // Children that are not widgets, such as layouts, are passed over.
        if (child == nullptr || child->isWindow())
            continue;
        Entry entry;
        entry.widget = child;
        // The widget's own flag is read, not isVisible(), which is false for every child as long
        // as the form itself is not shown.
        entry.hidden = child->isHidden();
        // This attribute tells that the widget was disabled itself. isEnabled() would also be
        // false for a child of a disabled box, and restoring that would leave the child disabled
        // after the box is enabled again.
        entry.disabled = child->testAttribute(Qt::WA_ForceDisabled);
        entry.tooltip = child->toolTip();
        entry.style = child->styleSheet();
        entry.minimum = child->minimumSize();
        entry.maximum = child->maximumSize();
        if (const auto *label = qobject_cast<const QLabel *>(child)) {
            entry.text = label->text();
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(child)) {
            entry.text = button->text();
            entry.icon = button->icon();
            entry.checked = button->isChecked();
        } else if (const auto *line = qobject_cast<const QLineEdit *>(child)) {
            entry.text = line->text();
            entry.read_only = line->isReadOnly();
            entry.validator = line->validator();
        } else if (const auto *box = qobject_cast<const QPlainTextEdit *>(child)) {
            entry.text = box->toPlainText();
            entry.read_only = box->isReadOnly();
            entry.scroll_policy = int(box->verticalScrollBarPolicy());
        } else if (const auto *combo = qobject_cast<const QComboBox *>(child)) {
            entry.current = combo->currentIndex();
            // An editable combo box can show typed text that matches no item, so the index alone
            // does not describe it.
            entry.text = combo->lineEdit() != nullptr ? combo->lineEdit()->text() : QString();
            entry.validator = combo->validator();
        }
        m_widgets.append(entry);
        if (!has_own_parts(child))
            walk(child);
    }
}

QList<QPointer<QWidget>> FormState::silence() const
{
    QList<QPointer<QWidget>> silenced;
    for (const Entry &entry : m_widgets) {
        // Widgets already blocked are left out of the result, as voice() would otherwise unblock
        // them against the wish of whoever blocked them.
        if (entry.widget != nullptr && !entry.widget->signalsBlocked()) {
            entry.widget->blockSignals(true);
            silenced.append(entry.widget);
        }
    }
    return silenced;
}

void FormState::voice(const QList<QPointer<QWidget>> &widgets)
{
    for (const QPointer<QWidget> &widget : widgets) {
        if (widget != nullptr)
            widget->blockSignals(false);
    }
}

void FormState::restore() const
{
    QWidget *form = m_form;
    if (form == nullptr)
        return;
    for (const Entry &entry : m_widgets) {
        QWidget *widget = entry.widget;
        // The widget was destroyed after take(); its entry is passed over.
        if (widget == nullptr)
            continue;
        if (widget->isHidden() != entry.hidden)
            widget->setVisible(!entry.hidden);
        if (widget->testAttribute(Qt::WA_ForceDisabled) != entry.disabled)
            widget->setEnabled(!entry.disabled);
        if (widget->toolTip() != entry.tooltip)
            widget->setToolTip(entry.tooltip);
        // A style sheet set again, even the same, polishes the widget anew.
        if (widget->styleSheet() != entry.style)
            widget->setStyleSheet(entry.style);
        if (widget->minimumSize() != entry.minimum)
            widget->setMinimumSize(entry.minimum);
        if (widget->maximumSize() != entry.maximum)
            widget->setMaximumSize(entry.maximum);
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->text() != entry.text)
                label->setText(entry.text);
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (button->text() != entry.text)
                button->setText(entry.text);
            // QIcon has no equality operator; copies of one icon share the cache key, so an icon
            // that was never replaced is not set again.
            if (button->icon().cacheKey() != entry.icon.cacheKey())
                button->setIcon(entry.icon);
            if (button->isChecked() != entry.checked)
                button->setChecked(entry.checked);
        } else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
            validator_restore(form, line->validator(), entry.validator,
                              [line](const QValidator *built) { line->setValidator(built); });
            // Set even when alike: the field's undo history goes with it.
            line->setText(entry.text);
            line->setModified(false);
            line->setReadOnly(entry.read_only);
        } else if (auto *box = qobject_cast<QPlainTextEdit *>(widget)) {
            // Set even when alike: the box's undo history goes with it.
            box->setPlainText(entry.text);
            box->setReadOnly(entry.read_only);
            box->setVerticalScrollBarPolicy(Qt::ScrollBarPolicy(entry.scroll_policy));
            box->verticalScrollBar()->setValue(0);
            box->horizontalScrollBar()->setValue(0);
            // Extra selections are laid over the text and are not part of it, so they are dropped
            // separately.
            box->setExtraSelections({});
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            validator_restore(form, combo->validator(), entry.validator,
                              [combo](const QValidator *built) { combo->setValidator(built); });
            // The index goes before the text, because changing it makes an editable combo box show
            // the item's text. With entry index 2 and text "abc", the reverse order would end with
            // the text of item 2.
            if (combo->currentIndex() != entry.current)
                combo->setCurrentIndex(entry.current);
            if (QLineEdit *field = combo->lineEdit()) {
                field->setText(entry.text);
                field->setModified(false);
            }
        }
    }
}
