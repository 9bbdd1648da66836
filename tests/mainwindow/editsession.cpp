/*
 * Drives one real main window as a user would, with synthetic mouse and key events, and compares
 * what the window shows with what its catalog model and its file hold. Dialogs are answered by
 * responders installed before the window is built; they record each question and ask a callback,
 * or fall back on a fixed answer. Actions on the tree and the panel first make the window active,
 * since focus and layout depend on it. The comparisons return texts of the differences they find,
 * empty when there are none. One window serves many catalogs in turn, reset each time a catalog is
 * opened.
 */
#include "editsession.h"

#include "mainwindow/actionbar.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"

#include "document/catalogload.h"
#include "document/ui/catalogdatas.h"
#include "foundation/attributedefault.h"
#include "foundation/attributetables.h"
#include "foundation/databasekinds.h"
#include "foundation/elementkinds.h"
#include "foundation/itemroles.h"
#include "foundation/ui/messagechildren.h"
#include "foundation/ui/messagedialog.h"
#include "foundation/ui/messageexisting.h"
#include "foundation/ui/messagelocation.h"
#include "foundation/ui/mycontextmenu.h"
#include "host/tarvelodatas.h"
#include "library/library.h"
#include "library/libraryrowsview.h"
#include "library/librarytab.h"
#include "library/librarytabmanage.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/catalogrows.h"
#include "tree/view/hierarchy.h"
#include "tree/view/hierarchydrop.h"
#include "tree/view/widgethistory.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSplashScreen>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

namespace {

// Both ends of the marker node's name are this run of hyphens; the text between them may vary.
const QString marker_hyphens = QStringLiteral("-------------------");

// Walks depth first, so a parent precedes its children and siblings keep their row order. The
// pointers are borrowed from the model: take the list anew after a change that may remove rows.
void collect(const QStandardItem *parent, QList<QStandardItem *> *elements)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem *cell = parent->child(row, col_cat_value);
        // A row that is no element is left out together with whatever lies under it.
        if (!CatalogItem::is_element(cell))
            continue;
        elements->append(cell);
        collect(cell, elements);
    }
}

// The rows the tree shows under `shown` against the elements the catalog holds under `held`,
// level by level, by name.
void compare_shown_rows(const QAbstractItemModel *view_model, const QModelIndex &shown,
                        const QStandardItem *held, const QString &path, QStringList *wrong)
{
    // The tree shows an element's rows from its first element row on: its attribute rows lead.
    QList<const QStandardItem *> elements;
    for (int row = 0; row < held->rowCount(); ++row) {
        const QStandardItem *cell = held->child(row, col_cat_value);
        if (CatalogItem::is_element(cell))
            elements.append(cell);
        else if (!elements.isEmpty())
            wrong->append(QStringLiteral("under '%1' the row %2 follows an element row without "
                                         "being one")
                              .arg(path)
                              .arg(row));
    }
    QStringList shown_names;
    for (int row = 0; row < view_model->rowCount(shown); ++row)
        shown_names.append(view_model->index(row, col_cat_value, shown).data().toString());
    QStringList held_names;
    for (const QStandardItem *element : qAsConst(elements))
        held_names.append(element->text());
    // Whole lists are compared, so a missing row, an extra one and a wrong order all show up here.
    if (shown_names != held_names) {
        wrong->append(QStringLiteral("under '%1' the tree shows [%2], the catalog holds [%3]")
                          .arg(path, shown_names.join(QStringLiteral(", ")),
                               held_names.join(QStringLiteral(", "))));
        // Below lists that differ the positions no longer pair up, and deeper levels would only
        // report consequences.
        return;
    }
    // The lists are equal here, so row n of the view is the n-th element, whatever attribute rows
    // lead in the catalog: with two of them, view row 0 stands for catalog row 2.
    for (int row = 0; row < elements.size(); ++row)
        compare_shown_rows(view_model, view_model->index(row, col_cat_value, shown),
                           elements.at(row), path + QLatin1Char('/') + held_names.at(row), wrong);
}

// The rows of open parents under `parent` that the view has not laid out: a view that missed a
// change of its model shows them nowhere, and a click meant for them lands elsewhere.
void compare_laid_out_rows(const QTreeView *view, const QModelIndex &parent, QStringList *wrong)
{
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, col_cat_value, parent);
        // A hidden row gets no rectangle either, and nothing under it is shown.
        if (view->isRowHidden(row, parent))
            continue;
        // A row that is merely scrolled out of sight still has a valid rectangle, outside the
        // viewport, so it is not reported.
        if (!view->visualRect(index).isValid())
            wrong->append(QStringLiteral("the open row '%1' has no place in the tree view")
                              .arg(index.data().toString()));
        // The children of a closed row rightly have no place in the view, so only open rows are
        // followed down.
        if (view->isExpanded(index))
            compare_laid_out_rows(view, index, wrong);
    }
}

// The positions a model keeps for its views that no longer lead to their rows from the root:
// Qt moves or drops them wrongly at the model's next change.
class KeptPositions : public QAbstractItemModel
{
public:
    static QModelIndexList of(const QAbstractItemModel *model)
    {
        using List = QModelIndexList (QAbstractItemModel::*)() const;
        // persistentIndexList is protected in the base. Naming it through the derived class is
        // allowed, and the member pointer taken this way belongs to the base, so it can be called
        // on a model of another class. No KeptPositions object is needed; the class stays
        // abstract.
        return (model->*static_cast<List>(&KeptPositions::persistentIndexList))();
    }
};

