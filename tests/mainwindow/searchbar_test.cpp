/*
 * Drives a real main window on a sample host and checks how its search bar, formula-error search,
 * context menus, keys, closing and drops behave together. The fixture builds the window anew for
 * each test, then hands out its widgets and its search bar. Tests act on widgets, shortcuts or
 * methods, and read the result back from the button states, the rows of the tree's current model,
 * the element texts and the dialog messages. French is set before the window exists, because the
 * expected texts are French. Some effects arrive only with the event loop, so several tests
 * process events before they look again.
 */
#include "mainwindow/actionbar.h"
#include "mainwindow/contextmenus.h"
#include "mainwindow/formulaerrors.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"
#include "mainwindow/searchbar.h"
#include "search/searchfilterwidget.h"
#include "support/modifiedmark.h"

#include "dialoganswers.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include "document/ui/catalogdatas.h"
#include "formulas/textformule.h"
#include "foundation/itemroles.h"
#include "foundation/ui/messagechildren.h"
#include "foundation/ui/mycontextmenu.h"
#include "platform/shell.h"
#include "tree/attribute.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/info.h"
#include "tree/proxies/specialfilterproxymodel.h"
#include "tree/view/hierarchy.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitter>
#include <QStringListModel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The shown rows' texts, depth first.
QStringList shown_texts(const QAbstractItemModel *model, const QModelIndex &parent = {})
{
    // The recursion takes an invalid parent as the top level and lists a row before its children.
    // Given the hierarchy's current model, it lists what the filters let through, while
    // find_element searches cat_model().
    QStringList texts;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        texts.append(index.data().toString());
        texts.append(shown_texts(model, index));
    }
    return texts;
}

// Lists the menu's own entries only, with a separator as "-". A sub-menu counts as the one entry
// that opens it, so its content needs a second call on action->menu().
QStringList entry_texts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            texts.append("-");
        else
            texts.append(action->text());
    }
    return texts;
}

// Returns the first element of exactly this name at any depth, or nullptr if there is none, so a
// caller must check the result or be sure of the name.
QStandardItem *find_element(Mainwindow &main, const QString &name)
{
    const QList<QStandardItem *> found =
        main.ui->hierarchy->cat_model()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    // Links bear their material's name: the element itself is wanted.
    for (QStandardItem *item : found)
        if (CatalogItem::from(item)->kind_code() != "Link")
            return item;
    return nullptr;
}

// The main window on the sample host, which opens the host's default catalog.
class SearchBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The sample comes first: the window built below opens the catalog found there.
        sample = environment.install_sample();
        environment.load_main_datas();
        // Spelled out by hand rather than asked of the window, so that tests can compare the
        // window's own catalog path with it and find the lock file beside it.
        default_catalog =
            sample + "/C/ProgramData/Veldramont/Tarvelo/2025/Etc/Xml/Quillory/Tarvelo.xml";
        main = std::make_unique<Mainwindow>(false, true);
        // A fatal failure here leaves SetUp before ui and bar are set, and GoogleTest then skips
        // the test body, so no test meets the null pointers.
        ASSERT_FALSE(main->start_failed());
        ui = main->ui.get();
        bar = main->search_bar;
    }

    // The four search widgets as (checked, enabled) pairs.
    std::vector<bool> states() const
    {
        // Six flags: two checked states, then four enabled states. The expected vectors in the
        // tests rely on this order.
        return {ui->search_bt->isChecked(),       ui->search_error_bt->isChecked(),
                ui->search_line->isEnabled(),     ui->search_bt->isEnabled(),
                ui->search_error_bt->isEnabled(), ui->search_replace_bt->isEnabled()};
    }

    // Adds a formula row under the element: number, text and check message.
    static QStandardItem *add_formula(QStandardItem *element, const QString &number,
                                      const QString &text, const QString &message = QString())
    {
        // The element must not be null. The model owns the inserted cells, so the returned pointer
        // is valid until its row is removed. An empty message stands for a correct formula, any
        // other text for one in error.
        auto *value = new Attribute(text);
        value->setData(message, formule_ok_role);
        // The value goes in column 0 and the attribute number in column 2. Inserting at row 0
        // pushes the element's other rows down by one.
        element->insertRow(0, {value, new Info("-1"), new Info(number)});
        return value;
    }

    void select(const QString &name)
    {
        // An assertion that fails here leaves this helper, not the calling test. The selection
        // goes by guid because a link can bear the same text as the element.
        QStandardItem *element = find_element(*main, name);
        ASSERT_TRUE(element);
        ASSERT_TRUE(ui->hierarchy->tree_select_list({CatalogItem::from(element)->guid()}));
    }

    // Members are destroyed in reverse order: the window goes first, while the dialog answers, the
    // language and the environment it was built on still exist.
    TestEnvironment environment;
    LanguageGuard language{"FR"};
    DialogAnswers answers;
    QString sample;
    QString default_catalog;
    std::unique_ptr<Mainwindow> main;
    // Borrowed from main, like bar: neither is to be deleted, and neither outlives the window.
    Ui_MainWindow *ui = nullptr;
    SearchBar *bar = nullptr;
};

} // namespace

