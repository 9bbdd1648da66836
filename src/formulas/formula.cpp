/*
 * Runs the shared formula editor: a client field's text is copied into an inner field, checked and
 * translated at each change, and sent back with the cursor position through modif_formule.
 * show_formula sets the state the rest depends on: the target value_widget, the text it came with
 * in formule_originale, and the number. The ways out compare the current text with that original
 * to decide whether to ask. Tool windows and menus feed text in through formula_add_text. A close
 * made by the program is not questioned again in closeEvent, so a method that calls close() must
 * have settled the edit first.
 */
#include "formula.h"

#include "ui_formula.h"

#include "boutonverif.h"
#include "finishing.h"
#include "formulafavorite.h"
#include "formulafavoritemenu.h"
#include "formulalook.h"
#include "formulatool.h"
#include "textformule.h"

#include "foundation/apptext.h"
#include "foundation/icons.h"
#include "foundation/interfacetables.h"
#include "foundation/logger.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/systemtools.h"
#include "foundation/ui/buttonkeys.h"
#include "foundation/ui/dialogmover.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/mycontextmenu.h"
#include "foundation/ui/popupplacement.h"
#include "host/formulaservices.h"
#include "host/tarvelodatas.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTextCursor>

namespace {

// The host's online manual; the version, the language and the article follow.
const QString host_help_site = QStringLiteral("https://help.tarvelo.com");

// The type selector also matches classes derived from QPlainTextEdit, so both sheets apply to the
// TextFormule field; changement() swaps one whole sheet for the other.
const QString valid_field_style = QStringLiteral(
    "QPlainTextEdit { border: 1px solid #8f8f91; border-right: 0px; border-top-left-radius: 5px;"
    " border-bottom-left-radius: 5px; background-color: white; }");
const QString invalid_field_style = QStringLiteral(
    "QPlainTextEdit { border: 2px solid orange; border-right: 0px; border-top-left-radius: 5px;"
    " border-bottom-left-radius: 5px; background-color: white; }");

} // namespace

// m_context is a copy: a hook or pointer set later in the caller's own struct does not reach this
// window.
Formula::Formula(const FormulaContext &context, FormulaFavorite *favorites, QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::Formula>()), m_context(context)
{
    ui->setupUi(this);
    bind_button_keys(this);
    setWindowIcon(get_icon(app_icon));
    // value_widget starts on this hidden field, so modif_formule has a real target even before the
    // first show_formula(); it belongs to no client.
    m_own_field = new QPlainTextEdit(this);
    m_own_field->hide();
    value_widget = m_own_field;

    m_size.read(settings_read(formula_setting_file), QSize(800, 600));

    widget_formula_fav = favorites;
    widget_second_oeuvre = new Finishing(m_context.tarvelo, this);
    connect(widget_second_oeuvre, &Finishing::finishing_formula_add, this,
            &Formula::formula_add_text);
    widget_function = new FormulaTool(m_context.tarvelo, QStringLiteral("function"), this);
    widget_objet = new FormulaTool(m_context.tarvelo, QStringLiteral("object"), this);
    widget_metier = new FormulaTool(m_context.tarvelo, QStringLiteral("trade"), this);
    for (FormulaTool *tool : {widget_function, widget_objet, widget_metier})
        connect(tool, &FormulaTool::add_formula, this, &Formula::formula_add_text);

    // Qt lets a slot take fewer arguments than its signal, so the click and the context-menu
    // request both open the same menu.
    connect(ui->bt_favoris, &QPushButton::clicked, this, &Formula::formule_menu);
    connect(ui->bt_favoris, &QWidget::customContextMenuRequested, this, &Formula::formule_menu);

    ui->valeur_attr->chargement(m_context.tarvelo);
    connect(ui->valeur_attr, &QPlainTextEdit::textChanged, this, &Formula::changement);

    connect(ui->bt_formule_couleur, &QPushButton::clicked, this,
            [this] { formula_change_highlighter(m_context); });
    // Without a look this editor keeps its colouring and zoom to itself.
    if (m_context.look != nullptr) {
        connect(m_context.look, &FormulaLook::formula_color_change_signal, ui->valeur_attr,
                &TextFormule::change_highlighter_action);
        // A zoom made here goes out through formula_size_broadcast and comes back by
        // formula_size_change_signal, which reaches this field, the readable text below it and the
        // other listeners alike.
        connect(ui->valeur_attr, &TextFormule::size_change, this,
                [this](int size) { formula_size_broadcast(m_context, size); });
        connect(m_context.look, &FormulaLook::formula_size_change_signal, ui->valeur_attr,
                &TextFormule::setsize);
        connect(m_context.look, &FormulaLook::formula_size_change_signal, this,
                &Formula::translate_formula_change_size);
    }

    // The hook is tested at each click because calling an empty std::function throws.
    connect(ui->attribute_add, &QPushButton::clicked, this, [this] {
        if (m_context.attribute_show)
            m_context.attribute_show(QStringLiteral("Formula"), this);
    });
    connect(widget_second_oeuvre, &Finishing::attribute_chooser_request, this,
            [this](QWidget *caller) {
                if (m_context.attribute_show)
                    m_context.attribute_show(QStringLiteral("Finishing"), caller);
            });
    connect(ui->function, &QPushButton::clicked, this, &Formula::function_menu);
    connect(ui->operator_bt, &QPushButton::clicked, this, &Formula::operator_menu);
    connect(ui->finishing, &QPushButton::clicked, this, [this] {
        DialogMover::move_window(this, widget_second_oeuvre);
        widget_second_oeuvre->show_finish();
    });
    connect(ui->object, &QPushButton::clicked, this, [this] { tool_open(widget_objet); });
    connect(ui->trade, &QPushButton::clicked, this, [this] { tool_open(widget_metier); });
    connect(ui->help, &QPushButton::clicked, this, &Formula::help_menu);
    connect(ui->help, &QWidget::customContextMenuRequested, this, &Formula::help_menu);
    connect(ui->ok, &QPushButton::clicked, this, &Formula::formula_save);
    connect(ui->quit, &QPushButton::clicked, this, &Formula::formula_quit);

    translate_formula_change_size(taille_police_menu);
    // No textChanged has fired yet, so the style, the readable text and the counter are set by
    // hand for the starting text.
    changement();
}