void compare_kept_positions(const QAbstractItemModel *model, QStringList *wrong)
{
    // Each kept index is climbed to the root, and at each level the model must give back the very
    // same index for that row and column. For row 2 under a top row 0, both the index of row 2
    // under its parent and that of row 0 under the root must match, so a lost ancestor is found as
    // well as a lost row.
    for (const QModelIndex &kept : KeptPositions::of(model)) {
        for (QModelIndex up = kept; up.isValid(); up = up.parent()) {
            if (model->index(up.row(), up.column(), up.parent()) != up) {
                // The report gives the kept position itself, whichever ancestor broke the chain,
                // and gives it once.
                wrong->append(QStringLiteral("the view keeps a position (%1, %2) of a row that "
                                             "left the tree")
                                  .arg(kept.row())
                                  .arg(kept.column()));
                break;
            }
        }
    }
}

// The second cell of an attribute row is the index of its value in a choice list; the file
// keeps it only for the lists whose values are chosen by number, the other lists find it again
// from the value.
bool index_kept(const TarveloDatas *tarvelo, const QStandardItem *number)
{
    const AttributeDatasPtr definition = tarvelo != nullptr && number != nullptr
                                             ? tarvelo->attributes_dict.value(number->text())
                                             : AttributeDatasPtr();
    // Without a definition (no tables, no number cell or an unknown number) the index counts as
    // kept and is compared as it stands. Otherwise only an option that contains ComboBox and is
    // not the one chosen by number gives false.
    return definition == nullptr || definition->option == code_attr_combo_int ||
           !definition->option.contains(QLatin1String("ComboBox"));
}

// The live tree and the file read back both go through this function, so they can be compared as
// texts. A difference that a save rightly makes must therefore be masked here, for both sides
// alike. Each row gives one line, indented by two spaces per level: a row at depth 2 starts with
// four spaces, then its kind and its cells between bars.
void write_rows(const TarveloDatas *tarvelo, const QStandardItem *parent, int depth, QString *text)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < col_cat_count; ++column) {
            const QStandardItem *cell = parent->child(row, column);
            // A missing cell is written differently from an empty one, so that the two do not pass
            // for equal.
            cells.append(cell != nullptr ? cell->text() : QStringLiteral("(none)"));
        }
        const QStandardItem *value = parent->child(row, col_cat_value);
        if (CatalogItem::is_kind(value, ItemKind::attribute) &&
            !index_kept(tarvelo, parent->child(row, col_cat_number)))
            cells[col_cat_index] = QStringLiteral("(list)");
        // A link shows its material's description, which the file does not hold: the reader
        // looks it up again.
        if (CatalogItem::is_kind(value, ItemKind::link))
            cells[col_cat_desc] = QStringLiteral("(looked up)");
        const QString kind = value != nullptr ? value->data(type_role).toString() : QString();
        text->append(QString(depth * 2, QLatin1Char(' ')) + kind + QStringLiteral(" | ") +
                     cells.join(QStringLiteral(" | ")) + QLatin1Char('\n'));
        // Child rows are looked for under the value cell alone.
        if (value != nullptr)
            write_rows(tarvelo, value, depth + 1, text);
    }
}

// Reads an editor as the text the catalog would hold. A tick becomes 1 or 0, and an editable combo
// box gives the text being typed, which need not be one of its entries. Null or another sort of
// widget gives an empty text.
QString field_text(const QWidget *field)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(field))
        return line->text();
    if (const auto *box = qobject_cast<const QPlainTextEdit *>(field))
        return box->toPlainText();
    if (const auto *combo = qobject_cast<const QComboBox *>(field))
        return combo->lineEdit() != nullptr ? combo->lineEdit()->text() : combo->currentText();
    if (const auto *check = qobject_cast<const QCheckBox *>(field))
        return check->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return QString();
}

// Where a click gives a field the focus.
QWidget *click_target(QWidget *field)
{
    if (auto *combo = qobject_cast<QComboBox *>(field))
        return combo->lineEdit() != nullptr ? combo->lineEdit() : field;
    // A scroll area handles its mouse events on the viewport, so the click has to go there and not
    // to the frame.
    if (auto *box = qobject_cast<QPlainTextEdit *>(field))
        return box->viewport();
    return field;
}

// Windows shows the busy window of an open or a save (a splash screen) without activating it, so
// the field the user types in keeps the focus through a save. The offscreen platform activates
// every window it shows: the field would lose the focus, and commit, before the catalog is
// written. This filter keeps that loss from reaching the main window's fields while a splash
// screen is up, as on Windows.
class ActivationKeeper : public QObject
{
public:
    explicit ActivationKeeper(QWidget *window) : m_window(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only a focus lost through window activation is held back; a focus that moves on by a
        // click or by Tab passes untouched.
        if (event->type() != QEvent::FocusOut ||
            static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        // Installed on the application, the filter sees the events of every object; widgets of
        // dialogs and popups belong to another window and are left alone.
        if (widget == nullptr || widget->window() != m_window)
            return false;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            // Returning true swallows the event, so the field never learns of the loss. With no
            // visible splash screen the loss is delivered as usual.
            if (qobject_cast<QSplashScreen *>(top) != nullptr && top->isVisible())
                return true;
        }
        return false;
    }

private:
    // Compared by address only; the session removes the filter before it destroys the window.
    QWidget *m_window;
};

} // namespace