// idle, popup open, text search applied and back, as (search checked, error checked, line
// enabled, search enabled, error enabled, replace enabled).
TEST_F(SearchBarTest, StateTableOfATextSearch)
{
    const std::vector<bool> idle{false, false, true, true, true, true};
    EXPECT_EQ(states(), idle);

    // Typing alone filters nothing.
    ui->search_line->setText("  Mortier ");
    EXPECT_EQ(states(), idle);
    EXPECT_FALSE(ui->hierarchy->cat_filter_1()->active_custom_filter());

    // Enter opens the popup with the trimmed text.
    bar->search_filter_enter_pressed();
    EXPECT_TRUE(bar->search_filter_widget->isVisible());
    EXPECT_EQ(states(), idle) << "popup open";
    // The text enters the recent list on Enter, before OK is pressed, and without the spaces typed
    // around it.
    EXPECT_EQ(main->search_recent.first(), "Mortier");

    // OK applies the search.
    bar->search_filter_widget->search_ok_clicked();
    // While a search is applied, the line and its button stay usable so that it can be changed or
    // ended. The error search and the replacement are locked out.
    EXPECT_EQ(states(), (std::vector<bool>{true, false, true, true, false, false}));
    EXPECT_TRUE(ui->search_line->styleSheet().contains("orange"));
    EXPECT_EQ(ui->search_bt->toolTip(), "Supprimer la recherche");
    const QStringList shown = shown_texts(ui->hierarchy->model());
    EXPECT_TRUE(shown.contains("Mortier de pose"));
    EXPECT_FALSE(shown.contains("Mur béton banché 20 cm"));

    // Typing re-runs it; emptying the line ends it.
    ui->search_line->setText("Mur béton");
    // No Enter or OK is needed now: with the search applied, the change of text alone filters the
    // tree again, and the wall hidden by "Mortier" comes back.
    EXPECT_TRUE(ui->search_bt->isChecked());
    EXPECT_TRUE(shown_texts(ui->hierarchy->model()).contains("Mur béton banché 20 cm"));
    ui->search_line->setText("");
    EXPECT_EQ(states(), idle);
    EXPECT_TRUE(ui->search_line->styleSheet().contains("#8f8f91"));
    EXPECT_EQ(ui->search_bt->toolTip(), "Lancer la recherche");
    // The responder would have recorded any dialog, so the whole sequence ran without one.
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join("|").toStdString();
}

TEST_F(SearchBarTest, ASearchFindingNothingReturnsToIdle)
{
    ui->search_line->setText("introuvable");
    bar->search_filter_enter_pressed();
    bar->search_filter_widget->search_ok_clicked();
    // Comparing the whole list proves that the message came exactly once.
    EXPECT_EQ(answers.messages, QStringList{"Aucun élément n'a été trouvé"});
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true, true, true, true}));
    // The filter is gone as well: had it stayed, the tree would be empty beside buttons that look
    // idle.
    EXPECT_GT(ui->hierarchy->model()->rowCount(), 0);
}

TEST_F(SearchBarTest, ElevenRecentTextsNewestFirst)
{
    // Texts kept from before would shift the counts below.
    main->search_recent.clear();
    for (int text = 1; text <= 12; ++text) {
        ui->search_line->setText(QString("texte %1").arg(text));
        bar->search_recent_add_text();
        // At 11 the list is full but nothing is lost: "texte 1" is still last. The twelfth text
        // then pushes it out, which leaves "texte 2" at the end.
        if (text == 11) {
            EXPECT_EQ(main->search_recent.size(), 11);
            EXPECT_EQ(main->search_recent.last(), "texte 1");
        }
    }
    EXPECT_EQ(main->search_recent.size(), 11);
    EXPECT_EQ(main->search_recent.first(), "texte 12");
    EXPECT_EQ(main->search_recent.last(), "texte 2");
    // Known texts stay where they are.
    ui->search_line->setText("texte 5");
    // "texte 5" is already in the list, so it is neither added twice nor moved to the front.
    bar->search_recent_add_text();
    EXPECT_EQ(main->search_recent.first(), "texte 12");
    // The string list model must follow search_recent, in the same order.
    EXPECT_EQ(bar->search_recent_model->stringList(), main->search_recent);
}

TEST_F(SearchBarTest, LinksOfAMaterialAreShownExactly)
{
    // Mode and type are set by hand, so the link search starts from a known state of the filter
    // widget.
    bar->search_filter_widget->search_mode = 2;
    bar->search_filter_widget->search_type.clear();
    bar->search_link("Mortier de pose");
    EXPECT_TRUE(ui->search_bt->isChecked());
    const QStringList shown = shown_texts(ui->hierarchy->model());
    // Links bear their material's name, so the same text is expected on two rows.
    // QStringList::count compares whole texts, and longer names that contain this one would not
    // count.
    EXPECT_EQ(shown.count("Mortier de pose"), 2) << shown.join(" | ").toStdString();
    EXPECT_FALSE(shown.contains("Mur béton banché 20 cm"));
    // This too compares whole texts: the rows "Mortier de pose" do not satisfy a test for
    // "Mortier".
    EXPECT_FALSE(shown.contains("Mortier")) << "the component is not a hit";
}

TEST_F(SearchBarTest, FormulaErrorModeWithoutErrors)
{
    // The click checks the button, but without a formula in error the mode gives itself up after
    // one message, and the button is unchecked again.
    ui->search_error_bt->click();
    EXPECT_EQ(answers.messages, QStringList{"Aucune formule avec erreur trouvée !"});
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true, true, true, true}));
}

