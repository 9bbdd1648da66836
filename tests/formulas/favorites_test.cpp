/*
 * Checks favourite formulas from the JSON settings file up to the manager window, its tabs, the
 * menu and the family dialog. A typical test writes the store as raw text, loads it through the
 * manager, acts on the widgets, then saves and parses the file again. The fixture removes the
 * store before each of its tests, so a first load or menu seeds the default family. Tabs,
 * tabs_list and function keys share one index, and the last tab of the bar is the add tab, which
 * belongs to no family. Dialog texts are collected in messages, which lets a test count what the
 * user was told.
 */
#include "formulastest.h"

#include "formulas/core/favoritestore.h"
#include "formulas/formula.h"
#include "formulas/formulacontext.h"
#include "formulas/formulafavorite.h"
#include "formulas/formulafavoritemenu.h"
#include "formulas/formulafavoritemodify.h"
#include "formulas/formulafavoritetab.h"
#include "formulas/formulafavoritetabbar.h"
#include "formulas/formulalook.h"
#include "foundation/formats.h"
#include "foundation/itemroles.h"
#include "foundation/jsontools.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/mycontextmenu.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>

namespace {

// A file that cannot be opened gives the same empty bytes as an empty one, so a comparison with
// this result does not tell the two apart.
QByteArray read_store()
{
    QFile file(settings_file_path(formula_fav_config_file));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERT needs a function returning void, and it leaves only this helper: after a failed open
// the test itself goes on. The bytes reach the disk when file is destroyed on return.
void write_store(const QByteArray &bytes)
{
    QFile file(settings_file_path(formula_fav_config_file));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Owns the windows that the manager and the editor work with. The context holds plain pointers to
// look, main_window and datas, so these must outlive both objects.
class FavoritesTest : public FormulasTest
{
protected:
    void SetUp() override
    {
        FormulasTest::SetUp();
        // Without this, families left by an earlier test would be loaded and the expected seeding
        // would not happen.
        QFile::remove(settings_file_path(formula_fav_config_file));
        main_window = std::make_unique<QWidget>();
        context.main_window = main_window.get();
        context.tarvelo = datas.get();
        context.look = &look;
        manager = std::make_unique<FormulaFavorite>(context);
        editor = std::make_unique<Formula>(context, manager.get());
        // Manager and editor refer to each other: the editor takes the manager when built, so the
        // manager can only be given the editor afterwards.
        manager->set_formula_editor(editor.get());
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the editor was built on the manager, and both on a context that
        // points to the main window and to datas. The base class is torn down last for the same
        // reason.
        editor.reset();
        manager.reset();
        main_window.reset();
        FormulasTest::TearDown();
    }

    QTabWidget *tabs() const { return manager->findChild<QTabWidget *>(QStringLiteral("onglet")); }

    QStringList family_titles(int index) const
    {
        QStringList titles;
        // Reading through the tab's filter rather than formulas_fav_model gives the rows of this
        // one family, in the order the tab shows them.
        const QSortFilterProxyModel *filter = manager->family_tab(index)->filtre_famille;
        for (int row = 0; row < filter->rowCount(); ++row)
            titles << filter->index(row, col_favoris_formule_titre).data().toString();
        return titles;
    }

    FormulaLook look;
    std::unique_ptr<QWidget> main_window;
    FormulaContext context;
    std::unique_ptr<FormulaFavorite> manager;
    std::unique_ptr<Formula> editor;
};

} // namespace

TEST(FavoriteTitles, NewTitlesTable)
{
    // Numbers are padded to two digits, "Formule 01" to "Formule 99", so that they match the form
    // of the titles under test.
    QStringList all;
    for (int n = 1; n <= 99; ++n)
        all << QStringLiteral("Formule %1").arg(n, 2, 10, QLatin1Char('0'));
    const struct
    {
        // Taken titles in capitals still block the base, so case is ignored. A trailing number is
        // raised at its own width, 09 to 10 and 99 to 100; a base without a number gets " - 1"; a
        // free base comes back unchanged. With 01 to 99 all taken, "Formule 01" is expected to
        // become "Formule 01 - 1" and not "Formule 100".
        QString base;
        QStringList titles;
        QString expected;
    } cases[] = {
        {"Formule 01", {"FORMULE 01"}, "Formule 02"},
        {"Formule 09", {"FORMULE 09"}, "Formule 10"},
        {"Mur 99", {"MUR 99"}, "Mur 100"},
        {"Surface", {"SURFACE"}, "Surface - 1"},
        {"Favoris", {}, "Favoris"},
        {"Formule 01", all, "Formule 01 - 1"},
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(example.base.toStdString());
        EXPECT_EQ(find_new_title(example.base, example.titles), example.expected);
    }
}

TEST_F(FavoritesTest, AFirstMenuSeedsTheStoreAndSavingIntoAFamilyAppendsTheNextTitle)
{
    FavoriteMenuHost host;
    host.tarvelo = datas.get();
    host.manager = manager.get();
    // Building the menu has a side effect checked just below: with no store on disk, it writes the
    // default family with one formula.
    const auto menu = formula_favorite_menu_build(host);
    const auto content = json_parse(read_store());
    ASSERT_TRUE(content.contains("Favoris"));
    EXPECT_EQ(json_text(content["Favoris"]["icon"]), ":/Images/attribute_model_show.svg");
    EXPECT_EQ(json_text(content["Favoris"]["formulas"]["Formule 01"]), "@99@");
    QStringList entries;
    // Each family is a submenu whose first action saves into it; its formulas follow. Only the
    // submenus are walked, so actions placed directly in the menu are not counted.
    for (QMenu *submenu : menu->findChildren<QMenu *>())
        for (QAction *action : submenu->actions())
            entries << action->text();
    EXPECT_EQ(entries, QStringList({"Enregistrer cette formule dans 'Favoris'", "Formule 01"}));

    // With the formulas left out, only the saving action remains, hence a single entry.
    host.list_formulas = false;
    const auto read_only = formula_favorite_menu_build(host);
    EXPECT_EQ(read_only->findChildren<QMenu *>().first()->actions().size(), 1);

    // The return value is the title given to the new formula: "Formule 01" is taken by the seed,
    // so the next is "Formule 02". An unknown family gives an empty string and is not created on
    // the fly.
    EXPECT_EQ(save_config_add_item("Favoris", "@12@"), "Formule 02");
    EXPECT_EQ(save_config_add_item("Inconnue", "@12@"), QString());
    const auto after = json_parse(read_store());
    EXPECT_EQ(after["Favoris"]["formulas"].size(), 2u);
    EXPECT_EQ(json_text(after["Favoris"]["formulas"]["Formule 02"]), "@12@");
}

TEST_F(FavoritesTest, AStoreWithATypoIsReportedAndNeverOverwritten)
{
    // Two things break this text: the comma after "1" and a missing last brace, three being opened
    // and two closed.
    const QByteArray typo = "{\"Favoris\": {\"icon\": \"\", \"formulas\": {\"A\": \"1\",}}";
    write_store(typo);
    // The returned content is empty both for a broken store and for one without families; this
    // flag is what separates them, and it guards the file from being seeded over.
    bool unreadable = false;
    EXPECT_TRUE(manager->store_load(&unreadable).empty());
    EXPECT_TRUE(unreadable);
    EXPECT_EQ(messages.size(), 1);
    // The three ways that would normally write or seed the store are tried in turn: opening the
    // manager, adding a formula, building the menu. Each must leave the file alone.
    manager->formula_fav_personnaliser(main_window.get());
    EXPECT_FALSE(manager->isVisible());
    EXPECT_EQ(save_config_add_item("Favoris", "@12@"), QString());
    FavoriteMenuHost host;
    host.manager = manager.get();
    formula_favorite_menu_build(host);
    // Compared byte by byte, since the broken text cannot be parsed and the user's own typing is
    // what has to survive.
    EXPECT_EQ(read_store(), typo);

    // An empty file is no content to keep: it is seeded.
    write_store("");
    EXPECT_TRUE(manager->store_load().contains("Favoris"));
}

TEST_F(FavoritesTest, LoadingMakesTitlesUniqueAndSkipsWhatItCannotUse)
{
    // Six entries, of which four load. "Cassée" is no object and "Texte" has text in place of its
    // formulas, so both are skipped; null formulas are accepted as an empty family. "FAVORIS"
    // differs from the first family only by case, which is enough to collide.
    write_store(R"json({
  "Favoris": {"icon": "", "formulas": {"Formule 01": "@99@"}},
  "FAVORIS": {"icon": "attribute_model_show.svg", "formulas": {"Formule 01": "@12@"}},
  "Cassée": 5,
  "Texte": {"icon": "", "formulas": "abc"},
  "Vide": {"icon": "", "formulas": null},
  "Murs (ext.)": {"icon": ":/Images/attribute_model_show.svg", "formulas": {"Enduit": "@13@"}}
})json");
    ASSERT_TRUE(manager->onglets_chargement());
    EXPECT_EQ(manager->tabs_list, QStringList({"Favoris", "FAVORIS - 1", "Vide", "Murs (ext.)"}));
    // Four families and the add tab.
    EXPECT_EQ(tabs()->count(), 5);
    EXPECT_EQ(family_titles(0), QStringList({"Formule 01"}));
    // Formula titles are unique over all families, not within one: "Formule 01" already stands in
    // "Favoris", so the second family's copy becomes "Formule 02".
    EXPECT_EQ(family_titles(1), QStringList({"Formule 02"}));
    // A family without formulas receives one, titled like the family itself.
    EXPECT_EQ(family_titles(2), QStringList({"Vide"}));
    EXPECT_EQ(family_titles(3), QStringList({"Enduit"}));
    // Function keys start at F6 for index 0, so index 3 gets F9.
    EXPECT_EQ(tabs()->tabToolTip(0), "Favoris (F6)");
    EXPECT_EQ(tabs()->tabToolTip(3), "Murs (ext.) (F9)");
    // The renaming done while loading does not count as a change by the user, so closing at this
    // point has nothing to ask about.
    EXPECT_FALSE(manager->change_made);

    ASSERT_TRUE(manager->enregistrer_config());
    const auto saved = json_parse(read_store());
    // Saving writes what was loaded, so the two skipped entries are gone from the file.
    EXPECT_EQ(saved.size(), 4u);
    // The empty icon was replaced by the default one, and it is written as a bare file name
    // without the ":/Images/" prefix.
    EXPECT_EQ(json_text(saved["Favoris"]["icon"]), "attribute_model_show.svg");
    EXPECT_EQ(json_text(saved["FAVORIS - 1"]["formulas"]["Formule 02"]), "@12@");
    EXPECT_EQ(json_text(saved["Murs (ext.)"]["formulas"]["Enduit"]), "@13@");
    EXPECT_EQ(saved["Favoris"]["formulas"].size(), 1u);
}

TEST_F(FavoritesTest, DeletingTheOnlyFamilyWritesNothingAndTheNextOpeningSeedsAgain)
{
    ASSERT_TRUE(manager->onglets_chargement());
    ASSERT_EQ(manager->tabs_list, QStringList({"Favoris"}));
    manager->onglet_suppression_action(0);
    EXPECT_TRUE(manager->tabs_list.isEmpty());
    // Only the add tab is left.
    EXPECT_EQ(tabs()->count(), 1);
    EXPECT_EQ(manager->formulas_fav_model->rowCount(), 0);
    ASSERT_TRUE(manager->enregistrer_config());
    // Saving without any family succeeds and leaves a store that parses as empty. The next load
    // treats it like a first start and seeds it again.
    EXPECT_TRUE(json_parse(read_store()).empty());
    ASSERT_TRUE(manager->onglets_chargement());
    EXPECT_EQ(manager->tabs_list, QStringList({"Favoris"}));
    EXPECT_EQ(family_titles(0), QStringList({"Formule 01"}));
}

TEST_F(FavoritesTest, AnsweringNonWhenClosingKeepsTheStore)
{
    manager->formula_fav_personnaliser(main_window.get());
    ASSERT_TRUE(manager->isVisible());
    // Taken after the opening, because the opening itself seeds the file.
    const QByteArray before = read_store();
    // With no title given, the default "Favoris" is used; it is taken, which leads to "Favoris -
    // 1". The null formulas then give the family one formula of that same title.
    manager->onglet_ajouter_action(QString(), QString(), nlohmann::ordered_json());
    EXPECT_EQ(manager->tabs_list, QStringList({"Favoris", "Favoris - 1"}));
    EXPECT_EQ(family_titles(1), QStringList({"Favoris - 1"}));
    // This answer function replaces the one in place, so it must record the text itself for
    // messages.last() to find the question.
    MessageDialog::set_responder([this](MessageDialog &dialog) {
        messages << dialog.message_text();
        return QMessageBox::No;
    });
    manager->close();
    EXPECT_EQ(messages.last(), "Voulez-vous enregistrer les modifications ?");
    EXPECT_EQ(read_store(), before);
}

TEST_F(FavoritesTest, TheFamilyTabChecksTitlesOverTheWholeStore)
{
    write_store(
        R"json({"Favoris": {"icon": "", "formulas": {"Formule 01": "@99@", "Formule 09": "1"}},
                   "Murs": {"icon": "", "formulas": {"Enduit": "@12@"}}})json");
    // Opening on "Formule 01" makes it the current formula, and the table below depends on that: a
    // formula may keep its own title, while any other use of it is a duplicate.
    manager->formula_fav_personnaliser(main_window.get(), "Favoris", "Formule 01");
    FormulaFavoriteTab *tab = manager->family_tab(0);
    ASSERT_NE(tab, nullptr);
    auto *title = tab->findChild<QLineEdit *>(QStringLiteral("titre"));
    auto *check = tab->findChild<QPushButton *>(QStringLiteral("bt_verif_titre"));
    // "enduit" clashes with "Enduit" of the other family, so neither case nor family matters.
    // "FORMULE 01" is refused although it differs from the current title only by case; the exact
    // "Formule 01" is accepted.
    const struct
    {
        QString text;
        bool valid;
        QString tooltip;
    } cases[] = {
        {"", false, "Impossible de laisser ce titre sans texte."},
        {"enduit", false, "Ce titre est déjà utilisé."},
        {"FORMULE 01", false, "Ce titre est déjà utilisé."},
        {"Formule 01", true, "C'est tout bon !"},
        {"Nouveau titre", true, "C'est tout bon !"},
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(example.text.toStdString());
        title->setText(example.text);
        EXPECT_EQ(tab->verification(), example.valid);
        EXPECT_EQ(check->toolTip(), example.tooltip);
    }
    // Ending the input with a refused title puts the formula's own title back, yet the tab still
    // counts as modified.
    title->setText("enduit");
    tab->texte_finish();
    EXPECT_EQ(title->text(), "Formule 01");
    EXPECT_TRUE(tab->modification_en_cours);