// Two catalogs that differ only in the text of their marker lines give equal bytes here, and a
// catalog without a marker comes back unchanged.
QByteArray without_marker(const QByteArray &catalog)
{
    QList<QByteArray> lines = catalog.split('\n');
    // Going from the last line to the first keeps the indexes still to be visited valid after a
    // removal.
    for (int i = lines.size() - 1; i >= 0; --i) {
        // The decoded and trimmed copy serves the test alone, so the lines that stay keep their
        // exact bytes, with their indentation.
        const QString line = QString::fromUtf8(lines.at(i)).trimmed();
        if (line.startsWith(QStringLiteral("<Node name=\"") + marker_hyphens) &&
            line.endsWith(marker_hyphens + QStringLiteral("\"/>")))
            lines.removeAt(i);
    }
    return lines.join('\n');
}

// The order matters: the file must exist before the window is given its path, and the responders
// must be in place before the window is built, so that a question asked during the load finds its
// answer. The activation filter needs the window and therefore follows it.
EditSession::EditSession(const QByteArray &catalog_xml)
{
    m_environment.install_sample();
    m_environment.load_main_datas();
    m_catalog_path =
        m_environment.write_file(QStringLiteral("Catalogues/Cloisons.xml"), catalog_xml);
    install_answers();
    m_window = std::make_unique<Mainwindow>(false, true, m_catalog_path);
    // A row that opens slides into place, and the view takes no click while it slides: the
    // runs do not wait for it.
    m_window->ui->hierarchy->setAnimated(false);
    m_activation_keeper = std::make_unique<ActivationKeeper>(m_window.get());
    qApp->installEventFilter(m_activation_keeper.get());
    m_active = activate();
}

// Takes the running window to a fresh catalog without building another one. Leftover windows, the
// folders beside the catalog, the clipboards and the recorded questions are cleared, so a run does
// not inherit them from the one before; the answer callback stays as it was set.
void EditSession::open(const QByteArray &catalog_xml)
{
    // A popup or dialog left open would compete for the activation that the clicks and keys need.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != m_window.get() && window->isVisible())
            window->close();
    }
    const QString folder = QFileInfo(m_catalog_path).absolutePath();
    // Both folders lie beside the catalog file and would outlast it, since only the file itself is
    // written anew.
    QDir(folder + QStringLiteral("/QLY_settings")).removeRecursively();
    QDir(folder + QStringLiteral("/Backup")).removeRecursively();
    m_environment.write_file(QStringLiteral("Catalogues/Cloisons.xml"), catalog_xml);
    CatalogDatas *catalog = document();
    for (const QString &kind :
         {folder_code, material_code, component_code, link_code, attribute_code})
        catalog->clipboards().get_clipboard(kind, true);
    catalog->clipboards().clipboard_current.clear();
    m_window->boutons_hierarchie_coller();
    // Cleared before the load starts, so that questions asked by the load itself stay in the list.
    m_questions.clear();
    catalog->catalog_load_start(m_catalog_path);
    // Keys are sent to the widget that has the focus, so each run starts with the tree holding it,
    // whichever field had it last.
    m_window->ui->hierarchy->setFocus();
    m_active = activate();
}

bool EditSession::activate()
{
    // The busy window of a save and the popups take the activation away for a moment (the
    // offscreen platform activates every window it shows, a moment later).
    QCoreApplication::processEvents();
    // Asked only after the pending events are handled: before that, the answer could be out of
    // date in either direction.
    if (QApplication::activeWindow() == m_window.get())
        return true;
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    // False means that the window was still not active when the wait ran out. The click and key
    // methods do not look at this result and go on.
    return QTest::qWaitForWindowActive(m_window.get());
}

// The filter goes first, as it refers to the window. The window goes before the responders, so
// that a question asked while it closes is still answered. The responders capture this session and
// belong to the dialog classes: left set, they would call into a destroyed object.
EditSession::~EditSession()
{
    qApp->removeEventFilter(m_activation_keeper.get());
    m_window.reset();
    MessageDialog::set_responder(nullptr);
    MessageLocation::set_responder(nullptr);
    MessageChildren::set_responder(nullptr);
    MessageExisting::set_responder(nullptr);
}