Formula::~Formula() = default;

// changement() follows retranslateUi because the counter's word and the translated formula are
// built in code, not in the form.
void Formula::retranslate()
{
    ui->retranslateUi(this);
    changement();
    widget_second_oeuvre->language_change();
    for (FormulaTool *tool : {widget_function, widget_objet, widget_metier})
        tool->language_change();
}

void Formula::tool_open(QWidget *tool)
{
    auto *formula_tool = qobject_cast<FormulaTool *>(tool);
    if (formula_tool == nullptr)
        return;
    DialogMover::move_window(this, formula_tool);
    formula_tool->tool_show();
}

// Settles the edit of the previous field, switches target and modality, then loads the new text
// and shows the window. A target that is no QPlainTextEdit, or a missing parent, is logged and
// changes nothing.
void Formula::show_formula(QWidget *target, QWidget *parent_actuel, const QString &number_given,
                           bool bt_favoris)
{
    auto *field = qobject_cast<QPlainTextEdit *>(target);
    if (field == nullptr || parent_actuel == nullptr) {
        logger.print({QStringLiteral("formula"), QStringLiteral("Formula"),
                      QStringLiteral("show_formula"), QStringLiteral("param is wrong")});
        return;
    }
    // The window works for one field at a time: the edit made for the previous one is not
    // dropped without asking.
    if (isVisible() && field != value_widget) {
        // Text and cursor are read before the question, and the save goes to the old value_widget,
        // so this must stay ahead of the assignment below.
        const QString text = ui->valeur_attr->toPlainText();
        const int position = ui->valeur_attr->textCursor().position();
        const EditAnswer answer = edit_question();
        if (answer == EditAnswer::cancel)
            return;
        if (answer == EditAnswer::save)
            emit modif_formule(value_widget, text, position);
    }
    if (m_context.library_close)
        m_context.library_close();
    value_widget = field;
    // A refusal belongs to the field it was given for; kept, it could silence the question for the
    // same text in another field.
    m_declined.clear();

    const Qt::WindowModality modality =
        number_given.isEmpty() ? Qt::ApplicationModal : Qt::WindowModal;
    if (windowModality() != modality) {
        // Qt takes a new modality only on a hidden window.
        if (isVisible())
            hide();
        setWindowModality(modality);
    }

    number = number_given;
    formule_originale = field->toPlainText();
    const int position = field->textCursor().position();
    ui->valeur_attr->setPlainText(formule_originale);
    changement();
    ui->valeur_attr->setFocus();
    QTextCursor cursor = ui->valeur_attr->textCursor();
    // characterCount() includes the final paragraph mark: "abc" counts 4, so the last valid
    // position is 3 and a position of 10 would be brought back to 3.
    cursor.setPosition(qMin(position, ui->valeur_attr->document()->characterCount() - 1));
    ui->valeur_attr->setTextCursor(cursor);

    ui->bt_favoris->setEnabled(bt_favoris);
    DialogMover::move_window(parent_actuel, this);
    m_size.show();
    if (!isActiveWindow())
        raise();
}