    // The copy takes the next free number after its source, 09 to 10, and becomes the selected
    // formula.
    tab->formula_select("Formule 09");
    tab->dupliquer_formule();
    EXPECT_EQ(tab->current_formula_find(), "Formule 10");
    EXPECT_EQ(family_titles(0), QStringList({"Formule 01", "Formule 09", "Formule 10"}));
}

TEST_F(FavoritesTest, TheFamilyDialogChecksTheTitle)
{
    FormulaFavoriteModify dialog(nullptr, datas.get());
    QSignalSpy applied(&dialog, &FormulaFavoriteModify::appliquer_modifications);
    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("onglet_texte"));
    auto *save = dialog.findChild<QPushButton *>(QStringLiteral("bt_enregistrer"));
    // The list of taken titles includes the family's own, "Favoris", which must stay valid so that
    // the icon alone can be changed.
    dialog.formulas_fav_personnaliser("Favoris", ":/Images/add.svg", {"Favoris", "Murs"});
    // Unlike the formula titles, this check is exact: "murs" and " Murs" are both accepted beside
    // "Murs". Only a blank title or another family's exact title is refused.
    const struct
    {
        QString text;
        bool valid;
    } cases[] = {
        {"Favoris", true}, {"   ", false}, {"Murs", false}, {"murs", true}, {" Murs", true}};
    for (const auto &example : cases) {
        SCOPED_TRACE(example.text.toStdString());
        field->setText(example.text);
        EXPECT_EQ(dialog.verification(), example.valid);
        EXPECT_EQ(save->isEnabled(), example.valid);
    }
    field->setText(" Murs");
    dialog.supprimer_icone();
    dialog.enregistrer();
    ASSERT_EQ(applied.size(), 1);
    // The signal carries the old title, the new one with its leading space kept, and the icon,
    // empty after its removal. The old title lets the receiver find the family to change.
    EXPECT_EQ(applied.at(0), QVariantList({"Favoris", " Murs", ""}));
    EXPECT_TRUE(dialog.ancien_titre.isEmpty());
}