namespace {

// The namesake question's buttons, each with the answer codes of the user's choices it gives.
const struct
{
    // The plain code and its All form lead to the same button and differ only in the box: Yes and
    // YesAll both click "update", the second with "for all" ticked.
    QMessageBox::StandardButton answer;
    EditSession::NamesakeChoice choice;
    // The object name under which the button is found in the dialog.
    const char *button;
} namesake_buttons[] = {
    {QMessageBox::Yes, {EditSession::NamesakeChoice::Act::update, false}, "update"},
    {QMessageBox::YesAll, {EditSession::NamesakeChoice::Act::update, true}, "update"},
    {QMessageBox::Save, {EditSession::NamesakeChoice::Act::replace, false}, "replace"},
    {QMessageBox::SaveAll, {EditSession::NamesakeChoice::Act::replace, true}, "replace"},
    {QMessageBox::No, {EditSession::NamesakeChoice::Act::duplicate, false}, "duplicate"},
    {QMessageBox::NoAll, {EditSession::NamesakeChoice::Act::duplicate, true}, "duplicate"},
    {QMessageBox::Cancel, {EditSession::NamesakeChoice::Act::cancel, false}, "quit"},
};

// Ticks "for all" as the choice says (where the box may be ticked: a single or last question
// has none to apply to), then clicks the choice's button.
void click_namesake_choice(MessageExisting &dialog, const EditSession::NamesakeChoice &choice)
{
    for (const auto &row : namesake_buttons) {
        // Act and box must both match. Cancel exists only without "for all", so a cancel with it
        // matches no row and nothing is clicked.
        if (row.choice.act != choice.act || row.choice.all != choice.all)
            continue;
        auto *all = dialog.findChild<QCheckBox *>(QStringLiteral("chk_all"));
        // The box is set both ways, so a tick already there is taken away when the choice is for
        // one element only.
        if (all != nullptr && all->isEnabled())
            all->setChecked(choice.all);
        if (auto *button = dialog.findChild<QPushButton *>(QLatin1String(row.button)))
            button->click();
        return;
    }
}

} // namespace

EditSession::NamesakeChoice EditSession::namesake_choice(QMessageBox::StandardButton answer)
{
    for (const auto &row : namesake_buttons) {
        if (row.answer == answer)
            return row.choice;
    }
    // An answer that is not in the table, such as Ok, ends in a default choice, not in an error.
    return {};
}

// Each responder records its question before answering it. The callback is looked up when the
// question comes, so one set after the session was built takes effect at the next dialog; while
// none is set, a fixed answer is given.
void EditSession::install_answers()
{
    MessageDialog::set_responder([this](MessageDialog &dialog) {
        QList<QMessageBox::StandardButton> offered;
        const struct
        {
            const char *name;
            QMessageBox::StandardButton answer;
        } buttons[] = {{"yes_bt", QMessageBox::Ok},
                       {"no_bt", QMessageBox::No},
                       {"save_bt", QMessageBox::Save},
                       {"cancel_bt", QMessageBox::Cancel}};
        for (const auto &button : buttons) {
            const auto *widget = dialog.findChild<QPushButton *>(QLatin1String(button.name));
            // isHidden tells whether the button itself was hidden. isVisible would also be false
            // for each button of a dialog that is not on screen yet.
            if (widget != nullptr && !widget->isHidden())
                offered.append(button.answer);
        }
        // The default answer below takes the first entry, so the list must not be empty, even for
        // a dialog that shows none of these buttons.
        if (offered.isEmpty())
            offered.append(QMessageBox::Ok);
        m_questions.append(dialog.message_text());
        // Without a callback the first button in the table's order wins: with "no_bt" and
        // "cancel_bt" shown, the answer is No.
        return m_answer ? m_answer(Question::message, dialog.message_text(), offered)
                        : offered.first();
    });
    MessageLocation::set_responder([this](MessageLocation &) {
        // This question is recorded as a fixed word and the callback gets an empty text; the two
        // responders below do the same, so the callback tells them apart by the kind of question.
        m_questions.append(QStringLiteral("location"));
        const QList<QMessageBox::StandardButton> offered = {QMessageBox::Yes, QMessageBox::No,
                                                            QMessageBox::Cancel};
        return m_answer ? m_answer(Question::location, QString(), offered) : QMessageBox::Yes;
    });
    MessageChildren::set_responder([this](MessageChildren &) {
        m_questions.append(QStringLiteral("children"));
        const QList<QMessageBox::StandardButton> offered = {QMessageBox::Yes, QMessageBox::No,
                                                            QMessageBox::YesAll, QMessageBox::NoAll,
                                                            QMessageBox::Cancel};
        return m_answer ? m_answer(Question::children, QString(), offered) : QMessageBox::Yes;
    });
    MessageExisting::set_responder([this](MessageExisting &dialog) {
        m_questions.append(QStringLiteral("existing"));
        const QList<QMessageBox::StandardButton> offered = {
            QMessageBox::Yes,     QMessageBox::Save,  QMessageBox::No,    QMessageBox::YesAll,
            QMessageBox::SaveAll, QMessageBox::NoAll, QMessageBox::Cancel};
        // This dialog is worked through its own widgets and its own result is returned, so its
        // button code runs too. SaveAll becomes "replace" for all: the box is ticked if it is
        // enabled, then "replace" is clicked. Without a callback, No leads to "duplicate".
        const NamesakeChoice choice = namesake_choice(
            m_answer ? m_answer(Question::existing, QString(), offered) : QMessageBox::No);
        click_namesake_choice(dialog, choice);
        return dialog.reponse();
    });
}

CatalogDatas *EditSession::document() const
{
    return m_window->catalog;
}

CatalogModel *EditSession::model() const
{
    return m_window->ui->hierarchy->cat_model();
}