// The window stays open and the number comes back whatever the user answers; only a hidden window
// gives an empty string.
QString Formula::formula_selection_changed()
{
    if (!isVisible())
        return QString();
    formula_save_ask(false);
    return number;
}

// The cursor is read first and the window closed before the signal, so clients receive close_event
// ahead of modif_formule. close() sends a non-spontaneous event, hence no second question.
void Formula::formula_save()
{
    const int position = ui->valeur_attr->textCursor().position();
    close();
    emit modif_formule(value_widget, ui->valeur_attr->toPlainText(), position);
}

// Compares with formule_originale alone, so a text refused earlier is asked about again here,
// whereas edit_question() also looks at m_declined.
void Formula::formula_save_ask(bool close_action)
{
    const QString text = ui->valeur_attr->toPlainText();
    if (text == formule_originale) {
        if (close_action)
            close();
        return;
    }
    raise();
    const MessageDialog question(tr("Voulez-vous enregistrer les modifications ?"), QString(),
                                 QMessageBox::Ok | QMessageBox::No, QMessageBox::Ok,
                                 QStringLiteral("Ok"), tr("Non"), QString(), QString(), help_icon);
    if (question.response() != QMessageBox::Ok) {
        // Only an explicit "Non" is remembered; a question closed without an answer leaves
        // m_declined as it was.
        if (question.response() == QMessageBox::No)
            m_declined = text;
        if (close_action)
            close();
        return;
    }
    const int position = ui->valeur_attr->textCursor().position();
    if (close_action)
        close();
    emit modif_formule(value_widget, text, position);
    // The saved text becomes the new reference. With "A" changed to "AB" and kept, the next call
    // finds "AB" on both sides and returns without asking.
    formule_originale = text;
}

// Only reports the answer: saving, closing or staying open is left to the caller.
Formula::EditAnswer Formula::edit_question()
{
    const QString text = ui->valeur_attr->toPlainText();
    if (text == formule_originale || text == m_declined)
        return EditAnswer::unchanged;
    raise();
    const MessageDialog question(tr("Voulez-vous enregistrer les modifications ?"), QString(),
                                 QMessageBox::Ok | QMessageBox::No, QMessageBox::Ok,
                                 QStringLiteral("Ok"), tr("Non"), QString(), QString(), help_icon);
    switch (question.response()) {
    case QMessageBox::Ok:
        return EditAnswer::save;
    case QMessageBox::No:
        return EditAnswer::drop;
    default:
        return EditAnswer::cancel;
    }
}

void Formula::formula_quit()
{
    // The default branch takes both unchanged and drop, which close without emitting anything.
    switch (edit_question()) {
    case EditAnswer::save:
        formula_save();
        break;
    case EditAnswer::cancel:
        break;
    default:
        close();
        break;
    }
}

