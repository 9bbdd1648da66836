/*
 * Drives the panel row that edits one formula attribute: bind() puts the value cell's text into
 * the field, and chargement() dresses the row from what bind() left. While the user types,
 * text_changed() only checks the formula; text_finished() checks it and also writes it through
 * commit(). While the formula window is open, widget_formule_visible silences both paths, and
 * retour_widget_formule() brings the window's result back instead. adjust_height_action keeps the
 * height fitting from setting itself off again. The function at the end registers a maker of such
 * rows with the editor factory.
 */
#include "attributeformula.h"

#include "ui_attributeformula.h"

#include "boutonverif.h"
#include "formula.h"
#include "formulafavorite.h"
#include "formulafavoritemenu.h"
#include "formulalook.h"
#include "textformule.h"
#include "widgetautocompletion.h"

#include "attributes/attributeeditorfactory.h"
#include "attributes/attributesdetailloader.h"
#include "attributes/editorrequest.h"
#include "attributes/panelcontext.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/ui/looks.h"
#include "tree/catalogrows.h"

#include <QListWidgetItem>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStandardItem>
#include <QTextBlock>

namespace {

const QString valid_style = QStringLiteral(
    "QPlainTextEdit { border: 1px solid #8f8f91; border-right: 0px; border-top-left-radius: 5px;"
    " border-bottom-left-radius: 5px; background-color: white; }");
const QString invalid_style = QStringLiteral(
    "QPlainTextEdit { border: 2px solid orange; border-right: 0px; border-top-left-radius: 5px;"
    " border-bottom-left-radius: 5px; background-color: white; }");
// The grey field of user attributes. When their formula fails the check, check_formula() applies
// invalid_style instead, so the orange border wins over the grey.
const QString user_style = QStringLiteral(
    "QPlainTextEdit { border: 1px solid #8f8f91; border-right: 0px; border-top-left-radius: 5px;"
    " border-bottom-left-radius: 5px; background-color: #f0f0f0; }");

// The floor of the field's height in adjust_height(): a short formula gets this height, however
// few its lines.
constexpr int min_field_height = 100;
// Added to the field's height to make the height of the row's list item.
constexpr int row_margins = 14;

// Both bounds are excluded: 2000 and 11999 pass, 1999 and 12000 do not. Text that is no whole
// number, empty text included, leaves ok false and counts as an ordinary attribute.
bool is_user_number(const QString &number)
{
    bool ok = false;
    const int value = number.toInt(&ok);
    return ok && value > 1999 && value < 12000;
}

// Packs loose arguments into a request for the second constructor. Fields not set here, such as
// the state of the error search, keep the defaults of EditorRequest.
EditorRequest formula_request(QStandardItem *value, const AttributeDatasPtr &attribute_obj,
                              QListWidgetItem *listwidgetitem)
{
    EditorRequest request;
    request.kind = EditorKind::formula;
    request.value = value;
    request.definition = attribute_obj;
    request.list_item = listwidgetitem;
    return request;
}

} // namespace

