/*
 * Builds the main window without a catalog and checks its texts, stored state, buttons and menus,
 * then the fonts of the whole interface. The fixture lays out a host first, and a test writes any
 * settings file before it calls window(), because the window takes its state from there when it is
 * built. Menus come from a MainMenu made on that window; triggering their actions changes the
 * window or the stored settings, which the tests read back from disk. The font test uses no
 * fixture, since it works on the application object itself.
 */
#include "mainwindow/mainmenu.h"
#include "mainwindow/mainwindow.h"

#include "dialoganswers.h"
#include "host/hostbuilder.h"
#include "mainwindow/mainwindowform.h"
#include "support/languageguard.h"

#include "foundation/apptext.h"
#include "foundation/formats.h"
#include "foundation/interfacetables.h"
#include "foundation/jsontools.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/looks.h"
#include "foundation/ui/mycontextmenu.h"
#include "foundation/ui/splash.h"
#include "foundation/ui/tabstorebar.h"
#include "mainwindow/singleapplication.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// The texts of a menu's entries, "-" for a separator and ">" before a submenu's title.
QStringList entries(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions()) {
        // Separators are tested first, so that they show up as "-" and not as an entry with an
        // empty text.
        if (action->isSeparator())
            texts.append("-");
        else if (action->menu())
            texts.append(">" + action->text());
        else
            texts.append(action->text());
    }
    return texts;
}

// Searches the direct entries only, by exact title, so the title must be in the language in force.
// Gives nullptr when no entry with a menu matches, which one test uses to prove that a submenu is
// absent. The caller does not own the result.
const QMenu *submenu(const QMenu &menu, const QString &title)
{
    for (const QAction *action : menu.actions())
        if (action->menu() && action->text() == title)
            return action->menu();
    return nullptr;
}

// A main window on a host with one version, no catalog open.
class MainwindowTest : public ::testing::Test
{
protected:
    // The version is added before the registry is written, and load_main_datas runs last, on the
    // finished host.
    void SetUp() override
    {
        host.add_version("2025");
        host.write_registry();
        environment.make_host_documents();
        environment.load_main_datas();
    }

    // Called by each test rather than from SetUp, so that settings can be written first. The check
    // is an EXPECT because a fatal ASSERT can only be used in a function that returns void.
    std::unique_ptr<Mainwindow> window()
    {
        auto built = std::make_unique<Mainwindow>(false, true);
        EXPECT_FALSE(built->start_failed());
        return built;
    }

    // The group is the name of the settings file without its ending. Call this before window(): a
    // window already built has read its state.
    void write_settings(const char *group, const char *json)
    {
        environment.write_file(
            QStringLiteral("home/Documents/Veldramont/Tarvelo/Quillory/settings/%1.ini").arg(group),
            json);
    }

    TestEnvironment environment;
    // Built from the environment, so it must stay declared after it; members are created in this
    // order and destroyed in reverse.
    HostBuilder host{environment};
    LanguageGuard language{"FR"};
};

} // namespace

TEST_F(MainwindowTest, FormTextsAndTitle)
{
    const auto main = window();
    EXPECT_EQ(main->windowTitle(), "Tarvelo - Quillory Editor");
    // Ctrl+S belongs to the window, which saves the catalog itself.
    EXPECT_TRUE(main->ui->save_bt->shortcut().isEmpty());
    EXPECT_EQ(main->ui->search_line->placeholderText(), "Rechercher");
    EXPECT_EQ(main->ui->open_list_bt->toolTip(), "");
    EXPECT_EQ(main->ui->undo_list_bt->toolTip(), main->ui->undo_bt->toolTip());
    EXPECT_EQ(main->ui->redo_list_bt->toolTip(), "Rétablir (Ctrl + Y)");
    EXPECT_EQ(main->ui->hierarchy->minimumWidth(), 450);
    EXPECT_EQ(main->ui->attributes_detail->minimumWidth(), 752);
    EXPECT_EQ(main->ui->windows_title->maximumHeight(), 30);
    // A title that was changed after the start has to survive a new pass over the form's texts.
    main->setWindowTitle("Tarvelo - Quillory Editor -- x");
    main->ui->retranslateUi(main.get());
    EXPECT_EQ(main->windowTitle(), "Tarvelo - Quillory Editor -- x");
}