void Formula::closeEvent(QCloseEvent *event)
{
    // The title-bar button is the user's closing too; the program's own closes have asked.
    const QString text = ui->valeur_attr->toPlainText();
    const int position = ui->valeur_attr->textCursor().position();
    // close() called from code gives a non-spontaneous event, so formula_save() and formula_quit()
    // pass here without a second question.
    const EditAnswer answer = event->spontaneous() ? edit_question() : EditAnswer::unchanged;
    if (answer == EditAnswer::cancel) {
        event->ignore();
        return;
    }
    // The stored group is read again and only completed with the size, so its other settings
    // survive the write.
    nlohmann::ordered_json setting = settings_read(formula_setting_file);
    m_size.write(setting);
    settings_save(formula_setting_file, setting);
    emit close_event();
    event->accept();
    // Reached with save only for a title-bar close; formula_save() emits for itself, so the client
    // gets the text once. Text and cursor were taken before the question.
    if (answer == EditAnswer::save)
        emit modif_formule(value_widget, text, position);
}

void Formula::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        formula_quit();
    // The base class receives Escape too, when formula_quit() may already have hidden the window.
    QWidget::keyPressEvent(event);
}

// Resizes the readable text only; the edited field follows the same signal through its own
// setsize.
void Formula::translate_formula_change_size(int size)
{
    QFont font = ui->formule_convertie->font();
    font.setPointSize(size);
    ui->formule_convertie->setFont(font);
}

// Inserts at the cursor and replaces a selection, if there is one. The focus returns to the field
// because the text comes from a menu or another window.
void Formula::formula_add_text(const QString &text)
{
    ui->valeur_attr->insertPlainText(text);
    ui->valeur_attr->setFocus();
}

void Formula::changement()
{
    const QString text = ui->valeur_attr->toPlainText();
    // isvalid is the result of this call, so the check must run before the style is chosen.
    ui->bt_verif->verification(text, m_context.tarvelo);
    ui->valeur_attr->setStyleSheet(ui->bt_verif->isvalid ? valid_field_style : invalid_field_style);
    const QString readable = m_context.tarvelo != nullptr && m_context.tarvelo->formulas != nullptr
                                 ? m_context.tarvelo->formulas->formula_translating(text, false)
                                 : text;
    // The formula comes back unchanged when it names no attribute: it is no markup then.
    if (readable != text && Qt::mightBeRichText(readable))
        ui->formule_convertie->setHtml(readable);
    else
        ui->formule_convertie->setPlainText(readable);
    // The size is taken from the edited field at each refresh; without a look, no connection made
    // here carries its zoom to the readable text.
    QFont font = ui->formule_convertie->font();
    font.setPointSize(ui->valeur_attr->currentsize);
    ui->formule_convertie->setFont(font);
    ui->nb_char->setText(formula_char_count(text));
}

// Builds one submenu per category. The submenus are children of the local menu and are destroyed
// with it once exec() returns.
void Formula::function_menu()
{
    MyContextMenu menu(tr("Fonctions"));
    menu.add_title(tr("Fonctions"));
    menu.add_action(get_icon(function_icon), tr("Ouvrir l'aide"),
                    [this] { tool_open(widget_function); });
    menu.addSeparator();
    // QHash keeps no order, so this list records the categories as they first appear: entries in
    // A, B, A give the submenus A then B.
    QList<QString> categories;
    QHash<QString, MyContextMenu *> submenus;
    for (const QStringList &entry : FormulaTool::tool_get_function_list()) {
        if (entry.size() != 4)
            continue;
        const QString &category = entry.at(3);
        MyContextMenu *submenu = submenus.value(category);
        if (submenu == nullptr) {
            submenu = new MyContextMenu(category, get_icon(help_icon));
            // setParent() without flags would reset the window flags and the submenu would lose
            // its popup type.
            submenu->setParent(&menu, submenu->windowFlags());
            submenus.insert(category, submenu);
            categories.append(category);
        }
        // Copied by value into the action, since entry is gone by the time the user picks one.
        const QString name = entry.at(0);
        submenu->add_action(
            get_icon(function_icon), name, [this, name] { formula_add_text(name); },
            entry.at(1) + QLatin1Char('\n') + entry.at(2));
    }
    for (const QString &category : qAsConst(categories))
        menu.addMenu(submenus.value(category));
    menu.exec(find_global_point(ui->function));
}