QList<QStandardItem *> EditSession::elements() const
{
    QList<QStandardItem *> all;
    if (model() != nullptr)
        collect(model()->invisibleRootItem(), &all);
    return all;
}

// Links are passed over because they bear the name of their material. When a name occurs more than
// once, the first element in tree order is returned; when it does not occur, null.
QStandardItem *EditSession::element(const QString &name) const
{
    for (QStandardItem *item : elements()) {
        if (item->text() == name && !CatalogItem::is_kind(item, ItemKind::link))
            return item;
    }
    return nullptr;
}

QList<QStandardItem *> EditSession::selection() const
{
    return m_window->ui->hierarchy->get_qs_selection_list();
}

// Writes the content as a library file, registers it under the title and opens it from the manage
// tab. Null comes back when the new row cannot be selected, when no tab bears the title, or when
// the tab's tree has no rows.
LibraryTab *EditSession::library_tab_open(const QString &title, const QByteArray &catalog_xml,
                                          bool price_list)
{
    const QString path =
        m_environment.write_file(QStringLiteral("Catalogues/Bibliothèques/") + title +
                                     (price_list ? QStringLiteral(".csv") : QStringLiteral(".xml")),
                                 catalog_xml);
    Library *library = m_window->library_widget;
    library->show_library(m_window->library_current_item(), m_window.get());
    LibraryTabManage *manage = library->widget_manage_tab;
    // The file's extension and the database kind both follow price_list and must stay in step:
    // .csv goes with bdd_type_excel, .xml with bdd_type_xml.
    manage->library_add_action(title, path, price_list ? bdd_type_excel : bdd_type_xml);
    if (!manage->library_select_row(title))
        return nullptr;
    manage->library_used_clicked();
    QTabWidget *tabs = library->tabs();
    LibraryTab *tab = nullptr;
    for (int index = 0; index < tabs->count(); ++index) {
        // The loop does not stop at a match: of several tabs with this title, the last becomes
        // current and is returned.
        if (tabs->tabText(index) == title) {
            tabs->setCurrentIndex(index);
            tab = qobject_cast<LibraryTab *>(library->library_tab(index));
        }
    }
    // Pending events are handled before the tab is asked whether its tree has rows.
    settle();
    return tab != nullptr && tab->tree_has_rows() ? tab : nullptr;
}

// Performs a drop without moving the mouse: selects the rows in the library view, puts the drag
// data where a drag would keep it, then calls the main tree's drop code directly, onto the target.
bool EditSession::library_drop(LibraryTab *tab, const QStringList &names,
                               const QStandardItem *target)
{
    // The rows of those names, selected in the view the tab shows (links are not dragged).
    auto *view = qobject_cast<QTreeView *>(tab->focus_widget());
    if (view == nullptr || view->model() == nullptr)
        return false;
    view->expandAll();
    // Rows still selected from an earlier call would be dragged along.
    view->selectionModel()->clear();
    // Walks the rows level by level, the invalid index standing for the root. Each row whose name
    // is listed is selected, so namesakes go together, and a child is selected even when its
    // parent already is.
    QVector<QModelIndex> pending{QModelIndex()};
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeFirst();
        for (int row = 0; row < view->model()->rowCount(parent); ++row) {
            const QModelIndex index = view->model()->index(row, 0, parent);
            if (names.contains(index.data().toString()) &&
                index.data(type_role).toString() != link_code)
                view->selectionModel()->select(index, QItemSelectionModel::Select |
                                                          QItemSelectionModel::Rows);
            pending.append(index);
        }
    }
    // The drag start keeps the rows for the drop; the drop reads them from the drag's source.
    const bool rows = view == tab->rows_view;
    // The two views are of different types, so one side is cast to their common base for the
    // conditional to have a single type.
    const DragSource *source =
        rows ? static_cast<const DragSource *>(tab->rows_view) : tab->hierarchy;
    // The source gives its drag object for reading only; the cast lets it be filled from here,
    // with no real drag under way.
    std::optional<DragObject> &kept = const_cast<std::optional<DragObject> &>(source->drag_obj());
    kept = rows ? tab->rows_view->drag_get_datas() : tab->hierarchy->drag_get_datas();
    // The view gave no drag data for this selection, so there is nothing to drop.
    if (!kept)
        return false;
    Hierarchy *tree = m_window->ui->hierarchy;
    const bool dropped = tree->drop().drop_manager(source, tree->get_qm_filter_by_qs(target),
                                                   DropPosition::on_item, true);
    // Emptied once the drop has run, so that no later drop finds these rows.
    kept.reset();
    settle();
    return dropped;
}

// False means that no click was sent: the element has no index in the tree's view model, or its
// row got no place in the view.
bool EditSession::click_row(const QStandardItem *element, Qt::KeyboardModifiers modifiers)
{
    activate();
    Hierarchy *view = m_window->ui->hierarchy;
    const QModelIndex index = view->get_qm_filter_by_qs(element);
    if (!index.isValid())
        return false;
    // A row under a closed parent has no rectangle, so all its ancestors are opened first.
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        view->expand(parent);
    // The view lays its rows out anew when the event loop runs.
    QCoreApplication::processEvents();
    view->scrollTo(index);
    // Scrolling moves the rows; a rectangle read too early could point at another one.
    QCoreApplication::processEvents();
    const QRect rect = view->visualRect(index);
    if (!rect.isValid())
        return false;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, rect.center());
    return true;
}

