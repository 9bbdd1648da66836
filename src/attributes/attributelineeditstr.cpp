/*
 * Edits a text attribute in a box that grows with its wrapped lines, and commits when the box
 * loses focus, when the formatting window returns a text or when the type label is double-clicked.
 * Each unblocked change of the box passes through lineedit_changed, which removes line breaks,
 * applies the length limit and fits the row's height. lineedit_update then trims the text and
 * writes the cells. The document's modified flag separates user edits from texts set by code, so
 * code that sets a text to be stored must force the update.
 */
#include "attributelineeditstr.h"

#include "editorrequest.h"
#include "panelcontext.h"
#include "ui_attributelineeditstr.h"

#include "foundation/attributetables.h"
#include "foundation/ui/formatting.h"
#include "foundation/ui/looks.h"
#include "foundation/xmlcharacters.h"
#include "tree/catalogrows.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidgetItem>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardItem>
#include <QTextDocument>

namespace {

// The number whose commit also writes the element's description cell.
const QString description_number = QStringLiteral("207");

const QString button_one_line = QStringLiteral(
    "QPushButton{background-color: white; border: 1px solid #8f8f91; border-left-width: 0px;"
    " border-top-right-radius: 5px; border-bottom-right-radius: 5px;}"
    "QPushButton:hover{background-color: #BAD0E7;} QPushButton:pressed{background-color: "
    "#AFC5DD;}");
// The bottom border and corner are left out because the label shown under the button continues its
// frame down to the foot of the box.
const QString button_several_lines = QStringLiteral(
    "QPushButton{background-color: white; border: 1px solid #8f8f91; border-left-width: 0px;"
    " border-bottom-width: 0px; border-top-right-radius: 5px;}"
    "QPushButton:hover{background-color: #BAD0E7;} QPushButton:pressed{background-color: "
    "#AFC5DD;}");

// Keys that move the cursor or delete. They are let through even when the text is over the limit,
// so that the user can still shorten it.
bool passes_always(int key)
{
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

AttributeLineeditStr::AttributeLineeditStr(const EditorRequest &request,
                                           const PanelContext &context, QWidget *parent)
    : AttributeEditor(parent), formatting_widget(std::make_unique<Formatting>()),
      ui(std::make_unique<Ui::AttributeLineeditStr>())
{
    ui->setupUi(this);
    set_appearance_button(ui->formatting_bt);
    // A row of one line, as most are: see take_form.
    style_sheet_set(ui->formatting_bt, button_one_line);
    take_form();
    // The signals and event filters are attached after the first bind, so showing the stored text
    // neither normalizes it nor commits it.
    bind(request, context);
    connect(formatting_widget.get(), &Formatting::save_modif_formatage, this,
            &AttributeLineeditStr::formatting_changed);
    ui->type_attrib->installEventFilter(this);
    ui->value_attrib->installEventFilter(this);
    connect(ui->value_attrib, &QPlainTextEdit::textChanged, this,
            &AttributeLineeditStr::lineedit_changed);
    connect(ui->formatting_bt, &QPushButton::clicked, this, &AttributeLineeditStr::formatting_show);
}

AttributeLineeditStr::~AttributeLineeditStr() = default;

bool AttributeLineeditStr::bind(const EditorRequest &request, const PanelContext &context)
{
    // While this is held on a later bind the box is silent. Otherwise setPlainText would run
    // lineedit_changed, and a stored text with line breaks or beyond the limit would be altered
    // just by being shown.
    const FormReset reset(this);
    tarvelo_version = context.host_version();
    qs_value = request.value;
    qs_desc = request.description;
    is_material = request.is_material;
    // Left empty rather than set to the stored text, and lineedit_changed relies on it to tell the
    // first change of a row from later ones.
    current_text.clear();
    adjust_height_action = false;
    max_value.reset();
    m_row_height = 40;
    // adjust_height writes the row's size into this item, so it must belong to the new row before
    // loading runs.
    set_list_item(request.list_item);
    if (qs_value != nullptr)
        ui->value_attrib->setPlainText(qs_value->text());
    definition_show(ui->num_attrib, ui->name_attrib, request.definition.get());
    // Materials' texts are kept whole: stored catalogs hold longer ones.
    if (!is_material)
        max_value = text_limit;
    return true;
}

QList<QWidget *> AttributeLineeditStr::watched_controls() const
{
    // Mouse presses in a scrolling text box arrive at its viewport, not at the box itself.
    return {ui->value_attrib->viewport(), ui->formatting_bt};
}

QSize AttributeLineeditStr::sizeHint() const
{
    // The narrowest width, not the current one: `adjust_width` shrinks the row to it, so that
    // the list lays it out again at the panel's new width, narrower included.
    return {minimumSizeHint().width(), m_row_height};
}

void AttributeLineeditStr::lineedit_loading()
{
    set_appearance_number(ui->num_attrib);
    set_appearence_type(ui->type_attrib, code_attr_str);
    adjust_height();
}

QString AttributeLineeditStr::code_title() const
{
    const QStandardItem *owner = qs_value != nullptr ? catalog_parent(qs_value) : nullptr;
    return owner != nullptr ? owner->text() : QString();
}

void AttributeLineeditStr::adjust_height()
{
    // Set while the heights change, so that the resize events this causes do not start another
    // adjustment through resizeEvent or eventFilter.
    adjust_height_action = true;
    QPlainTextEdit *box = ui->value_attrib;
    const int line_spacing = QFontMetrics(box->document()->defaultFont()).lineSpacing();
    int lines = wrapped_lines(box);
    if (lines == 1) {
        ui->label->hide();
        style_sheet_set(ui->formatting_bt, button_one_line);
    } else {
        ui->label->show();
        style_sheet_set(ui->formatting_bt, button_several_lines);
    }
    if (lines <= max_row) {
        if (box->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // With the bar switched off the user could not scroll back, so the text returns to its
            // first line.
            box->verticalScrollBar()->setValue(0);
        }
    } else {
        lines = max_row;
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    // With a line spacing of 16, one line gives a box of 25 and a row of max(40, 39) = 40; two
    // lines give 41 and 55. Beyond max_row the lines are capped and the scroll bar takes over.
    const int box_height = lines * line_spacing + 9;
    m_row_height = qMax(40, box_height + 14);
    box->setFixedHeight(box_height);
    if (lines > 1) {
        update();
        // The label fills what remains of the box's height below the button, and never gets a
        // negative height.
        ui->label->setFixedHeight(qMax(0, box_height - ui->formatting_bt->height()));
    }
    if (QListWidgetItem *item = list_item()) {
        // The width the row asks for, not the width the list gave it (see the formula row).
        const int asked = item->sizeHint().width();
        // An item that has no hint yet reports a width of -1, and the row's minimum width is used
        // instead.
        item->setSizeHint(QSize(asked >= 0 ? asked : minimumSizeHint().width(), m_row_height));
    }
    adjust_height_action = false;
}

void AttributeLineeditStr::adjust_width()
{
    if (isVisible())
        adjustSize();
}

void AttributeLineeditStr::resizeEvent(QResizeEvent *event)
{
    AttributeEditor::resizeEvent(event);
    if (isVisible() && !adjust_height_action)
        adjust_height();
}

void AttributeLineeditStr::text_set(const QString &text)
{
    QPlainTextEdit *box = ui->value_attrib;
    const bool modified = box->document()->isModified();
    // Blocked so that lineedit_changed does not run again on its own correction. setPlainText
    // clears the modified flag, which is restored so that a corrected user edit still commits on
    // leaving the box.
    const QSignalBlocker blocker(box);
    box->setPlainText(text);
    box->document()->setModified(modified);
}

void AttributeLineeditStr::lineedit_changed()
{
    QPlainTextEdit *box = ui->value_attrib;
    const QString text = box->toPlainText();
    // What a catalog cannot hold never reaches the box's value (a vertical tab is a line break).
    QString new_text = XmlCharacters::storable_form(text);
    // The stored form is tested as well as the typed text, since the conversion can itself produce
    // a line break. "ab\ncd" becomes "abcd": breaks are removed without a blank in their place.
    if (new_text.contains(QLatin1Char('\n')) || text.contains(QChar::ParagraphSeparator) ||
        text.contains(QChar::LineSeparator) || text.contains(QLatin1Char('\r'))) {
        new_text.remove(QLatin1Char('\n'));
        new_text.remove(QChar::ParagraphSeparator);
        new_text.remove(QChar::LineSeparator);
        new_text.remove(QLatin1Char('\r'));
    } else if (max_value && text.size() > *max_value) {
        // Once a change of this row has been accepted, an overlong text is refused whole and the
        // last accepted one returns. On the first change there is none, so the text is cut to the
        // limit instead.
        new_text = current_text.isEmpty() ? text.left(*max_value) : current_text;
    }
    if (new_text != text) {
        const int cursor = box->textCursor().position();
        text_set(new_text);
        QTextCursor moved = box->textCursor();
        // The cursor moves back by the number of characters lost. With a break pasted after "ab"
        // in "abcd", position 3 of 5 characters becomes 2 of 4, right after "ab". The bounds cover
        // characters lost behind the cursor.
        moved.setPosition(
            qBound(0, cursor - int(text.size() - new_text.size()), int(new_text.size())));
        box->setTextCursor(moved);
    }
    current_text = box->toPlainText();
    adjust_height();
}

bool AttributeLineeditStr::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->type_attrib) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            ui->value_attrib->setPlainText(code_title());
            ui->value_attrib->setFocus();
            // setPlainText has cleared the modified flag, so without force the new text would be
            // taken for an unedited one and not stored.
            lineedit_update(true);
        }
        return AttributeEditor::eventFilter(watched, event);
    }
    if (watched == ui->value_attrib && event->type() == QEvent::Resize) {
        // The box wraps its text anew once it has handled its new width.
        const auto *resize = static_cast<QResizeEvent *>(event);
        // The call is queued because a filter sees the event before the box does. Changes of
        // height alone are ignored, as they do not alter the wrapping.
        if (!adjust_height_action && resize->oldSize().width() != resize->size().width())
            QMetaObject::invokeMethod(this, &AttributeLineeditStr::adjust_height,
                                      Qt::QueuedConnection);
    }
    if (watched != ui->value_attrib || !isVisible())
        return AttributeEditor::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (passes_always(key))
            return false;
        // Enter is swallowed, since the value is a single paragraph; the lines of the box come
        // from wrapping.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
        // At exactly the limit a key still reaches the box, and lineedit_changed then brings the
        // text back within it.
        if (max_value && ui->value_attrib->toPlainText().size() > *max_value)
            return true;
    } else if (event->type() == QEvent::FocusOut) {
        lineedit_update();
    }
    return AttributeEditor::eventFilter(watched, event);
}

