#include "mainwindow/mainwindow.h"

#include "dialoganswers.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include "document/ui/catalogdatas.h"
#include "formulas/formula.h"
#include "library/library.h"
#include "library/librarytabbar.h"
#include "library/librarytabbase.h"
#include "library/librarytabmanage.h"
#include "mainwindow/actionbar.h"
#include "mainwindow/mainwindowform.h"
#include "search/replace.h"
#include "search/replaceform.h"

#include "foundation/databasekinds.h"
#include "foundation/itemroles.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// The main window on the sample host, with its default catalog open.
class LibraryWiringTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sample = environment.install_sample();
        environment.load_main_datas();
        main = std::make_unique<Mainwindow>(false, true);
        ASSERT_FALSE(main->start_failed());
        ASSERT_NE(main->library_widget, nullptr);
    }
    void TearDown() override { main.reset(); }

    QString sample;
    TestEnvironment environment;
    LanguageGuard language{"FR"};
    DialogAnswers answers;
    std::unique_ptr<Mainwindow> main;
};

} // namespace

TEST_F(LibraryWiringTest, LibraryButtonOpensTheWindowInAddMode)
{
    Library *library = main->library_widget;
    EXPECT_FALSE(library->isVisible());
    main->action_bar->hierarchie_bible_afficher();
    EXPECT_TRUE(library->isVisible());
    EXPECT_EQ(library->current_mode, "Ajout");
    EXPECT_EQ(library->current_qs, main->library_current_item());
    EXPECT_NE(library->current_qs, nullptr);
    EXPECT_EQ(library->tabs()->tabText(0), "Gestion");
    // A second click keeps the window as it is.
    main->action_bar->hierarchie_bible_afficher();
    EXPECT_EQ(library->tabs()->count(), 1);
    library->close();
}

// The replace window's library button opens the library over it in its choice mode; the
// attribute and value picked there fill the replace window, once. A choice the replace window
// did not ask for leaves it alone.
TEST_F(LibraryWiringTest, TheReplaceWindowTakesTheChoiceItAskedTheLibraryFor)
{
    Library *library = main->library_widget;
    Replace *replace = main->replace_widget;
    replace->replace_show();
    const QString number_before = replace->get_combo_current_number();
    ASSERT_NE(number_before, "207");
    emit library->choisir_attribut_signal("207", "Choix d'un autre");
    EXPECT_EQ(replace->get_combo_current_number(), number_before);

    replace->form()->value_search->setText("Mortier");
    ASSERT_TRUE(replace->form()->library_show_bt->isEnabled());
    replace->form()->library_show_bt->click();
    EXPECT_TRUE(library->isVisible());
    EXPECT_EQ(library->current_mode, "Replace");
    EXPECT_EQ(library->current_qs, nullptr);
    emit library->choisir_attribut_signal("207", "Mortier bâtard");
    EXPECT_EQ(replace->get_combo_current_number(), "207");
    EXPECT_EQ(replace->form()->lineedit_value->text(), "Mortier bâtard");

    emit library->choisir_attribut_signal("207", "Une seconde fois");
    EXPECT_EQ(replace->form()->lineedit_value->text(), "Mortier bâtard");
    library->close();
    replace->close();
}

TEST_F(LibraryWiringTest, OpeningACatalogResetsTheWindowAndDropsWaitWhileItIsShown)
{
    Library *library = main->library_widget;
    const QString base = environment.write_file("Bases/Prix.DBF", "base");
    ASSERT_TRUE(main->verification_drop(base, false));
    main->action_bar->hierarchie_bible_afficher();
    EXPECT_FALSE(main->verification_drop(base, false));
    main->catalog->catalog_load_start(main->catalog->files().catalog_path);
    EXPECT_FALSE(library->isVisible());
    EXPECT_EQ(library->tabs()->count(), 0);
    EXPECT_FALSE(library->widget_manage_tab->initialize_ok);
    EXPECT_TRUE(main->verification_drop(base, false));
}

// A start that opens catalogs without the user ever showing the library leaves its stored sort
// as it was (Qt's header would give a descending sort on the first column).
TEST_F(LibraryWiringTest, StartsWithoutTheLibraryKeepItsStoredSort)
{
    main->catalog->catalog_load_start(main->catalog->files().catalog_path);
    main->close();
    const nlohmann::ordered_json settings = settings_read(library_setting_file);
    EXPECT_EQ(settings["order"], 0);
    EXPECT_EQ(settings["order_col"], 1);
}

