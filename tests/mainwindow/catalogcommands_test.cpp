#include "mainwindow/mainmenu.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"

#include "dialoganswers.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include "catalogs/mainbar.h"
#include "catalogs/widgetcatalognew.h"
#include "document/ui/catalogdatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/browser.h"
#include "foundation/ui/mycontextmenu.h"

#include <QApplication>
#include <QFileDialog>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QAction *entry(const QMenu &menu, const QString &title)
{
    for (QAction *action : menu.actions()) {
        if (action->text() == title)
            return action;
        if (action->menu())
            if (QAction *found = entry(*action->menu(), title))
                return found;
    }
    return nullptr;
}

// The main window on the sample host, with its default catalog open.
class CatalogCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sample = environment.install_sample();
        environment.load_main_datas();
        main = std::make_unique<Mainwindow>(false, true);
        ASSERT_FALSE(main->start_failed());
        ASSERT_TRUE(main->new_catalog_widget);
        ASSERT_TRUE(main->main_bar);
    }
    void TearDown() override
    {
        Browser::set_responder(nullptr);
        main->new_catalog_widget->close();
        main.reset();
    }
    WidgetCatalogNew *dialog() const { return main->new_catalog_widget; }

    TestEnvironment environment;
    LanguageGuard language{"FR"};
    DialogAnswers answers;
    QString sample;
    std::unique_ptr<Mainwindow> main;
};

} // namespace

TEST_F(CatalogCommandsTest, MenusAndButtonsShowTheCatalogDialogInTheirMode)
{
    MainMenu menus(main.get());
    const struct
    {
        QString title;
        CatalogDialogMode mode;
    } cases[] = {
        {"Nouveau catalogue", CatalogDialogMode::new_catalog},
        {"Importer une base de données", CatalogDialogMode::convert},
        {"Modifier le chemin de données", CatalogDialogMode::modify},
    };
    for (const auto &c : cases) {
        const std::unique_ptr<MyContextMenu> menu = menus.main_menu();
        QAction *action = entry(*menu, c.title);
        ASSERT_TRUE(action) << c.title.toStdString();
        action->trigger();
        EXPECT_TRUE(dialog()->isVisible()) << c.title.toStdString();
        EXPECT_EQ(dialog()->mode(), c.mode) << c.title.toStdString();
        dialog()->close();
    }
    const std::unique_ptr<MyContextMenu> status = menus.status_menu();
    entry(*status, "Modifier le chemin de données")->trigger();
    EXPECT_EQ(dialog()->mode(), CatalogDialogMode::modify);
    dialog()->close();

    main->ui->new_bt->click();
    EXPECT_EQ(dialog()->mode(), CatalogDialogMode::new_catalog);
    dialog()->close();
    // "Modifier le chemin de données" of the unknown-attribute question.
    emit main->catalog->catalog_modify_signal();
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(dialog()->mode(), CatalogDialogMode::modify);
}

TEST_F(CatalogCommandsTest, RecentEntryOpensItsCatalogAndKeysReachThePickers)
{
    const QString other = environment.write_file(
        "Cat/Maison.xml", "<?xml version='1.0' encoding='UTF-8'?>\n"
                          "<TarveloCatalog Region=\"FR\" version=\"1.0\"><Node name=\"Murs\"/>"
                          "</TarveloCatalog>\n");
    settings_list(cat_list_file, other);
    MainMenu menus(main.get());
    const std::unique_ptr<MyContextMenu> menu = menus.main_menu();
    QAction *recent = nullptr;
    for (QAction *action : menu->actions())
        if (action->menu() && action->text() == "Catalogues récents")
            for (QAction *path : action->menu()->actions())
                if (path->toolTip() == other || path->text().contains("Maison"))
                    recent = path;
    ASSERT_TRUE(recent);
    recent->trigger();
    EXPECT_EQ(main->catalog->catalog_path, other);

    QStringList pickers;
    Browser::set_responder([&pickers](QFileDialog &dialog) {
        pickers.append(dialog.acceptMode() == QFileDialog::AcceptSave ? "save" : "open");
        return false;
    });
    QApplication::setActiveWindow(main.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    QTest::keyClick(main.get(), Qt::Key_O, Qt::ControlModifier);
    // A button's shortcut clicks it a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&pickers] { return pickers.size() == 1; }, 2000));
    QTest::keyClick(main.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pickers, QStringList({"open", "save"}));
}

TEST_F(CatalogCommandsTest, DroppedFilesOpenACatalogOrGoToTheConversion)
{
    const QByteArray root_component =
        "<?xml version='1.0' encoding='UTF-8'?>\n<TarveloCatalog Region=\"FR\" version=\"1.0\">"
        "<PositionDef/><Node name=\"Murs\"/></TarveloCatalog>\n";
    const QString catalog_xml = environment.write_file("Cat/Ancien.xml", root_component);
    const QString written = environment.write_file(
        "Cat/Maison.xml", "<?xml version='1.0' encoding='UTF-8'?>\n<TarveloCatalog Region=\"FR\" "
                          "version=\"1.0\"><Node name=\"Murs\"/></TarveloCatalog>\n");
    const QString base = environment.write_file("Bases/Prix.DBF", "base");
    const QString text = environment.write_file("Bases/Prix.txt", "base");

    EXPECT_FALSE(main->verification_drop(text, false));
    EXPECT_TRUE(main->verification_drop(written, false)) << "catalogs this program wrote too";
    EXPECT_TRUE(main->verification_drop(base, false));
    // Nothing is recognised until the database layer is plugged in.
    EXPECT_FALSE(main->verification_drop(base, true));
    EXPECT_FALSE(dialog()->isVisible());

    dialog()->set_database_detector([](const QString &path) {
        return DatabaseDetection{true, "Tarvelo - Zorv", "Prix", path};
    });
    EXPECT_TRUE(main->verification_drop(base, true));
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(dialog()->mode(), CatalogDialogMode::convert);
    EXPECT_EQ(dialog()->bdd_type(), "Tarvelo - Zorv");
    dialog()->close();

    EXPECT_TRUE(main->verification_drop(catalog_xml, true));
    EXPECT_EQ(main->catalog->catalog_path, catalog_xml);
}