// Caption and inserted text are the same but for "&", whose caption is doubled; the list order is
// the menu order.
QList<QPair<QString, QString>> Formula::operator_entries()
{
    QList<QPair<QString, QString>> entries;
    for (const char *text : {"_IF_(", "_ELSE_(", "_ELSE__IF_(", "|"})
        entries.append({QString::fromLatin1(text), QString::fromLatin1(text)});
    // A single "&" in a caption would be a keyboard mnemonic.
    entries.append({QStringLiteral("&&"), QStringLiteral("&")});
    for (const char *text : {"!", "=", "<", "<=", ">", ">=", "<>"})
        entries.append({QString::fromLatin1(text), QString::fromLatin1(text)});
    return entries;
}

void Formula::operator_menu()
{
    MyContextMenu menu(tr("Opérateur"));
    menu.add_title(tr("Opérateur"));
    for (const auto &entry : operator_entries()) {
        const QString text = entry.second;
        menu.add_action(
            get_icon(help_icon), entry.first, [this, text] { formula_add_text(text); }, text);
    }
    menu.exec(find_global_point(ui->operator_bt));
}

// The article must bring its own leading slash, as none is added after the language code. Without
// tarvelo the version is empty and that folder is just "-0".
QString Formula::help_address(const QString &article) const
{
    const QString version =
        m_context.tarvelo != nullptr ? m_context.tarvelo->version_tarvelo_current : QString();
    return host_help_site + QStringLiteral("/Tarvelo/") + version + QStringLiteral("-0/") +
           app_text.language_code() + article;
}

void Formula::help_menu()
{
    MyContextMenu menu(tr("Aide"));
    menu.add_title(tr("Aide"));
    const QList<QPair<QString, QString>> entries = {
        {tr("Fonctions"), QStringLiteral("/Tarvelo/index.htm#10058_1.htm")},
        {tr("Attribut"), QStringLiteral("/Tarvelo/index.htm#9899.htm")},
        {tr("Portes, Fenêtre"), QStringLiteral("/Tarvelo/index.htm#74158.htm")},
    };
    for (const auto &entry : entries) {
        const QString address = help_address(entry.second);
        menu.add_action(get_icon(help_icon), entry.first, [address] { open_address(address); });
    }
    menu.exec(find_global_point(ui->help));
}

// --- Favourites

void Formula::formule_menu()
{
    // The shared favourites menu knows nothing of this window: it acts through these callbacks,
    // which all lead back to the methods below.
    FavoriteMenuHost host;
    host.button = ui->bt_favoris;
    host.tarvelo = m_context.tarvelo;
    host.manager = widget_formula_fav;
    host.tooltips = true;
    host.list_formulas = true;
    host.formule_ajouter = [this](const QString &text) { formule_ajouter(text); };
    host.afficher_widget_favoris = [this] { afficher_widget_favoris(); };
    host.formule_ajouter_favoris = [this](const QString &family) {
        formule_ajouter_favoris(family);
    };
    formula_favorite_menu_open(host);
}

// Replaces the whole text, unlike formula_add_text(). formule_originale is untouched, so the
// replacement counts as an edit still to be saved.
void Formula::formule_ajouter(const QString &text)
{
    ui->valeur_attr->setPlainText(text);
}

void Formula::afficher_widget_favoris()
{
    if (widget_formula_fav == nullptr)
        return;
    if (ui->valeur_attr->toPlainText() != formule_originale) {
        const MessageDialog question(tr("Voulez-vous enregistrer les modifications ?"), QString(),
                                     QMessageBox::Ok | QMessageBox::No | QMessageBox::Cancel,
                                     QMessageBox::Ok, QStringLiteral("Ok"), tr("Non"), QString(),
                                     tr("Annuler"), save_icon);
        if (question.response() == QMessageBox::Ok) {
            // The favourites window is placed against the editor, so it opens before
            // formula_save() closes it.
            widget_formula_fav->formula_fav_personnaliser(this);
            formula_save();
            return;
        }
        if (question.response() != QMessageBox::No)
            return;
    }
    // Reached when nothing changed or the answer was "Non": the edit is dropped without another
    // question, and the main window serves for the placing.
    close();
    widget_formula_fav->formula_fav_personnaliser(m_context.main_window);
}

void Formula::formule_ajouter_favoris(const QString &family)
{
    // Keeps the text as it stands in the editor, whether or not the client has received it.
    formula_favorite_save(ui->valeur_attr->toPlainText(), family, widget_formula_fav,
                          m_context.main_window);
}