TEST_F(FavoritesTest, TheTabBarKeepsItsAddTabAndReportsWhereADraggedTabStands)
{
    write_store(R"json({"A": {"icon": "", "formulas": {"a": "1"}},
                   "B": {"icon": "", "formulas": {"b": "2"}},
                   "C": {"icon": "", "formulas": {"c": "3"}}})json");
    // Three tabs of at least 110 pixels and the add tab of 40 need 370 or more; 900 leaves room to
    // show them all, so the drag can work on real tab positions.
    manager->resize(900, 500);
    manager->formula_fav_personnaliser(main_window.get());
    auto *bar = qobject_cast<FormulaFavoriteTabBar *>(tabs()->tabBar());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->count(), 4);
    EXPECT_EQ(bar->tabRect(3).width(), 40);
    EXPECT_GE(bar->tabRect(0).width(), 110);
    EXPECT_EQ(bar->tabButton(3, QTabBar::RightSide), nullptr);

    QSignalSpy deletes(bar, &FormulaFavoriteTabBar::del_signal);
    // The bar only reports which tab was asked to close. The count stays at 4 because the removal
    // is left to whoever receives the signal.
    bar->del_tab(qobject_cast<QAbstractButton *>(bar->tabButton(2, QTabBar::RightSide)));
    ASSERT_EQ(deletes.size(), 1);
    EXPECT_EQ(deletes.at(0).at(0).toInt(), 2);
    EXPECT_EQ(bar->count(), 4);

    // Drag A past B, then let go above the bar.
    QSignalSpy moves(bar, &FormulaFavoriteTabBar::move_signal);
    const QRect first = bar->tabRect(0);
    const QPoint start = first.center();
    // Five pixels past the centre of B, so that the dragged tab changes places with it but not
    // with C.
    const QPoint over(bar->tabRect(1).center().x() + 5, start.y());
    QMouseEvent press(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    // QTabBar starts a drag only once the pointer has moved far enough from the press, so the path
    // is sent in steps. The last step lies less than 5 pixels before over, thus still beyond the
    // centre of B.
    for (int x = start.x(); x <= over.x(); x += 5) {
        QMouseEvent move(QEvent::MouseMove, QPoint(x, start.y()), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(over.x(), -40), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &release);
    QApplication::processEvents();
    QStringList shown;
    // Stops before the last tab, the add tab, which has no entry in tabs_list.
    for (int index = 0; index < bar->count() - 1; ++index)
        shown << bar->tabText(index);
    // tabs_list decides which family an index means, so it must follow the bar after a move.
    EXPECT_EQ(manager->tabs_list, shown);
    EXPECT_EQ(shown, QStringList({"B", "A", "C"}));
    // Released above the bar: the bar still tells where the tab now stands.
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves.at(0).at(0).toInt(), 0);
    EXPECT_EQ(moves.at(0).at(1).toInt(), 1);
    EXPECT_TRUE(bar->isTabVisible(3));

    // Down to one family: its close button is disabled.
    manager->onglet_suppression_action(2);
    // C at index 2 was removed first, so A still stands at index 1 and B is the one left.
    manager->onglet_suppression_action(1);
    EXPECT_FALSE(bar->tabButton(0, QTabBar::RightSide)->isEnabled());
    manager->close();
}