bool EditSession::context_menu_choose(const QString &text)
{
    activate();
    Hierarchy *view = m_window->ui->hierarchy;
    const QRect rect = view->visualRect(view->currentIndex());
    // The signal stands in for a right click on the current row; the menu's entries are read only
    // after it.
    emit view->customContextMenuRequested(rect.center());
    MyContextMenu *menu = m_window->action_bar->hierarchy_menu;
    QAction *chosen = nullptr;
    for (QAction *action : menu->actions()) {
        // The search follows the menu's order, each entry before those of its own submenu, one
        // level deep, and the first match wins.
        if (action->text() == text)
            chosen = action;
        for (QAction *entry : action->menu() ? action->menu()->actions() : QList<QAction *>()) {
            if (chosen == nullptr && entry->text() == text)
                chosen = entry;
        }
        if (chosen != nullptr)
            break;
    }
    // The popup is closed before the action runs, so that a dialog opened by the action does not
    // meet it.
    menu->close();
    if (chosen != nullptr)
        chosen->trigger();
    // True says that an entry with this text was found, not what it did.
    return chosen != nullptr;
}

void EditSession::click_tree_background()
{
    activate();
    Hierarchy *view = m_window->ui->hierarchy;
    QWidget *viewport = view->viewport();
    // The point lies two pixels above the bottom edge, halfway across, so the rows must leave the
    // foot of the view free.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier,
                      QPoint(viewport->width() / 2, viewport->height() - 2));
}

// Returns false, without clicking, where a user could not click: no button, or one that is
// disabled or not visible. True says only that the click was sent.
bool EditSession::click(QAbstractButton *button, Qt::KeyboardModifiers modifiers)
{
    if (button == nullptr || !button->isEnabled() || !button->isVisible())
        return false;
    // For a button in a popup or dialog the main window is not activated, since that could take
    // the activation from the window being clicked.
    if (button->window() == m_window.get())
        activate();
    QTest::mouseClick(button, Qt::LeftButton, modifiers);
    return true;
}

void EditSession::press(int key, Qt::KeyboardModifiers modifiers)
{
    activate();
    QWidget *target = QApplication::focusWidget();
    // With the focus nowhere or in another window, the key goes to the main window itself.
    if (target == nullptr || target->window() != m_window.get())
        target = m_window.get();
    QTest::keyClick(target, Qt::Key(key), modifiers);
    // A button's shortcut presses it and clicks it a moment later. The key may have rebuilt
    // the panel: its buttons are gone.
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton *button : m_window->findChildren<QAbstractButton *>()) {
        if (!button->shortcut().isEmpty())
            buttons.append(button);
    }
    // The wait handles events, which lets the delayed click happen before the caller looks at its
    // result. It ends once no such button is down, a deleted one counting as released, or after
    // 2000 ms; running out of time is not reported.
    const bool clicked = QTest::qWaitFor(
        [&buttons] {
            for (const QPointer<QAbstractButton> &button : buttons) {
                if (button != nullptr && button->isDown())
                    return false;
            }
            return true;
        },
        2000);
    Q_UNUSED(clicked)
}

void EditSession::reveal(QWidget *field)
{
    // The field may sit deep inside a row's editor, so its row is found by ancestry. A field
    // outside the panel matches no row, and nothing scrolls.
    QListWidget *panel = m_window->ui->attributes_detail;
    for (int row = 0; row < panel->count(); ++row) {
        QWidget *editor = panel->itemWidget(panel->item(row));
        if (editor != nullptr && editor->isAncestorOf(field))
            panel->scrollToItem(panel->item(row));
    }
}

void EditSession::click_into(QWidget *field)
{
    activate();
    reveal(field);
    QWidget *target = click_target(field);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(4, target->height() / 2));
}

// Replaces the whole text as a user would: click, select all, type over the selection. No key is
// sent afterwards to commit the value; that is left to whatever the caller does next.
void EditSession::type_into(QWidget *field, const QString &text)
{
    click_into(field);
    QWidget *target = click_target(field);
    // The keys go to the widget that has the focus after the click, which need not be the one
    // clicked: a text box is clicked on its viewport but takes the keys itself.
    QWidget *focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : target;
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    // Typing nothing would leave the selected text standing, so an empty value needs the Delete
    // key.
    if (text.isEmpty())
        QTest::keyClick(focus, Qt::Key_Delete);
    else
        type_text(focus, text);
}