TEST_F(MainwindowTest, StateReadWithTypeChecksAndSaved)
{
    // Each value is checked on its own: attributes_order 2 is read as 0 and the text "yes" as
    // false, while the column and the recent searches beside them are kept.
    write_settings("app_setting", R"({"attributes_order": 2, "attributes_order_col": 1,
        "attributes_order_custom": "yes", "actionbar_size": "3", "search_recent": ["mur", "dalle"]})");
    const auto main = window();
    EXPECT_EQ(main->attributes_order, 0);
    EXPECT_EQ(main->attributes_order_col, 1);
    EXPECT_FALSE(main->attributes_order_custom);
    EXPECT_EQ(main->search_recent, (QStringList{"mur", "dalle"}));
    EXPECT_EQ(main->actionbar_size, "3");
    // Size "3" gives 28 pixel icons, and the delete button, the arrow of the paste list and the
    // title above them are scaled along with it.
    EXPECT_EQ(main->ui->folder_add_bt->iconSize(), QSize(28, 28));
    EXPECT_EQ(main->ui->del_bt->minimumWidth(), 47);
    EXPECT_EQ(main->ui->paste_list_bt->iconSize(), QSize(19, 19));
    EXPECT_EQ(main->ui->display_title->minimumSize(), QSize(94, 19));

    // "9" is not a known size and falls back to 24 pixel icons. Size "1" is then set so that the
    // saved value differs from the "3" that was loaded.
    main->actionbar_change_icon_size("9");
    EXPECT_EQ(main->ui->folder_add_bt->iconSize(), QSize(24, 24));
    main->actionbar_change_icon_size("1");
    main->attributes_order = 1;
    main->app_save_datas();
    // Read back from the file, not from the window. The recent searches were not touched since the
    // start, so they show that saving keeps what was loaded.
    const nlohmann::ordered_json saved = settings_read(app_setting_file);
    EXPECT_EQ(json_text(saved["actionbar_size"]), "1");
    EXPECT_EQ(saved["attributes_order"], 1);
    EXPECT_EQ(json_text(saved["language"]), "FR");
    EXPECT_EQ(json_text_list(saved["search_recent"]), (QStringList{"mur", "dalle"}));
}

TEST_F(MainwindowTest, WithoutCatalogEveryCatalogCommandIsOff)
{
    const auto main = window();
    // The casts give the list a single element type: buttons and the search field are of different
    // classes, and a braced list of mixed pointers would not compile here.
    for (QWidget *widget :
         {static_cast<QWidget *>(main->ui->save_bt),
          static_cast<QWidget *>(main->ui->parameters_bt),
          static_cast<QWidget *>(main->ui->folder_add_bt),
          static_cast<QWidget *>(main->ui->model_bt), static_cast<QWidget *>(main->ui->library_bt),
          static_cast<QWidget *>(main->ui->search_line),
          static_cast<QWidget *>(main->ui->search_bt), static_cast<QWidget *>(main->ui->paste_bt)})
        EXPECT_FALSE(widget->isEnabled()) << widget->objectName().toStdString();
    // Creating and opening need no catalog, so these two stay on.
    EXPECT_TRUE(main->ui->new_bt->isEnabled());
    EXPECT_TRUE(main->ui->open_bt->isEnabled());
}