TEST_F(FavoritesTest, FunctionKeysAndTooltipsFollowTheTabPositions)
{
    write_store(R"json({"A": {"icon": "", "formulas": {"a": "1"}},
                   "B": {"icon": "", "formulas": {"b": "2"}},
                   "C": {"icon": "", "formulas": {"c": "3"}}})json");
    manager->formula_fav_personnaliser(main_window.get());
    // The key goes to the manager itself, so the shortcut is tested without depending on which
    // child has the focus.
    const auto press = [this](int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(manager.get(), &event);
    };
    press(Qt::Key_F7);
    EXPECT_EQ(tabs()->currentIndex(), 1);
    // F9 means index 3, here the add tab behind three families: the key must not select it.
    press(Qt::Key_F9);
    EXPECT_EQ(tabs()->currentIndex(), 1);
    // Removing the first family shifts the others down, so their tooltips have to be numbered
    // anew: B moves from F7 to F6.
    manager->onglet_suppression_action(0);
    EXPECT_EQ(manager->tabs_list, QStringList({"B", "C"}));
    EXPECT_EQ(tabs()->tabToolTip(0), "B (F6)");
    EXPECT_EQ(tabs()->tabToolTip(1), "C (F7)");
    EXPECT_TRUE(manager->change_made);
    manager->enregistrer();
    EXPECT_FALSE(manager->isVisible());
    const auto saved = json_parse(read_store());
    EXPECT_FALSE(saved.contains("A"));
    EXPECT_EQ(saved.size(), 2u);
}