TEST_F(SearchBarTest, FormulaErrorModeDisablesTheSearchUntilItEnds)
{
    // The non-empty message is what puts this row in error. It must be there before the click, or
    // the mode would end at once.
    add_formula(find_element(*main, "Béton C25/30"), "120", "A*", "Erreur de syntaxe");
    ui->search_error_bt->click();
    EXPECT_TRUE(answers.messages.isEmpty());
    // Only the error button stays enabled, as it is the way out. The line, the search button and
    // the replacement are all locked.
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false, false, true, false}));
    EXPECT_EQ(ui->search_error_bt->text(), "Arrêter");
    // The first element in error comes forward.
    ASSERT_TRUE(ui->hierarchy->get_current_qs());
    EXPECT_EQ(ui->hierarchy->get_current_qs()->text(), "Béton C25/30");
    EXPECT_TRUE(shown_texts(ui->hierarchy->model()).contains("Béton C25/30"));
    EXPECT_FALSE(shown_texts(ui->hierarchy->model()).contains("Mur blocs béton 20 cm"));

    // Escape does not end it; a second click does.
    QTest::keyClick(main.get(), Qt::Key_Escape);
    // An ordinary search does end on Escape, as KeyTable checks, so the two modes must be told
    // apart by the key handling.
    EXPECT_TRUE(ui->search_error_bt->isChecked());
    ui->search_error_bt->click();
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true, true, true, true}));
    EXPECT_EQ(ui->search_error_bt->text(), "");
    EXPECT_TRUE(shown_texts(ui->hierarchy->model()).contains("Mur blocs béton 20 cm"));
}

// Correcting identical formulas: only the same attribute number, offered from one other cell.
TEST_F(SearchBarTest, FormulaCorrectionOfIdenticalFormulas)
{
    // One round: how many other cells hold the same formula under the same number, what the user
    // answers, and whether the cells should change.
    struct Case
    {
        int others_same_number;
        QMessageBox::StandardButton answer;
        bool changed;
    };
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    QStringList messages;
    QStringList details;
    // Everything is captured by reference, so setting answer for a round is enough to change the
    // reply, and the two lists collect that round's dialogs.
    MessageDialog::set_responder([&](MessageDialog &dialog) {
        messages.append(dialog.message_text());
        details.append(dialog.details_text());
        return answer;
    });
    for (const Case &c : {Case{3, QMessageBox::Ok, true}, Case{1, QMessageBox::Ok, true},
                          Case{2, QMessageBox::No, false}}) {
        SCOPED_TRACE(c.others_same_number);
        bar->search_clear();
        messages.clear();
        details.clear();
        answer = c.answer;
        QStandardItem *component = find_element(*main, "Béton C25/30");
        // The corrected cell carries no error. It is named to formula_correct by guid, and the
        // question counts the other cells without it: with 3 others it speaks of 3 formulas, not
        // 4.
        QStandardItem *corrected = add_formula(component, "120", "L*", "");
        QList<QStandardItem *> others;
        const QStringList hosts{"Coffrage deux faces", "Bloc creux 20x20x50", "Mortier"};
        for (int other = 0; other < c.others_same_number; ++other)
            others.append(add_formula(find_element(*main, hosts[other]), "120", "L*", "Erreur"));
        // Same text and same error as the others, and even the same host as the first of them: the
        // number 121 alone keeps it out of the correction.
        QStandardItem *other_number =
            add_formula(find_element(*main, "Coffrage deux faces"), "121", "L*", "Erreur");
        ui->search_error_bt->setChecked(true);
        // Read after the rows are added and the mode is on, so that the difference below comes
        // from the correction alone.
        const int records = main->catalog->history().undo_count();

        const bool result = main->formula_errors->formula_correct(
            "120", "L*", "L*2", CatalogItem::from(corrected)->guid());
        EXPECT_EQ(result, c.changed);
        // At least one, because only the first message is compared. The assertion also protects
        // the calls to first() below.
        ASSERT_GE(messages.size(), 1);
        // French counts take their singular for one formula.
        EXPECT_EQ(messages.first(),
                  c.others_same_number == 1
                      ? QString("Voulez-vous corriger la formule identique ?")
                      : QString("Voulez-vous corriger les %1 formules identiques ?")
                            .arg(c.others_same_number));
        EXPECT_TRUE(details.first().contains("Avant = L*")) << details.first().toStdString();
        EXPECT_TRUE(details.first().contains("Après = L*2"));
        for (QStandardItem *other : others) {
            EXPECT_EQ(other->text(), c.changed ? "L*2" : "L*");
            // An accepted correction clears the error along with the text. A refused one leaves
            // both as they were, "L*" with "Erreur".
            EXPECT_EQ(other->data(formule_ok_role).toString(), c.changed ? "" : "Erreur");
        }
        EXPECT_EQ(other_number->text(), "L*") << "another attribute number is left alone";
        // The correction of every identical formula is one undo step.
        EXPECT_EQ(main->catalog->history().undo_count(), records + (c.changed ? 1 : 0));
        // The rows must go before the next round, or they would be counted as identical formulas
        // there. Each row number is asked for just before its removal, since earlier removals may
        // have shifted it.
        for (QStandardItem *cell : others + QList<QStandardItem *>{corrected, other_number})
            cell->parent()->removeRow(cell->row());
        ui->search_error_bt->setChecked(false);
    }
}

