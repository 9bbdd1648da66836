#include "textformule.h"

#include "core/formulafontsize.h"
#include "parentheseshighlighter.h"
#include "widgetautocompletion.h"

#include "foundation/interfacetables.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/formulaselection.h"
#include "host/formulaservices.h"
#include "host/tarvelodatas.h"
#include "host/ui/formulatooltipsmanager.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QWheelEvent>

namespace {

const QString font_height_key = QStringLiteral("font_height");

} // namespace

TextFormule::TextFormule(QWidget *parent)
    : QPlainTextEdit(parent), currentsize(formula_min_size), m_font(QPlainTextEdit::font()),
      m_modifiers([] { return QApplication::keyboardModifiers(); })
{
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { focus_changed(now); });
}

TextFormule::~TextFormule()
{
    // The popup has no parent: it goes with its field.
    delete autocompletion;
}

void TextFormule::chargement(TarveloDatas *tarvelo_datas)
{
    tarvelo = tarvelo_datas;
    delete autocompletion;
    autocompletion = new WidgetAutocompletion(tarvelo, this);
    connect(this, &QPlainTextEdit::textChanged, this, &TextFormule::changement,
            Qt::UniqueConnection);
    connect(this, &QPlainTextEdit::selectionChanged, this, &TextFormule::selection_change,
            Qt::UniqueConnection);
    const auto stored = settings_get(formula_setting_file, font_height_key);
    delete highlighter;
    setsize(formula_font_size(stored ? *stored : nlohmann::ordered_json()));
}

void TextFormule::set_modifiers_reader(ModifiersReader reader)
{
    m_modifiers = std::move(reader);
}

void TextFormule::changement()
{
    formula_format_check();
    if (tarvelo != nullptr && tarvelo->formulas != nullptr)
        formula_tooltips_manager(*tarvelo->formulas, this);
    // Ctrl alone is a paste or an undo: no popup for those.
    if (autocompletion != nullptr && hasFocus() && m_modifiers() != Qt::ControlModifier)
        autocompletion->gestion_widget();
}

void TextFormule::formula_format_check()
{
    if (tarvelo == nullptr || tarvelo->formulas == nullptr)
        return;
    const QString text = toPlainText();
    // An open quoted text is left as typed until it is closed.
    if (text.count(QLatin1Char('"')) % 2 == 1)
        return;
    const QString formatted = tarvelo->formulas->formula_format(text);
    if (formatted != text)
        formula_change_text(formatted);
}

void TextFormule::formula_convert_name_to_number()
{
    if (tarvelo == nullptr || tarvelo->formulas == nullptr || !tarvelo->formula_convert_name)
        return;
    const QString text = toPlainText();
    const QString converted = tarvelo->formulas->formula_replace_all_name(text);
    if (converted != text)
        formula_change_text(converted);
}

void TextFormule::formula_change_text(const QString &new_formula)
{
    const int position = textCursor().position();
    // One undo step with the typing that caused the change.
    QTextCursor whole(document());
    whole.joinPreviousEditBlock();
    whole.select(QTextCursor::Document);
    whole.insertText(new_formula, QTextCharFormat());
    whole.endEditBlock();
    QTextCursor cursor = textCursor();
    cursor.setPosition(qMin(position, int(toPlainText().size())));
    setTextCursor(cursor);
}

void TextFormule::selection_change()
{
    if (tarvelo != nullptr && tarvelo->formulas != nullptr)
        formula_tooltips_manager(*tarvelo->formulas, this);
    formula_parenthesis_select(this);
}

void TextFormule::highlighter_follow()
{
    // The rehighlight must not reach the text-change handlers.
    const QSignalBlocker blocker(this);
    delete highlighter;
    if (tarvelo != nullptr && tarvelo->formula_color)
        highlighter = new ParenthesesHighlighter(document(), currentsize);
}

void TextFormule::change_highlighter_action()
{
    if (autocompletion == nullptr)
        return;
    const QSignalBlocker blocker(this);
    autocompletion->hide();
    highlighter_follow();
}

void TextFormule::setsize(int font_size)
{
    currentsize = formula_font_size(font_size);
    m_font.setPointSize(currentsize);
    setFont(m_font);
    highlighter_follow();
}

void TextFormule::size_step(int size)
{
    setsize(size);
    emit size_change(currentsize);
    settings_save_value(formula_setting_file, font_height_key, currentsize);
}

void TextFormule::zoom_in()
{
    if (currentsize >= formula_max_size)
        return;
    size_step(currentsize + 1);
}

void TextFormule::zoom_out()
{
    if (currentsize <= formula_min_size)
        return;
    size_step(currentsize - 1);
}

void TextFormule::reset_font_size()
{
    size_step(taille_police_menu);
}

void TextFormule::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton)
        reset_font_size();
    QPlainTextEdit::mousePressEvent(event);
}

void TextFormule::wheelEvent(QWheelEvent *event)
{
    QPlainTextEdit::wheelEvent(event);
    if (!hasFocus() || event->modifiers() != Qt::ControlModifier)
        return;
    const int angle = event->angleDelta().y();
    if (angle > 0)
        zoom_in();
    else if (angle < 0)
        zoom_out();
}

bool TextFormule::focus_to_own_popup(const QFocusEvent *event) const
{
    if (autocompletion == nullptr)
        return false;
    if (autocompletion->isVisible())
        return true;
    // A window manager may activate the popup's window after the popup closed again, the user
    // typing on: the field's edit goes on, it is not finished.
    return event->reason() == Qt::ActiveWindowFocusReason &&
           QApplication::activeWindow() == autocompletion;
}

void TextFormule::focusOutEvent(QFocusEvent *event)
{
    if (focus_to_own_popup(event)) {
        // Taken by a popup that closed already: nobody left the field, and the edit ends only
        // where the focus goes next, unless it comes back here.
        m_focus_with_closed_popup = !autocompletion->isVisible();
        QPlainTextEdit::focusOutEvent(event);
        return;
    }
    m_focus_with_closed_popup = false;
    finish_edit();
    QPlainTextEdit::focusOutEvent(event);
}

void TextFormule::focus_changed(QWidget *now)
{
    if (!m_focus_with_closed_popup || now == nullptr || now == autocompletion ||
        (autocompletion != nullptr && autocompletion->isAncestorOf(now)))
        return;
    m_focus_with_closed_popup = false;
    // A click back into the window may give the focus straight to another widget, without
    // handing it to the field first.
    if (now != this)
        finish_edit();
}

void TextFormule::finish_edit()
{
    if (tarvelo != nullptr && tarvelo->formula_convert_name)
        formula_convert_name_to_number();
    emit editingFinished();
}