AttributeFormula::AttributeFormula(const FormulaContext &context, Formula *editor,
                                   FormulaFavorite *favorites, const EditorRequest &request,
                                   const PanelContext &panel, QWidget *parent)
    : AttributeEditor(parent), ui(std::make_unique<Ui::AttributeFormula>()), m_context(context)
{
    ui->setupUi(this);
    for (QWidget *button :
         std::initializer_list<QWidget *>{ui->formula_editor_bt, ui->formula_favorite_bt,
                                          ui->formula_verification_bt, ui->formula_color_bt})
        set_appearance_button(button);
    widget_creation_formule = editor;
    widget_formula_fav = favorites;
    if (editor != nullptr) {
        // The editor window is shared, so its signals reach the rows connected to it, not just the
        // one that opened it. retour_widget_formule() therefore compares the field it is given
        // with its own before it acts.
        connect(editor, &Formula::modif_formule, this, &AttributeFormula::retour_widget_formule);
        connect(editor, &Formula::close_event, this, &AttributeFormula::fermeture_formule);
    }
    ui->value_attrib->chargement(m_context.tarvelo);
    connect(ui->formula_color_bt, &QPushButton::clicked, this,
            [this] { formula_change_highlighter(m_context); });
    if (m_context.look != nullptr) {
        connect(m_context.look, &FormulaLook::formula_color_change_signal, ui->value_attrib,
                &TextFormule::change_highlighter_action);
        connect(m_context.look, &FormulaLook::formula_size_change_signal, ui->value_attrib,
                &TextFormule::setsize);
        connect(ui->value_attrib, &TextFormule::size_change, this,
                [this](int size) { formula_size_broadcast(m_context, size); });
    }
    connect(ui->formula_favorite_bt, &QPushButton::clicked, this, &AttributeFormula::formule_menu);
    connect(ui->formula_favorite_bt, &QWidget::customContextMenuRequested, this,
            &AttributeFormula::formule_menu);
    // Another font size changes the line height, so the row must be fitted again even though its
    // text is the same.
    connect(ui->value_attrib, &TextFormule::size_change, this, &AttributeFormula::adjust_height);
    take_form();
    // Bound before textChanged is connected: filling the field does not reach text_changed()
    // through the connection, and bind() calls it once itself.
    bind(request, panel);
    connect(ui->value_attrib, &QPlainTextEdit::textChanged, this, &AttributeFormula::text_changed);
    connect(ui->value_attrib, &TextFormule::editingFinished, this,
            &AttributeFormula::text_finished);
    connect(ui->formula_editor_bt, &QPushButton::clicked, this,
            &AttributeFormula::ouvrir_createur_formule);
    ui->value_attrib->installEventFilter(this);
}

bool AttributeFormula::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->value_attrib && event->type() == QEvent::Resize) {
        // The field wraps its text anew once it has handled its new width.
        const auto *resize = static_cast<QResizeEvent *>(event);
        // Only a new width can change the wrapping. Changes of height alone mostly come from
        // adjust_height() itself and are left out. The call is queued because the filter sees the
        // event before the field does: counted right here, the lines would still be those of the
        // old width.
        if (!adjust_height_action && resize->oldSize().width() != resize->size().width())
            QMetaObject::invokeMethod(this, &AttributeFormula::adjust_height, Qt::QueuedConnection);
    }
    return AttributeEditor::eventFilter(watched, event);
}

AttributeFormula::AttributeFormula(const FormulaContext &context, Formula *editor,
                                   FormulaFavorite *favorites, QStandardItem *value,
                                   const AttributeDatasPtr &attribute_obj,
                                   QListWidgetItem *listwidgetitem, QWidget *parent)
    : AttributeFormula(context, editor, favorites,
                       formula_request(value, attribute_obj, listwidgetitem), PanelContext(),
                       parent)
{
}

AttributeFormula::~AttributeFormula() = default;

// Points the row at another value cell, for a new row as for a reused one. The flags are cleared
// first because text_changed() returns at once while widget_formule_visible is set, which would
// leave the new text unchecked. Nothing is written to the cell here, since text_changed() checks
// without updating. user_attribute stays false until chargement() has looked at the number.
bool AttributeFormula::bind(const EditorRequest &request, const PanelContext &)
{
    const FormReset reset(this);
    qs_value = request.value;
    user_attribute = false;
    search_error_active = false;
    widget_formule_visible = false;
    adjust_height_action = false;
    m_search_error_at_load = request.search_error_active;
    if (const AttributeDatasPtr &attribute_obj = request.definition) {
        definition_show(ui->num_attrib, ui->name_attrib, attribute_obj.get());
        attrib_option = attribute_obj->option;
    } else {
        attrib_option = QStringLiteral("Texte");
    }
    set_list_item(request.list_item);
    // A request without a value cell shows an empty field; commit() later returns without writing
    // for such a row.
    ui->value_attrib->setPlainText(qs_value != nullptr ? qs_value->text() : QString());
    // The field's own check of a new text, which a silent field does not run by itself.
    if (ui->value_attrib->signalsBlocked())
        ui->value_attrib->changement();
    text_changed();
    return true;
}