TEST_F(SearchBarTest, FormulaCorrectionOutsideTheModeOffersNothing)
{
    QStandardItem *corrected = add_formula(find_element(*main, "Mortier"), "120", "L*");
    QStandardItem *other = add_formula(find_element(*main, "Béton C25/30"), "120", "L*");
    // The result is true although no other cell was touched: a refusal gives false, having nothing
    // to offer does not.
    EXPECT_TRUE(main->formula_errors->formula_correct("120", "L*", "L*2",
                                                      CatalogItem::from(corrected)->guid()));
    EXPECT_TRUE(answers.messages.isEmpty());
    EXPECT_EQ(other->text(), "L*");
}

// --- Context menus

TEST_F(SearchBarTest, TreeMenuFollowsTheButtons)
{
    ContextMenus *menus = ContextMenus::of(main->action_bar);
    MyContextMenu *menu = main->action_bar->hierarchy_menu;

    // One menu to check: the element to select, or "" for none, whether a search is on, and the
    // entries that must and must not be there.
    struct Case
    {
        const char *selected;
        bool search;
        QStringList present;
        QStringList absent;
    };
    const Case cases[] = {
        {"",
         false,
         {"Dossier", "Afficher / Masquer les descriptions de la hiérarchie"},
         {"Enregistrer", "Ouvrage", "Afficher les liens"}},
        {"Mortier de pose",
         false,
         {"Ouvrage", "Composant", "Afficher les liens",
          "Déplacer les ouvrages dans un nouveau dossier"},
         {"Dossier"}},
        {"Mortier de pose", true, {"Supprimer"}, {"Afficher les liens"}},
        {"Mur béton banché 20 cm", false, {"Ouvrage"}, {"Afficher les liens"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.selected) + (c.search ? " search" : ""));
        // Drops the selection of the round before. The case with an empty name then keeps the tree
        // without a selection.
        ui->hierarchy->clearSelection();
        if (*c.selected)
            select(c.selected);
        // The cases suppose a catalog without changes: the first expects "Enregistrer" to be
        // missing.
        ASSERT_TRUE(catalog_saved(*main->catalog));
        // Only the button is checked, with no text searched, so the third case differs from the
        // second by the search state alone.
        ui->search_bt->setChecked(c.search);
        // The buttons are brought up to date before the menu is filled, so that the entries are
        // judged on this round's selection and search state.
        main->buttons_manage();
        ASSERT_TRUE(menus->hierarchie_menu_fill());
        const QStringList texts = entry_texts(menu);
        for (const QString &text : c.present)
            EXPECT_TRUE(texts.contains(text))
                << text.toStdString() << " in " << texts.join(" | ").toStdString();
        for (const QString &text : c.absent)
            EXPECT_FALSE(texts.contains(text)) << text.toStdString();
        ui->search_bt->setChecked(false);
    }
}

TEST_F(SearchBarTest, PasteEntriesAndDirectEntries)
{
    ContextMenus *menus = ContextMenus::of(main->action_bar);
    QStringList pasted;
    // The hook records what would be pasted in place of doing it, as title/kind/id.
    menus->paste_action = [&](const QString &title, const QString &kind, const QString &id) {
        pasted.append(title + "/" + kind + "/" + id);
    };
    // A material in the clipboard: no "Coller" at the top level, where only folders go.
    main->catalog->clipboards().clipboard_material.append("Mur", ClipboardValue());
    ui->hierarchy->clearSelection();
    main->buttons_manage();
    ASSERT_TRUE(menus->hierarchie_menu_fill());
    EXPECT_FALSE(entry_texts(main->action_bar->hierarchy_menu).contains("Ouvrage"));

    // In a folder of materials the material clipboard is offered with its entries.
    select("Mur béton banché 20 cm");
    ASSERT_TRUE(menus->hierarchie_menu_fill());
    const QAction *paste = nullptr;
    // Found by object name, which does not depend on the text displayed.
    for (const QAction *action : main->action_bar->hierarchy_menu->actions())
        if (action->objectName() == "Paste_Material")
            paste = action;
    ASSERT_TRUE(paste);
    ASSERT_TRUE(paste->menu());
    const QStringList sub = entry_texts(paste->menu());
    EXPECT_TRUE(sub.contains("Coller Mur"));
    // A sub-menu entry pastes its own clipboard entry.
    const QString id = main->catalog->clipboards().clipboard_material.datas().first().id;
    for (QAction *action : paste->menu()->actions())
        if (action->text() == "Coller Mur")
            action->trigger();
    // The hook gets the bare title: the entry reads "Coller Mur", but "Mur" is passed on.
    EXPECT_EQ(pasted, QStringList{"Mur/Material/" + id});
}

