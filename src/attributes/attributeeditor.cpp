#include "attributeeditor.h"

#include "attributesdetailloader.h"

#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/ui/looks.h"
#include "foundation/xmlcharacters.h"
#include "host/attributedatas.h"
#include "tree/catalogitem.h"
#include "tree/catalogrows.h"

#include <QAbstractScrollArea>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidgetItem>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

AttributeEditor::AttributeEditor(QWidget *parent) : QWidget(parent) {}

void AttributeEditor::fit_height()
{
    const int height = sizeHint().height();
    resize(width(), height);
    if (m_list_item != nullptr)
        m_list_item->setSizeHint(QSize(m_list_item->sizeHint().width(), height));
}

void AttributeEditor::take_form()
{
    // The badge of a host attribute number, the one most rows show, is the form's own: a row
    // that shows it again is not styled twice when it is bound (put back, then set), each time
    // parsing the style sheet and polishing the label.
    if (auto *number = findChild<QLabel *>(QStringLiteral("num_attrib"))) {
        if (number->styleSheet().isEmpty())
            set_appearance_number(number);
    }
    m_form.take(this);
}

void AttributeEditor::retire()
{
    m_list_item = nullptr;
    if (m_retired)
        return;
    m_retired = true;
    // The controls only: the editor may still be finishing the edit that dropped its row, and
    // the item models keep telling their views what changes.
    for (QWidget *child : findChildren<QWidget *>()) {
        if (child->signalsBlocked())
            continue;
        child->blockSignals(true);
        m_silenced.append(child);
    }
}

void AttributeEditor::revive()
{
    m_retired = false;
    for (const QPointer<QWidget> &child : qAsConst(m_silenced)) {
        if (child != nullptr)
            child->blockSignals(false);
    }
    m_silenced.clear();
}

void AttributeEditor::set_loader(AttributesDetailLoader *loader)
{
    m_loader = loader;
}

AttributesDetailLoader *AttributeEditor::loader() const
{
    return m_loader;
}

bool AttributeEditor::bind(const EditorRequest &, const PanelContext &)
{
    return false;
}

AttributeEditor::FormReset::FormReset(AttributeEditor *editor) : m_editor(editor)
{
    // The first row is shown by the constructor, on the form as it was just taken.
    if (!editor->m_row_shown)
        return;
    m_silenced = editor->m_form.silence();
    editor->m_form.restore();
}

AttributeEditor::FormReset::~FormReset()
{
    FormState::voice(m_silenced);
    m_editor->m_row_shown = true;
}

bool AttributeEditor::may_reuse() const
{
    for (const QWidget *child : findChildren<QWidget *>()) {
        if (child->isWindow() && child->isVisible())
            return false;
    }
    return true;
}

const QList<QPointer<QWidget>> &AttributeEditor::focus_order()
{
    if (m_focus_order_taken)
        return m_focus_order;
    m_focus_order_taken = true;
    // Taken while the form is whole: its controls follow it in the chain, in the form's order.
    const QList<QWidget *> children = findChildren<QWidget *>();
    for (QWidget *next = nextInFocusChain(); next != nullptr && next != this;
         next = next->nextInFocusChain()) {
        if (!children.contains(next))
            break;
        if (next->focusPolicy() != Qt::NoFocus && next->focusProxy() == nullptr &&
            next->window() == window())
            m_focus_order.append(next);
    }
    return m_focus_order;
}

bool AttributeEditor::list_event_taken(QComboBox *combo, QEvent *event,
                                       const std::function<void()> &restore)
{
    if (event->type() == QEvent::Wheel) {
        if (combo->hasFocus())
            return false;
        pass_to_panel(event);
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        pass_to_panel(event);
        return true;
    }
    if (key == Qt::Key_Escape) {
        restore();
        return true;
    }
    return false;
}

void AttributeEditor::pass_to_panel(QEvent *event)
{
    for (QWidget *parent = parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(parent)) {
            if (event->type() == QEvent::Wheel)
                QApplication::sendEvent(area->verticalScrollBar(), event);
            else
                QApplication::sendEvent(area, event);
            return;
        }
    }
}

void AttributeEditor::definition_show(QLabel *number, QLabel *name,
                                      const AttributeDatas *definition)
{
    if (definition == nullptr)
        return;
    number->setText(definition->number);
    set_text_fitted(name, definition->name);
    name->setToolTip(definition->tooltips);
}

int AttributeEditor::wrapped_lines(const QPlainTextEdit *box)
{
    const QTextDocument *document = box->document();
    const QAbstractTextDocumentLayout *layout = document->documentLayout();
    int lines = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (!block.isVisible())
            continue;
        // Lays the block out at the current width when its lines were cleared.
        layout->blockBoundingRect(block);
        lines += qMax(1, block.layout()->lineCount());
    }
    return qMax(1, lines);
}

bool AttributeEditor::commit_value(const QString &number, QStandardItem *value,
                                   const QString &typed, QStandardItem *index,
                                   const QString &index_text, QStandardItem *description)
{
    // Loading happens before the row is shown: whatever a control reports then is no edit.
    if (value == nullptr || !may_commit())
        return false;
    // A pasted text may carry characters a catalog cannot hold.
    const QString text = XmlCharacters::storable_form(typed);
    const QString old_text = value->text();
    const QString old_index = index != nullptr ? index->text() : QStringLiteral("-1");
    const bool index_changed = index != nullptr && old_index != index_text;
    if (old_text == text && !index_changed)
        return false;

    // The owner is resolved before anything is written: a value whose undo step cannot be
    // recorded is not written at all.
    const QStandardItem *owner = catalog_parent(value);
    const QVariant guid = owner != nullptr ? owner->data(guid_role) : QVariant();
    const QVariant desc_guid = description != nullptr ? description->data(guid_role) : QVariant();
    if (!CatalogItem::is_element(owner) || guid.type() != QVariant::String ||
        (description != nullptr && desc_guid.type() != QVariant::String)) {
        logger.print({QStringLiteral("attributes"), QStringLiteral("AttributeEditor"),
                      QStringLiteral("commit_value"), QStringLiteral("no owner : ") + number});
        return false;
    }

    const AttributesDetailLoader::Writing writing(loader());
    value->setText(text);
    if (index_changed)
        index->setText(index_text);
    if (description != nullptr)
        description->setText(text);

    const QString guid_desc = desc_guid.toString();
    emit attribute_changed_signal(guid.toString(),
                                  {AttributeModifyData(number, old_text, old_index, guid_desc)},
                                  owner->text(), {{number, {old_text, text}}}, QString());
    return true;
}