// The flag alone does not tell whether the row is free: the shared editor may still hold this
// field as its target, and an open completion popup belongs to the text being typed. Either one
// keeps the row from being bound to another cell.
bool AttributeFormula::may_reuse() const
{
    const bool targeted = widget_creation_formule != nullptr &&
                          widget_creation_formule->value_widget == ui->value_attrib;
    const WidgetAutocompletion *popup = ui->value_attrib->autocompletion;
    return !widget_formule_visible && !targeted && (popup == nullptr || !popup->isVisible()) &&
           AttributeEditor::may_reuse();
}

QString AttributeFormula::number() const
{
    return ui->num_attrib->text();
}

// Needs bind() to have run, as it reads the number label and attrib_option. For a user attribute
// it overrides the style and tooltip that the check in bind() left, and sets user_attribute, on
// which set_buttons_enable(), check_formula() and the favourites menu depend.
void AttributeFormula::chargement(bool search_error)
{
    search_error_active = search_error;
    set_appearance_number(ui->num_attrib);
    set_appearence_type(ui->type_attrib, attrib_option);
    if (is_user_number(number())) {
        ui->value_attrib->setReadOnly(true);
        ui->value_attrib->setStyleSheet(user_style);
        ui->formula_editor_bt->setEnabled(false);
        // BoutonVerif compares its tooltip with this very text to choose the message of a click.
        ui->formula_verification_bt->setToolTip(BoutonVerif::user_formula_text());
        user_attribute = true;
    }
    count_nb_chars();
    adjust_height();
}

QList<QWidget *> AttributeFormula::watched_controls() const
{
    return {ui->value_attrib->viewport(), ui->formula_editor_bt, ui->formula_favorite_bt,
            ui->formula_verification_bt, ui->formula_color_bt};
}

bool AttributeFormula::reopen_formula_editor()
{
    if (widget_creation_formule == nullptr)
        return false;
    ouvrir_createur_formule();
    return true;
}

void AttributeFormula::text_changed()
{
    if (widget_formule_visible)
        return;
    check_formula(false);
}

// A row that is not visible is skipped as well, so a late end of editing neither checks nor
// writes.
void AttributeFormula::text_finished()
{
    if (widget_formule_visible || !isVisible())
        return;
    check_formula(true);
}

// Checks the field's text and shows the result; with `update` it also writes the formula and its
// error message into the cell. The field's signals are blocked meanwhile, so nothing done here
// comes back as text_changed() or text_finished(). The row's own signals are not blocked and still
// reach their receivers.
void AttributeFormula::check_formula(bool update)
{
    if (widget_formule_visible)
        return;
    {
        const QSignalBlocker blocker(ui->value_attrib);
        ui->formula_verification_bt->verification(ui->value_attrib->toPlainText(),
                                                  m_context.tarvelo);
        if (user_attribute && !ui->formula_verification_bt->isvalid)
            ui->value_attrib->setStyleSheet(invalid_style);
        else
            ui->value_attrib->setStyleSheet(user_attribute                         ? user_style
                                            : ui->formula_verification_bt->isvalid ? valid_style
                                                                                   : invalid_style);
        // Read before mise_a_jour() overwrites the cell. With "1+" in the cell and "1+2" in the
        // field, formula_corrected carries "1+" and "1+2"; read later, both would be "1+2". The
        // guid is taken here too, as a copy that does not depend on the cell afterwards.
        const QString before = qs_value != nullptr ? qs_value->text() : QString();
        const QString after = ui->value_attrib->toPlainText();
        const QString guid = qs_value != nullptr ? qs_value->data(guid_role).toString() : QString();
        if (update)
            mise_a_jour();
        const QString tooltip = ui->formula_verification_bt->toolTip();
        // The tooltip doubles as the error message, and the text of a valid formula becomes an
        // empty one.
        const QString message = tooltip == BoutonVerif::valid_text() ? QString() : tooltip;
        // Stored only when it differs. A cell that never had a message reads as empty, so a valid
        // formula leaves it untouched.
        if (update && qs_value != nullptr && qs_value->data(formule_ok_role).toString() != message)
            qs_value->setData(message, formule_ok_role);
        // During an error search, a formula that is now valid is announced, but only once it is
        // written: while the user types, just the completion popup is hidden.
        if (message.isEmpty() && search_error_active) {
            if (update) {
                emit formula_corrected(number(), before, after, guid);
                emit formula_changed();
            }
            if (ui->value_attrib->autocompletion != nullptr)
                ui->value_attrib->autocompletion->hide();
        }
        count_nb_chars();
    }
    // Outside the block, once the field's signals are restored.
    adjust_height();
}