TEST_F(MainwindowTest, EditButtonsCarryTheirKind)
{
    const auto main = window();
    // The kind becomes the end of each button's object name, so "Material" gives delete_Material.
    // The one false flag is that of the cut button.
    main->boutons_hierarchie_edition("Material", true, false, true);
    EXPECT_EQ(main->ui->del_bt->objectName(), "delete_Material");
    EXPECT_EQ(main->ui->cut_bt->objectName(), "cut_Material");
    EXPECT_EQ(main->ui->copy_bt->objectName(), "copy_Material");
    EXPECT_EQ(main->ui->del_bt->whatsThis(), "QLY8772");
    EXPECT_TRUE(main->ui->del_bt->isEnabled());
    EXPECT_FALSE(main->ui->cut_bt->isEnabled());
    // Switched off, the names stay.
    main->boutons_hierarchie_edition();
    EXPECT_FALSE(main->ui->del_bt->isEnabled());
    EXPECT_EQ(main->ui->del_bt->objectName(), "delete_Material");
    // Pasting has a call of its own, because the kind on the clipboard can differ from the
    // selected one: here Attribute against Material.
    main->boutons_hierarchie_coller("Attribute");
    EXPECT_EQ(main->ui->paste_bt->objectName(), "paste_Attribute");
    EXPECT_TRUE(main->ui->paste_list_bt->isEnabled());
}

TEST_F(MainwindowTest, MainMenuEntriesInOrder)
{
    const auto main = window();
    MainMenu menus(main.get());
    const std::unique_ptr<MyContextMenu> menu = menus.main_menu();
    // The full list is compared, separators included, so an entry that is added, moved or lost
    // fails here. The reset submenu is absent because no remembered answer is stored.
    EXPECT_EQ(entries(*menu), (QStringList{"Nouveau catalogue",
                                           "Importer une base de données",
                                           "-",
                                           "Ouvrir un catalogue",
                                           ">Catalogues récents",
                                           "-",
                                           "Enregistrer",
                                           "Enregistrer sous",
                                           "-",
                                           "Modifier le chemin de données",
                                           "Mettre à jour les catalogues",
                                           "-",
                                           ">Changer de langue",
                                           ">Outils",
                                           ">Tarvelo",
                                           "-",
                                           "Rechercher mise à jour",
                                           "-",
                                           "À propos",
                                           "Aide",
                                           "-",
                                           "Quitter"}));
    // Each language is written in its own name, and the order follows the two-letter codes from CS
    // to SL. IconSizeMenuAndLanguageSwitch relies on Čeština being first.
    EXPECT_EQ(entries(*submenu(*menu, "Changer de langue")),
              (QStringList{"Čeština", "Deutsch", "English", "Español", "Français", "Hrvatski",
                           "Italiano", "Română", "Русский", "Slovenčina", "Slovenščina"}));
    EXPECT_EQ(entries(*submenu(*menu, "Tarvelo")),
              (QStringList{"Rafraichir les données Tarvelo", "Rapport d'erreurs Tarvelo", "-",
                           "Éditer fichier de règles de calcul", "Bibliothèque assignée", "-",
                           "Personnaliser dossiers Quillory", "Réinitialiser dossiers Quillory",
                           "-", "Ouvrir le dossier STD", "Ouvrir le dossier PRJ", "-",
                           "Ouvrir le dossier PRG", "Ouvrir le dossier ETC", "-",
                           "Ouvrir le dossier USR", "Ouvrir le dossier TMP"}));
    // The submenu stays in the menu even when it has nothing to list.
    EXPECT_TRUE(entries(*submenu(*menu, "Catalogues récents")).isEmpty());
}

TEST_F(MainwindowTest, ResetSubmenuOnlyWithARememberedAnswer)
{
    // Only catalogs_updated holds a remembered answer, 1024 for OK; a 0 means that the question is
    // still asked.
    write_settings("warning_setting", R"({"attributes_update": 0, "catalogs_updated": 1024,
        "hierarchy_delete_item": 0})");
    const auto main = window();
    MainMenu menus(main.get());
    const std::unique_ptr<MyContextMenu> menu = menus.main_menu();
    const QMenu *reset = submenu(*menu, "Reset paramètres 'Ne plus afficher'");
    ASSERT_TRUE(reset);
    EXPECT_EQ(entries(*reset), QStringList{"Afficher message : Sauvegarde tous -> OK"});

    // Must exist before the action is triggered, since the action ends with a message that is
    // collected here.
    DialogAnswers answers;
    reset->actions().first()->trigger();
    EXPECT_EQ(settings_read(warning_setting_file)["catalogs_updated"], 0);
    EXPECT_EQ(answers.messages, QStringList{"La remise à zéro du paramètre choisi est terminée"});
    // Each call to main_menu() builds a new menu from the stored settings, so the answer put back
    // to 0 makes the submenu disappear from the next one.
    EXPECT_FALSE(submenu(*menus.main_menu(), "Reset paramètres 'Ne plus afficher'"));
}