TEST_F(FavoritesTest, AFamilyTabTakesOnlyTheEditorResultsForItsOwnField)
{
    manager->formula_fav_personnaliser(main_window.get());
    FormulaFavoriteTab *tab = manager->family_tab(0);
    ASSERT_NE(tab, nullptr);
    auto *field = tab->findChild<QPlainTextEdit *>(QStringLiteral("valeur_attr"));
    ASSERT_EQ(field->toPlainText(), "@99@");
    QPlainTextEdit other;
    // One editor serves every tab and its signal names the field it was opened for. A tab that did
    // not compare this pointer with its own field would take over a result meant for another.
    emit editor->modif_formule(&other, QStringLiteral("@220@"), 0);
    EXPECT_EQ(field->toPlainText(), "@99@");
    EXPECT_FALSE(tab->modification_en_cours);

    tab->ouvrir_createur_formule();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowModality(), Qt::ApplicationModal);
    editor->findChild<QPlainTextEdit *>(QStringLiteral("valeur_attr"))
        ->setPlainText(QStringLiteral("@220@*2"));
    // Saving in the editor must reach the field, the model row and the modified flag together; the
    // file is only written later, by the manager's enregistrer.
    editor->formula_save();
    EXPECT_EQ(field->toPlainText(), "@220@*2");
    EXPECT_EQ(manager->formulas_fav_model->item(0, col_favoris_formule_formule)->text(), "@220@*2");
    EXPECT_TRUE(tab->modification_en_cours);
    manager->enregistrer();
    EXPECT_EQ(json_text(json_parse(read_store())["Favoris"]["formulas"]["Formule 01"]), "@220@*2");
}