// Writes the field's text into the cell through commit_value(). True also means there was nothing
// to do: no cell, a hidden row, an unchanged text or, without `while_editor_open`, an open formula
// window. The comparison with the cell's text keeps an unchanged formula from being recorded as a
// change.
bool AttributeFormula::commit(bool while_editor_open)
{
    if ((!while_editor_open && widget_formule_visible) || !isVisible() || qs_value == nullptr)
        return true;
    const QString text = ui->value_attrib->toPlainText();
    if (text == qs_value->text())
        return true;
    return commit_value(number(), qs_value, text);
}

bool AttributeFormula::mise_a_jour()
{
    return commit(false);
}

void AttributeFormula::count_nb_chars()
{
    ui->nb_char->setText(formula_char_count(ui->value_attrib->toPlainText()));
}

// Fits field, character count and list item to the wrapped text. With a line spacing of 15, three
// lines need 3 * 15 + 9 = 54 and get the minimum of 100; ten lines are cut to seven, which gives
// 114 and a list item 128 high. The flag is set for the whole run because setFixedHeight() can
// resize the row, and resizeEvent() would otherwise start the fitting again.
void AttributeFormula::adjust_height()
{
    adjust_height_action = true;
    QPlainTextEdit *field = ui->value_attrib;
    const int line_height = QFontMetrics(field->document()->defaultFont()).lineSpacing();
    int lines = wrapped_lines(field);
    if (lines <= max_row) {
        if (field->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
            field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // With its bar gone the field must show its first line, not the place it was scrolled
            // to.
            field->verticalScrollBar()->setValue(0);
        }
    } else {
        lines = max_row;
        field->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    const int height = qMax(min_field_height, lines * line_height + 9);
    field->setFixedHeight(height);
    // The count takes the height the two buttons leave, never less than zero.
    ui->nb_char->setFixedHeight(
        qMax(0, height - ui->formula_editor_bt->height() - ui->formula_verification_bt->height()));
    // The width the row asks for, not the width the list gave it: once the list's vertical
    // scroll bar takes its room, a row as wide as before would need a horizontal one.
    if (QListWidgetItem *item = list_item()) {
        // An item without a size hint yet reports -1, and the row's minimum width stands in for
        // it.
        const int asked = item->sizeHint().width();
        item->setSizeHint(
            QSize(asked >= 0 ? asked : minimumSizeHint().width(), height + row_margins));
    }
    adjust_height_action = false;
}

void AttributeFormula::adjust_width()
{
    // Down to the width the layout prefers: the list then lays the row out again at its own
    // width, narrower included, and the resize refits the height.
    if (isVisible())
        resize(sizeHint().width(), height());
}

void AttributeFormula::resizeEvent(QResizeEvent *event)
{
    AttributeEditor::resizeEvent(event);
    if (isVisible() && !adjust_height_action)
        adjust_height();
}

// Closes what may be open first, even when there is no editor to show. The order matters: a
// close_event of the shared editor runs fermeture_formule(), which would enable the controls and
// clear the flag again if it came after them.
void AttributeFormula::ouvrir_createur_formule()
{
    if (m_context.formula_widget_close)
        m_context.formula_widget_close();
    if (widget_creation_formule == nullptr)
        return;
    set_buttons_enable(false);
    QWidget *parent = m_context.main_window != nullptr ? m_context.main_window : window();
    widget_creation_formule->show_formula(ui->value_attrib, parent, number(), true);
    widget_formule_visible = true;
}

// Ends the formula window's hold on the row. It writes nothing: a formula to keep has come through
// retour_widget_formule().
void AttributeFormula::fermeture_formule()
{
    if (ui->value_attrib->autocompletion != nullptr)
        ui->value_attrib->autocompletion->hide();
    widget_formule_visible = false;
    set_buttons_enable(true);
}

void AttributeFormula::retour_widget_formule(QPlainTextEdit *value_widget, const QString &formule,
                                             int position_cursor)
{
    if (value_widget != ui->value_attrib)
        return;
    ui->value_attrib->setPlainText(formule);
    // The window may still count as open here, in which case mise_a_jour() would skip the write;
    // hence commit(true).
    commit(true);
    ui->value_attrib->setFocus();
    QTextCursor cursor = ui->value_attrib->textCursor();
    // Kept within the formula: position 9 in a formula of 5 characters becomes 5.
    cursor.setPosition(qBound(0, position_cursor, formule.size()));
    ui->value_attrib->setTextCursor(cursor);
    set_buttons_enable(true);
}

void AttributeFormula::set_buttons_enable(bool enable)
{
    ui->value_attrib->setEnabled(enable);
    // Enabling the row again must not open the editor to a user attribute, whose formula is
    // read-only.
    ui->formula_editor_bt->setEnabled(enable && !user_attribute);
    ui->formula_verification_bt->setEnabled(enable);
    ui->formula_color_bt->setEnabled(enable);
    ui->formula_favorite_bt->setEnabled(enable);
}

// --- Favourites

void AttributeFormula::formule_menu()
{
    if (m_context.formula_widget_close)
        m_context.formula_widget_close();
    FavoriteMenuHost host;
    host.button = ui->formula_favorite_bt;
    host.tarvelo = m_context.tarvelo;
    host.manager = widget_formula_fav;
    host.tooltips = false;
    // The formula of a user attribute may not be replaced, so its menu is asked not to list any.
    host.list_formulas = !user_attribute;
    host.formule_ajouter = [this](const QString &text) { formule_ajouter(text); };
    host.afficher_widget_favoris = [this] { afficher_widget_favoris(); };
    host.formule_ajouter_favoris = [this](const QString &family) {
        formule_ajouter_favoris(family);
    };
    formula_favorite_menu_open(host);
}

// Replaces the whole formula, not just the selection, and writes it at once without waiting for
// the end of editing. The check runs through text_changed() as the text is set.
void AttributeFormula::formule_ajouter(const QString &text)
{
    ui->value_attrib->setPlainText(text);
    mise_a_jour();
}

void AttributeFormula::afficher_widget_favoris()
{
    if (widget_formula_fav != nullptr)
        widget_formula_fav->formula_fav_personnaliser(m_context.main_window);
}

// Takes the text shown in the field, which may not be written to the cell yet.
void AttributeFormula::formule_ajouter_favoris(const QString &family)
{
    formula_favorite_save(ui->value_attrib->toPlainText(), family, widget_formula_fav,
                          m_context.main_window);
}

// The maker keeps a copy of the context but bare pointers to the editor and the favourites, so
// both must outlive the factory's use of it. Each connection has the row as its receiver and ends
// with it.
void attribute_formula_register(AttributeEditorFactory &factory, const FormulaContext &context,
                                Formula *editor, FormulaFavorite *favorites)
{
    factory.register_editor(
        EditorKind::formula,
        [context, editor, favorites](const EditorRequest &request,
                                     const PanelContext &panel) -> AttributeEditor * {
            auto *row = new AttributeFormula(context, editor, favorites, request, panel);
            if (panel.loader != nullptr)
                QObject::connect(panel.loader, &AttributesDetailLoader::width_changed, row,
                                 &AttributeFormula::adjust_width);
            // Both may select another element, which rebuilds the panel meanwhile.
            if (context.formula_correct)
                QObject::connect(row, &AttributeFormula::formula_corrected, row,
                                 [row, correct = context.formula_correct](
                                     const QString &number, const QString &before,
                                     const QString &after, const QString &guid) {
                                     // Held until the call returns, so that it covers whatever the
                                     // handler does to the panel.
                                     const AttributesDetailLoader::Acting acting(row->loader());
                                     correct(number, before, after, guid);
                                 });
            if (context.select_first_formula_error)
                QObject::connect(row, &AttributeFormula::formula_changed, row,
                                 [row, select = context.select_first_formula_error] {
                                     const AttributesDetailLoader::Acting acting(row->loader());
                                     select();
                                 });
            return row;
        },
        AttributeEditorFactory::Reuse::bind);
}