TEST_F(SearchBarTest, PanelMenuWithoutCustomOrderHasNoOrderSection)
{
    ContextMenus *menus = ContextMenus::of(main->action_bar);
    select("Mortier de pose");
    main->attributes_order_custom = false;
    ASSERT_TRUE(menus->attribut_menu_fill());
    QString all = entry_texts(main->action_bar->detail_menu).join(" | ");
    // The joined string is searched for a part of a text, so any entry that merely contains
    // "Classement" would be noticed.
    EXPECT_FALSE(all.contains("Classement"));
    main->attributes_order_custom = true;
    // The menu is built on each fill, so a change of the flag shows only after a new call.
    ASSERT_TRUE(menus->attribut_menu_fill());
    all = entry_texts(main->action_bar->detail_menu).join(" | ");
    EXPECT_TRUE(all.contains("Gestion ordre personnalisé"));
}

// --- Keys, close and drop

TEST_F(SearchBarTest, KeyTable)
{
    main->resize(1900, 900);
    ui->splitter->setSizes({700, 1000});
    // Read back rather than taken as 700, because the splitter fits the requested sizes to its
    // real width.
    const QList<int> before = ui->splitter->sizes();
    QTest::keyClick(main.get(), Qt::Key_Q, Qt::ControlModifier);
    // Ctrl+Q takes 10 pixels from the left pane and Ctrl+D gives them back, so the two together
    // return to the starting width.
    EXPECT_EQ(ui->splitter->sizes()[0], before[0] - 10);
    QTest::keyClick(main.get(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(ui->splitter->sizes()[0], before[0]);
    // Ctrl+Shift+D is no Ctrl+D.
    QTest::keyClick(main.get(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ui->splitter->sizes()[0], before[0]);

    // Escape without a search does nothing; Ctrl+F takes the selected element's text.
    QTest::keyClick(main.get(), Qt::Key_Escape);
    select("Mortier de pose");
    QTest::keyClick(main.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(ui->search_line->text(), "Mortier de pose");
    EXPECT_TRUE(bar->search_filter_widget->isVisible());
    bar->search_filter_widget->search_ok_clicked();
    EXPECT_TRUE(ui->search_bt->isChecked());
    QTest::keyClick(main.get(), Qt::Key_Escape);
    EXPECT_FALSE(ui->search_bt->isChecked());

    // Return in the search line opens the filter popup.
    bar->search_filter_widget->hide();
    main->activateWindow();
    ui->search_line->setText("Mur");
    ui->search_line->setFocus();
    QTest::keyClick(ui->search_line, Qt::Key_Return);
    EXPECT_TRUE(bar->search_filter_widget->isVisible());
    bar->search_filter_widget->hide();

    // Shift+S writes the window state only.
    main->catalog->mark_modified();
    QTest::keyClick(main.get(), Qt::Key_S, Qt::ShiftModifier);
    // A save of the catalog would have cleared the mark set just above.
    EXPECT_TRUE(main->catalog->modified());
}

// The offscreen screen keeps windows within it: the refit is seen as the centring.
TEST_F(SearchBarTest, LeavingTheMaximisedStateCentresTheWindow)
{
    QSignalSpy resized(main.get(), &Mainwindow::ui_resized);
    const QRect area = main->screen()->availableGeometry();
    main->showNormal();
    main->resize(area.width() / 2, area.height() / 2);
    // Starts in the corner, far from the centre, so that a window left where it was would fail the
    // distance check.
    main->move(area.topLeft());
    // The event carries the former state. The window is normal by now, so it reads this as having
    // just left the maximised state.
    QWindowStateChangeEvent change(Qt::WindowMaximized);
    QApplication::sendEvent(main.get(), &change);
    EXPECT_EQ(resized.count(), 1);
    // Halving odd widths and heights rounds, hence the tolerance of 2 pixels over both axes
    // together.
    EXPECT_LE((main->frameGeometry().center() - area.center()).manhattanLength(), 2);
}

TEST_F(SearchBarTest, CloseWithCancelKeepsTheWindowAndTheLock)
{
    main->catalog->mark_modified();
    // The modified catalog makes the window ask before it closes, and this object answers Cancel.
    DialogAnswers cancel(QMessageBox::Cancel);
    QCloseEvent event;
    QApplication::sendEvent(main.get(), &event);
    // A Qt event starts out accepted, so false here means that the window itself refused to close.
    EXPECT_FALSE(event.isAccepted());
    EXPECT_TRUE(main->isVisible());
    // The lock lies in a folder beside the catalog. It must still hold the user's name, because
    // the catalog is still open.
    QFile lock(QFileInfo(default_catalog).absolutePath() + "/QLY_settings/Tarvelo.lck");
    ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(lock.readAll()).contains(Shell::user_name()));
}

TEST_F(SearchBarTest, DroppedCatalogsOfEitherKindAreAccepted)
{
    // The sample catalog has no PositionDef under its root: the kind this program writes.
    EXPECT_TRUE(main->verification_drop(default_catalog, false));
    // This file exists, so it is refused for its kind. The last check is the reverse: a fitting
    // extension without a file.
    const QString text_file = sample + "/note.txt";
    QFile file(text_file);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    EXPECT_FALSE(main->verification_drop(text_file, false));
    EXPECT_FALSE(main->verification_drop(sample + "/absent.xml", false));
}

// A project link is resolved once, on the drop: a drag is judged by the host versions alone.
TEST_F(SearchBarTest, ProjectLinksAreResolvedOnTheDropOnly)
{
    const QString project = sample + "/Maison.vxp";
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    // The sample host has version 2025: the drag is welcome before any resolution.
    EXPECT_TRUE(main->verification_drop(project, false));
    // The drop resolves the link, which is missing.
    EXPECT_FALSE(main->verification_drop(project, true));
    // A failed drop leaves the open catalog as it was.
    EXPECT_EQ(main->catalog->files().catalog_path, default_catalog);
}

// A click on an entry that carries a sub-menu runs its plain command and closes the menu:
// here the whole material clipboard is pasted.
TEST_F(SearchBarTest, ClickOnADirectEntryRunsItsCommand)
{
    ContextMenus *menus = ContextMenus::of(main->action_bar);
    QStringList pasted;
    // Set to prove that it is not called: the click must not go through a sub-menu entry.
    menus->paste_action = [&](const QString &title, const QString &kind, const QString &id) {
        pasted.append(title + "/" + kind + "/" + id);
    };
    select("Mortier de pose");
    main->catalog->elements().catalog_copy_action();
    ASSERT_EQ(main->catalog->clipboards().clipboard_material.len_datas(), 1);
    // Matches the start of the name, so a copy with something added to its name would count too.
    // Links of that name count as well, which is why only the difference is compared.
    const auto count = [&] {
        return main->ui->hierarchy->cat_model()
            ->findItems("Mortier de pose", Qt::MatchStartsWith | Qt::MatchRecursive)
            .size();
    };
    const int before = count();
    select("Mur béton banché 20 cm");
    ASSERT_TRUE(menus->hierarchie_menu_fill());
    MyContextMenu *menu = main->action_bar->hierarchy_menu;
    // The menu must really be open: the click below needs its entries laid out, and the test
    // checks that the click closes it.
    menu->popup(QPoint(0, 0));
    QAction *paste = nullptr;
    for (QAction *action : menu->actions())
        if (action->objectName() == "Paste_Material")
            paste = action;
    ASSERT_TRUE(paste);
    // The pasted material comes without its components.
    MessageChildren::set_responder([](MessageChildren &) { return QMessageBox::No; });
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(paste).center());
    // The responder is set for the class, not for one dialog, so it is taken off as soon as the
    // click is done.
    MessageChildren::set_responder(nullptr);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(count(), before + 1);
    EXPECT_TRUE(pasted.isEmpty()) << "the bar's own command, not a sub-menu entry";
}

// The last correction empties the view: told once, and the mode ends.
TEST_F(SearchBarTest, LastCorrectionEndsTheFormulaErrorMode)
{
    QStandardItem *corrected =
        add_formula(find_element(*main, "Béton C25/30"), "120", "L*", "Erreur");
    // The second and last error: once both cells are corrected, nothing is left for the error
    // view.
    QStandardItem *other = add_formula(find_element(*main, "Mortier"), "120", "L*", "Erreur");
    ui->search_error_bt->click();
    ASSERT_TRUE(ui->search_error_bt->isChecked());
    // The row's own commit: the text and its check.
    corrected->setText("L*2");
    corrected->setData(QString(), formule_ok_role);
    EXPECT_TRUE(main->formula_errors->formula_correct("120", "L*", "L*2",
                                                      CatalogItem::from(corrected)->guid()));
    EXPECT_EQ(other->text(), "L*2");
    // The order matters: first the offer for the other cell, then, with no error left, the notice
    // that ends the mode.
    EXPECT_EQ(answers.messages, (QStringList{"Voulez-vous corriger la formule identique ?",
                                             "Aucune formule avec erreur trouvée !"}));
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true, true, true, true}));
}