TEST_F(FavoritesTest, TooltipsEscapeTheFormulaText)
{
    // Tooltips may be read as rich text, where a bare "<2" would be taken for the start of a tag
    // and the rest of the formula could vanish.
    const QString tooltip = formula_favorite_tooltip(datas.get(), "1<2 & 3>2");
    EXPECT_TRUE(tooltip.contains("1&lt;2 &amp; 3&gt;2"));
    EXPECT_FALSE(tooltip.contains("1<2"));

    ASSERT_TRUE(manager->onglets_chargement());
    manager->onglet_ajouter_action("<b>Murs</b>", QString(), nlohmann::ordered_json());
    EXPECT_TRUE(tabs()->tabToolTip(1).contains("&lt;b&gt;Murs&lt;/b&gt; (F7)"));
}

TEST_F(FavoritesTest, AFailedWriteKeepsTheManagerOpenWithItsChanges)
{
    manager->formula_fav_personnaliser(main_window.get());
    manager->onglet_ajouter_action(QStringLiteral("Murs"), QString(), nlohmann::ordered_json());
    const QByteArray before = read_store();
    // A folder in place of the file: the store cannot replace it.
    const QString path = settings_file_path(formula_fav_config_file);
    ASSERT_TRUE(QFile::remove(path));
    // mkpath also creates the store's own path as a folder, and the inner folder keeps it from
    // being empty.
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/blocked")));

    // Told once, with the file and the reason.
    const QString failure =
        "Le fichier " + path + " n'a pas pu être écrit : Le chemin désigne un dossier.";
    manager->enregistrer();
    EXPECT_EQ(messages, QStringList{failure});
    EXPECT_TRUE(manager->isVisible());
    EXPECT_TRUE(manager->change_made);

    // Closing and answering Ok to the question does not lose the family either.
    messages.clear();
    // The question comes first, then the failure. The close must be refused after the failed save,
    // or the new family would be lost with the window.
    manager->close();
    EXPECT_EQ(messages, QStringList({"Voulez-vous enregistrer les modifications ?", failure}));
    EXPECT_TRUE(manager->isVisible());
    EXPECT_EQ(manager->tabs_list, QStringList({"Favoris", "Murs"}));

    ASSERT_TRUE(QDir(path).removeRecursively());
    messages.clear();
    // Nothing is entered again: the family kept in memory is enough for the second attempt.
    manager->enregistrer();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(manager->isVisible());
    const auto saved = json_parse(read_store());
    EXPECT_TRUE(saved.contains("Murs"));
    EXPECT_NE(read_store(), before);
}