TEST_F(LibraryWiringTest, LanguageChangeResetsTheWindow)
{
    Library *library = main->library_widget;
    main->action_bar->hierarchie_bible_afficher();
    emit main->langue_change();
    EXPECT_FALSE(library->isVisible());
    EXPECT_EQ(library->tabs()->count(), 0);
}

// A language switch from the main menu reads the catalog again, which resets the library
// window: the window the user had open comes back, its tabs in their order, on the tab that was
// current, working for the element selected in the catalog read again.
TEST_F(LibraryWiringTest, ALanguageSwitchReopensTheWindowAsItWas)
{
    Library *library = main->library_widget;
    main->action_bar->hierarchie_bible_afficher();
    ASSERT_TRUE(library->isVisible());
    LibraryTabManage *manage = library->widget_manage_tab;
    const QString folder = sample + "/C/Users/demo/Documents/Catalogues/Bibliothèques/";
    const struct
    {
        const char *title;
        const char *file;
        QString kind;
    } libraries[] = {{"Fournitures", "Bibliothèque fournitures.xml", bdd_type_extern},
                     {"Menuiseries", "Menuiseries.xlsx", bdd_type_excel}};
    for (const auto &entry : libraries) {
        manage->library_add_action(entry.title, folder + entry.file, entry.kind);
        ASSERT_TRUE(manage->library_select_row(entry.title));
        manage->library_used_clicked();
    }
    library->tab_bar()->moveTab(2, 1);
    library->tab_moved();
    library->tabs()->setCurrentIndex(1);
    ASSERT_TRUE(library->library_tab(1)->tree_has_rows());

    ASSERT_TRUE(main->language_save_and_changed(QStringLiteral("EN")));
    ASSERT_TRUE(library->isVisible());
    QStringList titles;
    for (int index = 0; index < library->tabs()->count(); ++index)
        titles.append(library->tabs()->tabText(index));
    EXPECT_EQ(titles.join(", ").toStdString(), "Management, Menuiseries, Fournitures");
    EXPECT_EQ(library->tabs()->currentIndex(), 1);
    ASSERT_NE(library->library_tab(1), nullptr);
    EXPECT_TRUE(library->library_tab(1)->tree_has_rows());
    EXPECT_EQ(library->current_mode, "Ajout");
    EXPECT_NE(library->current_qs, nullptr);
    EXPECT_EQ(library->current_qs, main->library_current_item());
    EXPECT_EQ(library->library_tab(1)->current_qs, main->library_current_item());
    library->close();
}

TEST_F(LibraryWiringTest, TheLibraryFollowsTheTreeAndItsButtonClosesTheFormulaEditor)
{
    QPlainTextEdit client;
    main->formula_editor_widget->show_formula(&client, main.get(), QStringLiteral("-1"), false);
    ASSERT_TRUE(main->formula_editor_widget->isVisible());
    main->action_bar->hierarchie_bible_afficher();
    Library *library = main->library_widget;
    ASSERT_TRUE(library->isVisible());
    EXPECT_FALSE(main->formula_editor_widget->isVisible());

    // Minimised, it comes back with the newly selected element.
    library->showMinimized();
    CatalogModel *model = main->catalog->catalog_model();
    ASSERT_NE(model, nullptr);
    const QList<QStandardItem *> found =
        model->findItems(QStringLiteral("Murs"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty());
    ASSERT_TRUE(main->ui->hierarchy->tree_select_list({found.first()->data(guid_role).toString()}));
    EXPECT_EQ(library->current_qs, found.first());
    EXPECT_FALSE(library->isMinimized());
    library->close();
}

// The busy window of a tab's read goes, and the library window the user worked in is still the
// active one: the main window does not come in front of it.
TEST_F(LibraryWiringTest, TheLibraryStaysInFrontAfterATabIsRead)
{
    main->show();
    main->action_bar->hierarchie_bible_afficher();
    Library *library = main->library_widget;
    library->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), library);

    const QString workbook =
        sample + "/C/Users/demo/Documents/Catalogues/Bibliothèques/Menuiseries.xlsx";
    library->widget_manage_tab->library_add_action("Menuiseries", workbook, bdd_type_excel);
    ASSERT_TRUE(library->widget_manage_tab->library_select_row("Menuiseries"));
    library->widget_manage_tab->library_used_clicked();
    ASSERT_EQ(library->tabs()->count(), 2);
    library->tabs()->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_TRUE(library->library_tab(1)->tree_has_rows());
    EXPECT_EQ(QApplication::activeWindow(), library);

    // So does a refresh.
    library->library_tab(1)->loading_model();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), library);
    library->close();
}