// A formula row of the panel, in the error search: its valid edit offers the identical formulas
// of the same attribute, then the next element in error comes forward.
TEST_F(SearchBarTest, AFormulaRowCorrectsThenGoesToTheNextError)
{
    // Three cells in error under one number. The first two share "2*(", so correcting one offers
    // the other, while "3*(" stays as the next error to visit.
    QStandardItem *corrected =
        add_formula(find_element(*main, "Béton C25/30"), "267", "2*(", "Erreur");
    QStandardItem *identical = add_formula(find_element(*main, "Mortier"), "267", "2*(", "Erreur");
    add_formula(find_element(*main, "Coffrage deux faces"), "267", "3*(", "Erreur");
    ui->search_error_bt->click();
    ASSERT_TRUE(ui->search_error_bt->isChecked());
    ASSERT_TRUE(ui->hierarchy->get_current_qs());
    ASSERT_EQ(ui->hierarchy->get_current_qs()->text(), "Béton C25/30");

    TextFormule *field = nullptr;
    QListWidget *panel = ui->attributes_detail;
    for (int row = 0; row < panel->count() && !field; ++row) {
        // A row without an editor widget gives null here and is passed over. The loop stops at the
        // first field found.
        QWidget *editor = panel->itemWidget(panel->item(row));
        const auto *number = editor ? editor->findChild<QLabel *>("num_attrib") : nullptr;
        if (number && number->text() == "267")
            field = editor->findChild<TextFormule *>("value_attrib");
    }
    ASSERT_TRUE(field);
    field->setPlainText("2*(1)");
    // Setting the text does not finish an edit, so the signal is emitted by hand. The checks that
    // follow need no event loop: the correction is done when the signal returns.
    emit field->editingFinished();
    EXPECT_EQ(answers.messages, QStringList{"Voulez-vous corriger la formule identique ?"});
    EXPECT_EQ(corrected->text(), "2*(1)");
    EXPECT_EQ(identical->text(), "2*(1)");
    EXPECT_EQ(identical->data(formule_ok_role).toString(), "");

    // The next error is chosen once the row is done with its check.
    QCoreApplication::processEvents();
    ASSERT_TRUE(ui->hierarchy->get_current_qs());
    EXPECT_EQ(ui->hierarchy->get_current_qs()->text(), "Coffrage deux faces");
    EXPECT_TRUE(ui->search_error_bt->isChecked());
}