void AttributeLineeditStr::formatting_show()
{
    formula_close();
    // Passes the box's present text, so edits not yet committed are carried into the formatting
    // window.
    formatting_widget->formatting_show(ui->formatting_bt, code_title(),
                                       ui->value_attrib->toPlainText());
}

void AttributeLineeditStr::formatting_changed(const QString &new_text)
{
    // The box is not blocked here, so lineedit_changed cleans and limits the text before the
    // forced update below reads it.
    ui->value_attrib->setPlainText(new_text);
    lineedit_update(true);
}

// Returns true for an unedited text as well as for a written one. False means that there is no
// cell, the row is hidden, or commit_value wrote nothing, which includes a forced update with the
// stored text.
bool AttributeLineeditStr::lineedit_update(bool force)
{
    if (qs_value == nullptr || !may_commit())
        return false;
    QPlainTextEdit *box = ui->value_attrib;
    // Focus alone is no edit: a stored text with blanks at its ends stays as it is.
    if (!force && !box->document()->isModified())
        return true;
    const QString text = box->toPlainText();
    const QString trimmed = text.trimmed();
    if (trimmed != text) {
        text_set(trimmed);
        // text_set is silent, so the last accepted text is brought up to date by hand.
        current_text = trimmed;
    }
    box->document()->setModified(false);

    const QString number = ui->num_attrib->text();
    QStandardItem *description = number == description_number ? qs_desc : nullptr;
    if (!commit_value(number, qs_value, trimmed, nullptr, QString(), description))
        return false;
    // Sent after a successful commit, for materials whose description cell was written along with
    // the value.
    if (description != nullptr && is_material)
        emit link_desc_changed_signal(code_title(), trimmed);
    return true;
}