TEST_F(MainwindowTest, IconSizeMenuAndLanguageSwitch)
{
    const auto main = window();
    MainMenu menus(main.get());
    const std::unique_ptr<MyContextMenu> sizes = menus.actionbar_menu();
    EXPECT_EQ(entries(*sizes),
              (QStringList{"Petit icône", "Moyenne icône", "Grande icône", "Très grande icône"}));
    // Entries count from 0 and sizes from 1, so the third entry, "Grande icône", sets size "3".
    sizes->actions().at(2)->trigger();
    EXPECT_EQ(main->actionbar_size, "3");

    // No catalog, but the default version's data folder in force.
    EXPECT_EQ(entries(*menus.status_menu()),
              (QStringList{"", "Modifier le chemin de données", "Ouvrir le chemin de données"}));

    int retranslated = 0;
    // Counts the signal, to show that a refused language sends none and an accepted one exactly
    // one.
    QObject::connect(main.get(), &Mainwindow::langue_change, [&] { ++retranslated; });
    EXPECT_FALSE(main->language_save_and_changed("XX"));
    EXPECT_EQ(retranslated, 0);
    const std::unique_ptr<MyContextMenu> menu = menus.main_menu();
    const QMenu *languages = submenu(*menu, "Changer de langue");
    // The menu was built while French was in force, so its titles are looked up in French before
    // this switch.
    languages->actions().first()->trigger(); // Čeština
    EXPECT_EQ(app_text.language(), "CS");
    EXPECT_EQ(json_text(settings_read(app_setting_file)["language"]), "CS");
    EXPECT_EQ(retranslated, 1);
}

// The interface speaks in the platform's own font at the program's size: a family named in the
// code or the forms that the machine lacks would leave the choice to font substitution, which
// differs from one desktop to the next.
TEST(ApplicationLooks, TheInterfaceTakesThePlatformsFont)
{
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    ASSERT_NE(application, nullptr);
    // Font and style sheet belong to the whole process. They are kept here and put back at the
    // end, so that tests run later do not inherit these looks.
    const QFont former_font = QApplication::font();
    const QString former_sheet = application->styleSheet();
    set_application_looks(*application);
    // Asked of the platform at run time, as the family differs from one machine to the next.
    const QString family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    EXPECT_EQ(QApplication::font().family().toStdString(), family.toStdString());
    EXPECT_EQ(QApplication::font().pointSize(), taille_police);

    Splash splash;
    TabStoreBar bar(TabStoreBar::Shape{});
    QLabel label;
    changer_police(&label, 8);
    // These get their font by different ways: a child label of the splash, a bar painted by its
    // own class, a label resized through changer_police and a font made by qs_font. Each must end
    // on the same family.
    for (const QFont &font :
         {splash.findChild<QLabel *>("title")->font(), bar.font(), label.font(), qs_font(true)})
        EXPECT_EQ(font.family().toStdString(), family.toStdString());
    // No form asks for another family: each takes the interface's.
    Ui::MainWindow form;
    QMainWindow window;
    form.setupUi(&window);
    // The search is recursive, so nested widgets are covered too, and the object name in the
    // message tells which one failed.
    for (const QWidget *widget : window.findChildren<QWidget *>())
        EXPECT_EQ(widget->font().family().toStdString(), family.toStdString())
            << widget->objectName().toStdString();

    QApplication::setFont(former_font);
    application->setStyleSheet(former_sheet);
}