void EditSession::type_text(QWidget *widget, const QString &text)
{
    // QTest::keyClicks knows the keys of ASCII characters only.
    for (const QChar c : text) {
        // Other characters travel as the event's text under an unknown key: "e" (101) takes the
        // first way, "é" (233) the second. A character outside the 16-bit range is two QChars and
        // so gives two events.
        if (c.unicode() < 128)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The result is a snapshot: its items and editors belong to the panel and are gone once it is
// rebuilt, so take it anew after each action.
QList<EditSession::PanelRow> EditSession::panel_rows() const
{
    QList<PanelRow> rows;
    QListWidget *panel = m_window->ui->attributes_detail;
    for (int row = 0; row < panel->count(); ++row) {
        PanelRow entry;
        entry.item = panel->item(row);
        entry.kind = entry.item->data(type_role).toString();
        entry.editor = panel->itemWidget(entry.item);
        const auto *number = entry.editor != nullptr
                                 ? entry.editor->findChild<QLabel *>(QStringLiteral("num_attrib"))
                                 : nullptr;
        // The number stays empty for rows without such a label and for the Code row even if it has
        // one; callers take an empty number to mean that the row is no numbered attribute.
        if (number != nullptr && entry.kind != QLatin1String("Code"))
            entry.number = number->text();
        rows.append(entry);
    }
    return rows;
}

void EditSession::settle()
{
    // Handling an event may post others, so three rounds are made; a longer chain is not followed
    // to its end.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        // processEvents alone may leave objects given to deleteLater alive, so their deletion is
        // asked for explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QString EditSession::shown_value(const QWidget *field)
{
    return field_text(field);
}

QWidget *EditSession::panel_field(const QString &number) const
{
    for (const PanelRow &row : panel_rows()) {
        const bool name = row.kind == QLatin1String("Code") || row.kind == QLatin1String("Nom");
        // An empty number asks for the name row, of kind Code or Nom. The first matching row
        // decides, and null comes back if it has no value field as well as if no row matches.
        if (number.isEmpty() ? name : row.number == number)
            return value_field(row);
    }
    return nullptr;
}

QWidget *EditSession::value_field(const PanelRow &row)
{
    return row.editor != nullptr ? row.editor->findChild<QWidget *>(QStringLiteral("value_attrib"))
                                 : nullptr;
}

void EditSession::select_panel_row(const PanelRow &row, bool add)
{
    QListWidget *panel = m_window->ui->attributes_detail;
    // With add, the rows already selected stay so; otherwise they are cleared. Either way this row
    // becomes the current one.
    panel->setCurrentItem(row.item,
                          add ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect);
}

// Opens the undo or redo list with its button and picks the entry at the position, counted from 0
// at the top. False when the button cannot be clicked, the list does not open or it has too few
// entries.
bool EditSession::history_run(bool undo, int position)
{
    QAbstractButton *list_button = undo ? m_window->ui->undo_list_bt : m_window->ui->redo_list_bt;
    if (!click(list_button))
        return false;
    WidgetHistory *popup =
        undo ? m_window->action_bar->undo_widget : m_window->action_bar->redo_widget;
    if (popup == nullptr || !popup->isVisible() || position >= popup->count()) {
        if (popup != nullptr)
            popup->close();
        return false;
    }
    const QRect rect = popup->visualItemRect(popup->item(position));
    QTest::mousePress(popup->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    // The press may already run the entry and close the list, so the release is sent only while it
    // is still open.
    if (popup->isVisible())
        QTest::mouseRelease(popup->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    popup->close();
    return true;
}

int EditSession::undo_count() const
{
    return document()->history().undo_count();
}

int EditSession::redo_count() const
{
    return document()->history().redo_count();
}

// Judges the panel only for a single selected element that is no link. With nothing selected it
// must be empty; with several elements or a link, nothing is compared.
QStringList EditSession::panel_mismatches() const
{
    QStringList wrong;
    const QList<QStandardItem *> selected = selection();
    const QList<PanelRow> rows = panel_rows();
    if (selected.isEmpty()) {
        if (!rows.isEmpty())
            wrong.append(QStringLiteral("the panel shows rows while nothing is selected"));
        return wrong;
    }
    if (selected.size() > 1)
        return wrong;
    const QStandardItem *element = selected.first();
    const auto *item = CatalogItem::from(element);
    if (item == nullptr || item->kind() == ItemKind::link)
        return wrong;

    QStringList expected_numbers;
    for (const QString &number : item->get_attribute_numbers_list()) {
        // The default object's current number is not expected in the panel, and a number held
        // twice is expected once. The shown numbers are not reduced this way, so a row shown twice
        // is reported.
        if (number != attribut_default_obj.current && !expected_numbers.contains(number))
            expected_numbers.append(number);
    }
    QStringList shown_numbers;
    for (const PanelRow &row : rows) {
        const QWidget *field = value_field(row);
        if (row.kind == QLatin1String("Code") || row.kind == QLatin1String("Nom")) {
            if (field != nullptr && shown_value(field) != element->text())
                wrong.append(QStringLiteral("name shows '%1', the catalog holds '%2'")
                                 .arg(shown_value(field), element->text()));
            continue;
        }
        if (row.number.isEmpty())
            continue;
        // Counted before the field is looked at, so a numbered row without a value field still
        // counts as shown.
        shown_numbers.append(row.number);
        if (field == nullptr)
            continue;
        const QString held = item->get_attribute_value_by_number(row.number);
        const QString shown = shown_value(field);
        // A check box has two states only, so any held value other than 1 must show as unticked:
        // an empty value is expected as 0.
        const bool same =
            qobject_cast<const QCheckBox *>(field) != nullptr
                ? shown == (held == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"))
                : shown == held;
        if (!same)
            wrong.append(QStringLiteral("%1 shows '%2', the catalog holds '%3'")
                             .arg(row.number, shown, held));
    }
    QStringList expected_sorted = expected_numbers;
    QStringList shown_sorted = shown_numbers;
    // Sorting takes the order of the rows out of the comparison, while repeats still count.
    expected_sorted.sort();
    shown_sorted.sort();
    if (expected_sorted != shown_sorted)
        wrong.append(
            QStringLiteral("the panel shows the rows %1, the element holds %2")
                .arg(shown_sorted.join(QLatin1Char(',')), expected_sorted.join(QLatin1Char(','))));
    return wrong;
}

QStringList EditSession::description_mismatches() const
{
    QStringList wrong;
    const QList<QStandardItem *> all = elements();
    const auto description_of = [](const QStandardItem *element) {
        const auto *item = CatalogItem::from(element);
        return item != nullptr ? item->get_attribute_value_by_number(QStringLiteral("207"))
                               : QString();
    };
    for (const QStandardItem *element : all) {
        const QStandardItem *parent = catalog_parent(element);
        // The description is not below the element but beside it, in the same row of its parent;
        // an element without such a cell is skipped.
        const QStandardItem *shown = parent ? parent->child(element->row(), col_cat_desc) : nullptr;
        if (shown == nullptr)
            continue;
        QString held;
        if (CatalogItem::is_kind(element, ItemKind::link)) {
            const QStandardItem *material = nullptr;
            // A link is compared with the material of the same name. The loop runs to the end, so
            // of several such materials the last in tree order counts.
            for (const QStandardItem *other : all) {
                if (CatalogItem::is_kind(other, ItemKind::material) &&
                    other->text() == element->text())
                    material = other;
            }
            // A link whose material is not in the catalog has nothing to be compared with.
            if (material == nullptr)
                continue;
            held = description_of(material);
        } else {
            held = description_of(element);
        }
        if (shown->text() != held)
            wrong.append(
                QStringLiteral("%1 '%2' shows the description '%3', its description is '%4'")
                    .arg(element->data(type_role).toString(), element->text(), shown->text(),
                         held));
    }
    return wrong;
}

QStringList EditSession::tree_view_mismatches() const
{
    QStringList wrong;
    if (model() != nullptr)
        compare_shown_rows(m_window->ui->hierarchy->model(), QModelIndex(),
                           model()->invisibleRootItem(), QString(), &wrong);
    // When the rows themselves differ, the positions and the layout are not looked at, and the
    // report stays with the cause.
    if (!wrong.isEmpty())
        return wrong;
    compare_kept_positions(m_window->ui->hierarchy->model(), &wrong);
    compare_laid_out_rows(m_window->ui->hierarchy, QModelIndex(), &wrong);
    return wrong;
}

QString EditSession::button_mismatches() const
{
    const Ui_MainWindow *ui = m_window->ui.get();
    const bool undo = undo_count() > 0;
    const bool redo = redo_count() > 0;
    QStringList wrong;
    // The step button and its list button must both be enabled from one record on, and both
    // disabled at zero.
    if (ui->undo_bt->isEnabled() != undo || ui->undo_list_bt->isEnabled() != undo)
        wrong.append(QStringLiteral("undo buttons %1 with %2 records")
                         .arg(ui->undo_bt->isEnabled() ? QStringLiteral("enabled")
                                                       : QStringLiteral("disabled"))
                         .arg(undo_count()));
    if (ui->redo_bt->isEnabled() != redo || ui->redo_list_bt->isEnabled() != redo)
        wrong.append(QStringLiteral("redo buttons %1 with %2 records")
                         .arg(ui->redo_bt->isEnabled() ? QStringLiteral("enabled")
                                                       : QStringLiteral("disabled"))
                         .arg(redo_count()));
    return wrong.join(QStringLiteral("; "));
}

QString EditSession::tree_text() const
{
    QString text;
    if (model() != nullptr)
        write_rows(m_window->tarvelo_datas, model()->invisibleRootItem(), 0, &text);
    return text;
}

QByteArray EditSession::saved_catalog() const
{
    QFile file(m_catalog_path);
    // A file that cannot be opened gives empty bytes, just as an empty file does.
    return file.open(QIODevice::ReadOnly) ? without_marker(file.readAll()) : QByteArray();
}

// Saves with the keyboard shortcut, so the field being typed in keeps the focus. Success is read
// from the catalog's modified mark, not from the file.
bool EditSession::save()
{
    press(Qt::Key_S, Qt::ControlModifier);
    return !document()->modified();
}

// Unlike open, this leaves the file, the clipboards and the recorded questions as they are and
// only starts the load again.
void EditSession::reload()
{
    document()->catalog_load_start(m_catalog_path);
}

// Reads the file with a separate reader, so the window's own tree is not touched, and writes it in
// the form of tree_text for a direct comparison. If the reading fails, the text returned is no
// tree's, so the comparison fails and shows why.
QString EditSession::saved_tree_text() const
{
    CatalogLoad reader(m_window->tarvelo_datas, m_catalog_path, QStringLiteral("read back"));
    if (!reader.run() || reader.model() == nullptr)
        return QStringLiteral("(the saved file is not read)");
    QString text;
    write_rows(m_window->tarvelo_datas, reader.model()->invisibleRootItem(), 0, &text);
    return text;
}