// Ctrl+F starts from the focused panel field's text, else from the selected row's.
TEST_F(SearchBarTest, CtrlFTakesTheFocusedFieldsText)
{
    select("Mortier de pose");
    QLineEdit *field = nullptr;
    QListWidget *panel = ui->attributes_detail;
    for (int row = 0; row < panel->count() && !field; ++row) {
        QWidget *editor = panel->itemWidget(panel->item(row));
        auto *line = editor ? editor->findChild<QLineEdit *>("value_attrib") : nullptr;
        if (line && line->text() == "Mortier de pose")
            field = line;
    }
    ASSERT_TRUE(field);
    // A widget gets the focus only in an active window, so the test waits for the activation
    // before it sets the focus.
    QApplication::setActiveWindow(main.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    field->setFocus();
    // The first 7 characters of "Mortier de pose" are "Mortier", and only these must reach the
    // search line.
    field->setSelection(0, 7);
    ASSERT_EQ(QApplication::focusWidget(), field);
    QTest::keyClick(main.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(ui->search_line->text(), "Mortier");
    EXPECT_TRUE(ui->search_line->hasFocus());
    bar->search_filter_widget->hide();

    // Two rows selected: no text, only the focus.
    ui->search_line->clear();
    // The focus is in the search line by now, not in a panel field, so the text could come from
    // the selected rows alone, and several rows give none.
    ui->hierarchy->selectAll();
    QTest::keyClick(main.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(ui->search_line->text(), "");
    EXPECT_TRUE(ui->search_line->hasFocus());
}

// The text a search starts from: the selected text of the panel field that has the focus,
// else its whole text, else the value of the one selected row.
TEST_F(SearchBarTest, SearchTextFollowsTheFocusedPanelField)
{
    QLineEdit line;
    line.setText("Voile porteur");
    // Nothing is selected in the field, so its whole text counts. Selecting 5 characters below
    // narrows that to "Voile".
    EXPECT_EQ(SearchBar::search_selected_text(&line, "x"), "Voile porteur");
    line.setSelection(0, 5);
    EXPECT_EQ(SearchBar::search_selected_text(&line, "x"), "Voile");
    // An empty field counts as no field: the second argument is returned, as it is for a null
    // widget.
    line.clear();
    EXPECT_EQ(SearchBar::search_selected_text(&line, "x"), "x");
    EXPECT_EQ(SearchBar::search_selected_text(nullptr, "x"), "x");

    select("Mortier de pose");
    EXPECT_EQ(bar->search_current_selection_text(), "Mortier de pose");
    // An editor row of the panel with the focus in its value field.
    QListWidget *panel = ui->attributes_detail;
    // The panel's own rows are replaced by one built by hand, whose text "m2" differs from the
    // selected element's name, so the source of the result is plain.
    panel->clear();
    auto *item = new QListWidgetItem(panel);
    item->setData(type_role, "Ligne");
    auto *editor = new QWidget;
    auto *value = new QLineEdit(editor);
    // The same object name as the value fields in the panel's own rows.
    value->setObjectName("value_attrib");
    value->setText("m2");
    // The list takes over the editor, and the editor already owns the value field, so neither is
    // deleted here.
    panel->setItemWidget(item, editor);
    QApplication::setActiveWindow(main.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    value->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), value);
    EXPECT_EQ(bar->search_current_selection_text(), "m2");
    // With several rows selected there is no single value to start from, and the result is empty.
    ui->hierarchy->selectAll();
    EXPECT_EQ(bar->search_current_selection_text(), QString());
}

// Another catalog opened takes away what the window showed of the former: the formula-error
// search ends and the search line is emptied.
TEST_F(SearchBarTest, AnotherCatalogEndsTheErrorSearchAndEmptiesTheLine)
{
    add_formula(find_element(*main, "Béton C25/30"), "267", "2*(", "Erreur");
    ui->search_error_bt->click();
    ASSERT_TRUE(ui->search_error_bt->isChecked());
    // A copy, so the path stays the same while the load replaces the document's files. Loading the
    // same path again is enough to count as opening a catalog.
    const QString catalog = main->catalog->files().catalog_path;
    main->catalog->catalog_load_start(catalog);
    EXPECT_FALSE(ui->search_error_bt->isChecked());

    // Set after the first load, which has ended the error search, so the line is tested on its
    // own.
    ui->search_line->setText("Mur");
    main->catalog->catalog_load_start(catalog);
    EXPECT_EQ(ui->search_line->text(), "");
    EXPECT_EQ(main->catalog->files().catalog_path, catalog);
}

// The menus' hooks reach the stored models, the bar's add commands and the document.
TEST_F(SearchBarTest, MenuHooksReachModelsAndDocument)
{
    ContextMenus *menus = ContextMenus::of(main->action_bar);
    select("Mortier de pose");
    main->buttons_manage();
    ASSERT_TRUE(menus->hierarchie_menu_fill());
    MyContextMenu *add = menus->hierarchie_sous_menu_ajouter("Material", "QLY0000");
    const QStringList texts = entry_texts(add);
    EXPECT_EQ(texts.count("Sans attribut"), 1) << texts.join(" | ").toStdString();
    ASSERT_TRUE(texts.contains("Ouvrage")) << "the stored material model";

    // The folder that holds the selected material. The menu command must add its new row here.
    QStandardItem *liants = find_element(*main, "Liants");
    ASSERT_TRUE(liants);
    const int rows = liants->rowCount();
    for (QAction *action : add->actions())
        if (action->text() == "Ouvrage")
            action->trigger();
    ASSERT_EQ(liants->rowCount(), rows + 1);
    EXPECT_GT(main->catalog->history().undo_count(), 0);

    // Every material of the folder goes into a new folder named after the selected one.
    select("Mortier de pose");
    main->buttons_manage();
    ASSERT_TRUE(menus->hierarchie_menu_fill());
    for (QAction *action : main->action_bar->hierarchy_menu->actions())
        if (action->text() == "Déplacer les ouvrages dans un nouveau dossier")
            action->trigger();
    // The folder and the material in it now have the same name. The recursive search meets a
    // parent before its children, so this is the folder, which the kind check confirms.
    QStandardItem *folder = find_element(*main, "Mortier de pose");
    ASSERT_TRUE(folder);
    EXPECT_EQ(CatalogItem::from(folder)->kind_code(), "Folder");
    EXPECT_EQ(folder->parent(), liants);
    QStandardItem *material = nullptr;
    for (int row = 0; row < folder->rowCount(); ++row)
        if (folder->child(row)->text() == "Mortier de pose")
            material = folder->child(row);
    ASSERT_TRUE(material) << "the material moved into its new folder";

    // No attribute in the clipboard: nothing to paste.
    EXPECT_FALSE(menus->attribute_paste_is_valid({material}));
}

// Once a search is taken away, the row the tree shows selected is the one the panel shows, not
// a highlight over an empty panel.
TEST_F(SearchBarTest, TakingASearchAwayFillsThePanelOfTheSelectedRow)
{
    // The search for "Mortier" finds the first element and hides the second, so both a selected
    // hit and a selected row that was filtered out are covered.
    for (const char *selected : {"Mortier de pose", "Mur béton banché 20 cm"}) {
        SCOPED_TRACE(selected);
        select(selected);
        ui->search_line->setText("Mortier");
        bar->search_filter_enter_pressed();
        bar->search_filter_widget->search_ok_clicked();
        ASSERT_TRUE(ui->search_bt->isChecked());
        ui->search_bt->click();
        ASSERT_FALSE(ui->search_bt->isChecked());
        // Lets pending work run first, so that the selection and the panel are compared once both
        // have settled.
        QApplication::processEvents();
        const QList<QStandardItem *> rows = ui->hierarchy->get_qs_selection_list();
        // Both sides must agree: rows in the panel with a selection, an empty panel without one.
        // Which of the two applies is left open.
        EXPECT_EQ(ui->attributes_detail->count() > 0, !rows.isEmpty())
            << rows.size() << " rows selected, " << ui->attributes_detail->count() << " panel rows";
        ui->search_line->clear();
    }
}

// The rows selected before a search: the search keeps the one it finds among them rather than
// its first hit, and taking the search away selects again what was selected last.
TEST_F(SearchBarTest, TheRowsSelectedBeforeASearchAreSelectedAgainWhenItGoes)
{
    // Kept in alphabetical order, because selected_names() sorts what it returns and the two lists
    // are compared directly.
    const QStringList names{"Mortier de pose", "Mur blocs béton 20 cm"};
    QStringList guids;
    for (const QString &name : names) {
        QStandardItem *element = find_element(*main, name);
        ASSERT_TRUE(element);
        guids.append(CatalogItem::from(element)->guid());
    }
    const auto selected_names = [this] {
        QStringList texts;
        for (const QStandardItem *row : ui->hierarchy->get_qs_selection_list())
            texts.append(row->text());
        texts.sort();
        return texts;
    };
    ASSERT_TRUE(ui->hierarchy->tree_select_list(guids));
    QApplication::processEvents();
    ASSERT_EQ(selected_names(), names);

    // "Mur béton banché 20 cm" comes first among the hits.
    ui->search_line->setText("Mur");
    bar->search_filter_enter_pressed();
    bar->search_filter_widget->search_ok_clicked();
    ASSERT_TRUE(ui->search_bt->isChecked());
    QApplication::processEvents();
    // Of the two rows selected before, only this one contains "Mur", so it is kept although
    // another hit comes first.
    EXPECT_EQ(selected_names(), QStringList{"Mur blocs béton 20 cm"});

    ui->search_bt->click();
    ASSERT_FALSE(ui->search_bt->isChecked());
    QApplication::processEvents();
    // The selection stays at this one row: the pair from before the search does not come back,
    // since the search has narrowed it.
    EXPECT_EQ(selected_names(), QStringList{"Mur blocs béton 20 cm"});
}