// Adding a formula from a formula host when the file cannot be written: told once, with the
// file and the reason, and the manager opens with the formula in its family, to be saved from
// there.
TEST_F(FavoritesTest, AFailedAddIsToldAndTheManagerKeepsTheFormula)
{
    write_store(R"json({"Favoris": {"icon": "", "formulas": {"Formule 01": "@99@"}},
                        "Murs": {"icon": "", "formulas": {"Enduit": "@13@"}}})json");
    const QByteArray before = read_store();
    // The backup folder is a file: the store cannot be backed up, so it is not written.
    const QString backup =
        QFileInfo(settings_file_path(formula_fav_config_file)).path() + QStringLiteral("/Backup");
    // removeRecursively also returns true when the folder does not exist, so this holds whether or
    // not a backup was made before.
    ASSERT_TRUE(QDir(backup).removeRecursively());
    {
        // The inner block closes the file before the save is tried.
        QFile blocker(backup);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }

    // The empty result means nothing was stored; on success the title would be expected here.
    EXPECT_EQ(formula_favorite_save(QStringLiteral("@120@+1"), QStringLiteral("Murs"),
                                    manager.get(), main_window.get()),
              QString());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(backup)) << messages.first().toStdString();
    EXPECT_TRUE(messages.first().contains("Un élément du chemin n'est pas un dossier."))
        << messages.first().toStdString();
    EXPECT_TRUE(messages.first().contains("gardée dans le gestionnaire"));
    EXPECT_EQ(read_store(), before);

    ASSERT_TRUE(manager->isVisible());
    EXPECT_TRUE(manager->change_made);
    const int murs = manager->tabs_list.indexOf(QStringLiteral("Murs"));
    EXPECT_EQ(tabs()->currentIndex(), murs);
    // "Murs" holds no numbered title, yet the new formula is "Formule 02": "Formule 01" is taken
    // in "Favoris" and titles are unique over the whole store.
    EXPECT_EQ(family_titles(murs), QStringList({"Enduit", "Formule 02"}));

    // Once the file can be written, the manager saves it.
    ASSERT_TRUE(QFile::remove(backup));
    messages.clear();
    manager->enregistrer();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(manager->isVisible());
    EXPECT_EQ(json_text(json_parse(read_store())["Murs"]["formulas"]["Formule 02"]), "@120@+1");
}

// The menu offers the default family when the file is empty (its seed could not be written):
// a formula stored into it keeps that family.
TEST_F(FavoritesTest, AFormulaStoredIntoTheOfferedDefaultFamilyKeepsIt)
{
    // The default family is put in first with its "Formule 01", which is why the added formula
    // becomes "Formule 02". Only the default family gets this; another unknown name is refused.
    write_store("");
    EXPECT_EQ(save_config_add_item(QStringLiteral("Favoris"), QStringLiteral("@12@")),
              "Formule 02");
    const auto saved = json_parse(read_store());
    EXPECT_EQ(json_text(saved["Favoris"]["formulas"]["Formule 01"]), "@99@");
    EXPECT_EQ(json_text(saved["Favoris"]["formulas"]["Formule 02"]), "@12@");
}
