/*
 * Exercises the catalog commands of a real main window: menu entries, buttons, shortcuts, dropped
 * files, database import, save, and closing. The fixture puts a sample catalog in a test
 * environment and opens the window on it, while Browser::set_responder stands in for the user at
 * file pickers and DialogAnswers at message boxes. A test sets up files and answers, fires the
 * command through the interface, then reads back the open catalog's path, the modified flag, the
 * messages told and the files on disk. Responders and queued answers have to be in place before
 * the click or trigger that uses them.
 */
#include "mainwindow/mainmenu.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"

#include "../conversion/fixturefiles.h"
#include "dialoganswers.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include "catalogs/mainbar.h"
#include "catalogs/widgetcatalognew.h"
#include "document/ui/catalogdatas.h"
#include "foundation/jsontools.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/browser.h"
#include "foundation/ui/mycontextmenu.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Searches depth first in menu order and returns the first action whose text equals the title
// exactly, or null when there is none. An action's own text is tested before its submenu, so a
// submenu can be found by its own title. The result belongs to the menu searched and is usable
// only while that menu lives.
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
        // The sample is installed and the main datas are loaded before the window is built,
        // because the constructor is what opens the default catalog. A failed assertion here keeps
        // the test body from running.
        sample = environment.install_sample();
        environment.load_main_datas();
        main = std::make_unique<Mainwindow>(false, true);
        ASSERT_FALSE(main->start_failed());
        ASSERT_TRUE(main->new_catalog_widget);
        ASSERT_TRUE(main->main_bar);
    }
    void TearDown() override
    {
        // The responder is set through a static call and outlives the test body, and some
        // responders capture locals of that body by reference. It is dropped first so that nothing
        // done while closing can reach them.
        Browser::set_responder(nullptr);
        main->new_catalog_widget->close();
        main.reset();
    }
    // The same dialog object serves the new, convert and modify commands, so its mode tells which
    // command showed it last.
    WidgetCatalogNew *dialog() const { return main->new_catalog_widget; }

    // A Zorv table of those rows, alone in its folder under Bases.
    QString zorv_table(const QString &folder, const QVector<ZorvRow> &rows)
    {
        // The file name is fixed, so two tables of one test need different folder names: "Prix"
        // gives Bases/Prix/vw1.dbf and "Vide" gives Bases/Vide/vw1.dbf. The path is returned even
        // when writing fails, since EXPECT_TRUE records the failure without stopping.
        const QString table = environment.root() + "/Bases/" + folder + "/vw1.dbf";
        QDir().mkpath(QFileInfo(table).absolutePath());
        EXPECT_TRUE(write_zorv(table, rows));
        return table;
    }

    // "Importer une base de données" of the main menu, then the database picked in the dialog.
    void import_pick(const QString &database)
    {
        MainMenu menus(main.get());
        // The temporary menu returned by main_menu() lives until the end of this full statement,
        // so the action is still valid while it is triggered.
        entry(*menus.main_menu(), "Importer une base de données")->trigger();
        EXPECT_TRUE(dialog()->isVisible());
        // The path is captured by value because the responder stays installed after this helper
        // returns. Returning true accepts the picker and returning false cancels it.
        Browser::set_responder([database](QFileDialog &picker) {
            picker.selectFile(database);
            return true;
        });
        dialog()->findChild<QPushButton *>("bdd_browser")->click();
    }

    // Members are destroyed in reverse order, so the window, declared last, goes before the
    // answers, the language and the environment it runs on. Keep it last when adding members. The
    // language is fixed to French because the tests find menu entries and compare messages by
    // their French text.
    TestEnvironment environment;
    LanguageGuard language{"FR"};
    DialogAnswers answers;
    QString sample;
    std::unique_ptr<Mainwindow> main;
};

} // namespace

// Checks that each way of reaching the catalog dialog puts it in the right mode: the main menu,
// the status menu, the new button and the catalog's own signal.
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
        // The menu is held for the whole iteration because the action found in it is owned by it.
        const std::unique_ptr<MyContextMenu> menu = menus.main_menu();
        QAction *action = entry(*menu, c.title);
        ASSERT_TRUE(action) << c.title.toStdString();
        action->trigger();
        EXPECT_TRUE(dialog()->isVisible()) << c.title.toStdString();
        EXPECT_EQ(dialog()->mode(), c.mode) << c.title.toStdString();
        // Closing between cases makes the next visibility check prove that the next trigger showed
        // the dialog, not that it was still open.
        dialog()->close();
    }
    const std::unique_ptr<MyContextMenu> status = menus.status_menu();
    entry(*status, "Modifier le chemin de données")->trigger();
    EXPECT_EQ(dialog()->mode(), CatalogDialogMode::modify);
    dialog()->close();

    // The dialog was last in modify mode, so reading new_catalog here shows that the button really
    // changed it.
    main->ui->new_bt->click();
    EXPECT_EQ(dialog()->mode(), CatalogDialogMode::new_catalog);
    dialog()->close();
    // "Modifier le chemin de données" of the unknown-attribute question.
    emit main->catalog->catalog_modify_signal();
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(dialog()->mode(), CatalogDialogMode::modify);
}

// Checks that a recent catalog entry opens the file it names, then that the open and save
// shortcuts each reach a file picker of the right kind.
TEST_F(CatalogCommandsTest, RecentEntryOpensItsCatalogAndKeysReachThePickers)
{
    const QString other = environment.write_file(
        "Cat/Maison.xml", "<?xml version='1.0' encoding='UTF-8'?>\n"
                          "<TarveloCatalog Region=\"FR\" version=\"1.0\"><Node name=\"Murs\"/>"
                          "</TarveloCatalog>\n");
    // The path goes into the stored list before the menu is built, so that the menu can show it.
    settings_list(cat_list_file, other);
    MainMenu menus(main.get());
    const std::unique_ptr<MyContextMenu> menu = menus.main_menu();
    // Looks only inside the recent catalogs submenu. An entry is matched by its tooltip or by
    // "Maison" in its text, so a shortened path is still found.
    QAction *recent = nullptr;
    for (QAction *action : menu->actions())
        if (action->menu() && action->text() == "Catalogues récents")
            for (QAction *path : action->menu()->actions())
                if (path->toolTip() == other || path->text().contains("Maison"))
                    recent = path;
    ASSERT_TRUE(recent);
    recent->trigger();
    EXPECT_EQ(main->catalog->files().catalog_path, other);

    QStringList pickers;
    // Notes which kind of picker was asked for and cancels it, so neither shortcut opens or writes
    // a catalog. The list is captured by reference and must outlive both key clicks.
    Browser::set_responder([&pickers](QFileDialog &dialog) {
        pickers.append(dialog.acceptMode() == QFileDialog::AcceptSave ? "save" : "open");
        return false;
    });
    // Qt shortcuts act in the active window, so the window is activated and waited for before keys
    // are sent.
    QApplication::setActiveWindow(main.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    QTest::keyClick(main.get(), Qt::Key_O, Qt::ControlModifier);
    // A button's shortcut clicks it a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&pickers] { return pickers.size() == 1; }, 2000));
    // No wait follows this key, unlike the one before: the save picker must have been asked for by
    // the time keyClick returns.
    QTest::keyClick(main.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pickers, QStringList({"open", "save"}));
}

// With false, verification_drop only answers whether it would take the file; with true it also
// acts on it. The checks go from the answer alone to the conversion dialog, then to opening a
// catalog.
TEST_F(CatalogCommandsTest, DroppedFilesOpenACatalogOrGoToTheConversion)
{
    const QByteArray root_component =
        "<?xml version='1.0' encoding='UTF-8'?>\n<TarveloCatalog Region=\"FR\" version=\"1.0\">"
        "<PositionDef/><Node name=\"Murs\"/></TarveloCatalog>\n";
    const QString catalog_xml = environment.write_file("Cat/Ancien.xml", root_component);
    const QString written = environment.write_file(
        "Cat/Maison.xml", "<?xml version='1.0' encoding='UTF-8'?>\n<TarveloCatalog Region=\"FR\" "
                          "version=\"1.0\"><Node name=\"Murs\"/></TarveloCatalog>\n");
    // Both files hold the same bytes, so the different answers below come from the extension
    // alone. The upper-case suffix also shows that its case does not matter.
    const QString base = environment.write_file("Bases/Prix.DBF", "base");
    const QString text = environment.write_file("Bases/Prix.txt", "base");

    EXPECT_FALSE(main->verification_drop(text, false));
    EXPECT_TRUE(main->verification_drop(written, false)) << "catalogs this program wrote too";
    EXPECT_TRUE(main->verification_drop(base, false));
    // Nothing is recognised until the database layer is plugged in.
    EXPECT_FALSE(main->verification_drop(base, true));
    EXPECT_FALSE(dialog()->isVisible());

    // This detector recognises whatever path it is given. Its second value is the type that
    // bdd_type() must report once the dialog is shown.
    dialog()->set_database_detector([](const QString &path) {
        return DatabaseDetection{true, "Tarvelo - Zorv", "Prix", path, QString()};
    });
    EXPECT_TRUE(main->verification_drop(base, true));
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(dialog()->mode(), CatalogDialogMode::convert);
    EXPECT_EQ(dialog()->bdd_type(), "Tarvelo - Zorv");
    dialog()->close();

    EXPECT_TRUE(main->verification_drop(catalog_xml, true));
    EXPECT_EQ(main->catalog->files().catalog_path, catalog_xml);
}

// "Importer une base de données", a Zorv table picked, Importer, Ok. A table cut short (the
// last record cut in two) becomes a catalog of the records read before the cut, opened with
// its error lines; a table from which nothing can be read leaves the open catalog open and
// nothing where the new one would have been.
TEST_F(CatalogCommandsTest, ImportingADamagedTableKeepsWhatWasReadOrWritesNothing)
{
    const ZorvRow root = {"X", "R", "", "0", "", "Racine"};
    const ZorvRow folder_row = {"E", "F", "", "1", "Murs", "Murs"};
    // Builds a row whose third value is the "F" of folder_row: position("p1", "1") gives P, p1, F,
    // 1, p1, "Brique p1".
    const auto position = [](const char *cid, const char *srt) {
        return ZorvRow{"P", cid, "F", srt, cid, QByteArray("Brique ") + cid};
    };
    // The second table's folder row differs from folder_row only by "-1" in place of "1" as its
    // fourth value, and that is enough for nothing to be read.
    const struct
    {
        const char *name;
        QVector<ZorvRow> rows;
        int cut;                // bytes taken off the end
        QStringList components; // of the written catalog; none: no catalog
        QString told;
    } cases[] = {
        {"cut",
         {root, folder_row, position("p1", "1"), position("p2", "2"), position("p3", "3"),
          position("p4", "4"), position("p5", "5"), position("p6", "6")},
         20,
         {"p1", "p2", "p3", "p4", "p5"},
         "Des erreurs ont été détectées lors de la lecture du catalogue"},
        {"nothing read",
         {root, {"E", "F", "", "-1", "Murs", "Murs"}},
         0,
         {},
         "Aucun élément n'a pu être lu dans la base de données."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Read again in each round because a successful import changes the open catalog. After the
        // "cut" case it is Cat/cut/Nouveau catalogue.xml, whose lock is
        // Cat/cut/QLY_settings/Nouveau catalogue.lck.
        const QString open = main->catalog->files().catalog_path;
        const QString lock = QFileInfo(open).absolutePath() + "/QLY_settings/" +
                             QFileInfo(open).completeBaseName() + ".lck";
        // The lock has to exist beforehand, or finding it gone after the import would prove
        // nothing.
        ASSERT_TRUE(QFileInfo::exists(lock));
        const QString base = zorv_table(c.name, c.rows);
        if (c.cut) {
            QFile table(base);
            ASSERT_TRUE(table.resize(table.size() - c.cut));
        }
        // Each case writes to its own folder, so the emptiness check below is not upset by the
        // catalog of the previous case.
        const QString folder = environment.make_folder(QString("Cat/") + c.name) + "/";

        import_pick(base);
        ASSERT_EQ(dialog()->findChild<QLineEdit *>("bdd_path")->text(), base);
        dialog()->findChild<QLineEdit *>("save_path")->setText(folder);
        dialog()->findChild<QLineEdit *>("cat_name")->setText("Nouveau catalogue");
        // Cleared just before the click, so that the positions 0 and 1 read below count from the
        // import itself and not from picking the database.
        answers.messages.clear();
        answers.details.clear();
        QPushButton *import = dialog()->findChild<QPushButton *>("bt_creation");
        ASSERT_TRUE(import->isEnabled());
        import->click();

        // Two messages are expected in both cases: the warning before the conversion, then its
        // outcome. This must stop the test on failure, since at(1) would be out of range.
        ASSERT_EQ(answers.messages.size(), 2) << answers.messages.join(" | ").toStdString();
        EXPECT_TRUE(answers.messages.at(0).startsWith("Attention"));
        EXPECT_EQ(answers.messages.at(1), c.told);
        const QString catalog = folder + "Nouveau catalogue.xml";
        // When nothing could be read, the former catalog must still be open, shown and locked, and
        // the target folder must not hold even a partial file.
        if (c.components.isEmpty()) {
            EXPECT_EQ(main->catalog->files().catalog_path, open);
            EXPECT_TRUE(main->catalog->catalog_shown());
            EXPECT_TRUE(QFileInfo::exists(lock)) << "still held";
            EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot))
                << QDir(folder)
                       .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                       .join(", ")
                       .toStdString();
            continue;
        }
        // Details are indexed like messages, so this is the detail text of the outcome message.
        EXPECT_TRUE(answers.details.at(1).contains("ne peut pas être lu"))
            << answers.details.at(1).toStdString();
        ASSERT_EQ(main->catalog->files().catalog_path, catalog);
        EXPECT_FALSE(QFileInfo::exists(lock)) << "the former catalog is let go";
        QFile written(catalog);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray text = written.readAll();
        // The closing quote is part of the searched text, so "p1" cannot be satisfied by a longer
        // name that starts the same way.
        for (const QString &component : c.components)
            EXPECT_TRUE(text.contains("<Position name=\"" + component.toUtf8() + "\""))
                << component.toStdString();
        EXPECT_FALSE(text.contains("p6"));
        // A catalog just imported counts as saved, even though its source table was damaged.
        EXPECT_FALSE(main->catalog->modified());
        EXPECT_TRUE(main->windowTitle().contains(catalog));
    }
}

// "Non" at the save question lets a command give up the edits; a command that then stops (Cancel
// at the conversion warning, a database from which nothing is read, a cancelled file picker)
// leaves the catalog open with its edits shown, still marked as modified, so that closing the
// window asks about them again instead of dropping them.
TEST_F(CatalogCommandsTest, EditsKeptAfterNonAndAStoppedCommandAreAskedAboutAgain)
{
    const QString base = zorv_table("Prix", {{"X", "R", "", "0", "", "Racine"},
                                             {"E", "F", "", "1", "Murs", "Murs"},
                                             {"P", "p1", "F", "1", "p1", "Brique"}});
    // Same rows as the "nothing read" import above: the "-1" makes the conversion stop without a
    // catalog.
    const QString empty = zorv_table(
        "Vide", {{"X", "R", "", "0", "", "Racine"}, {"E", "F", "", "-1", "Murs", "Murs"}});
    const QString folder = environment.make_folder("Cat") + "/";
    // The target folder is shared by the cases. That works because each of these imports stops
    // before writing, so the folder has to be empty after every round.
    const auto import = [this, folder](const QString &database) {
        import_pick(database);
        dialog()->findChild<QLineEdit *>("save_path")->setText(folder);
        dialog()->findChild<QLineEdit *>("cat_name")->setText("Prix");
        dialog()->findChild<QPushButton *>("bt_creation")->click();
    };
    // Each case lists the answers needed after "Non". The cancelled conversion uses one, at the
    // warning; the empty database uses two, for the warning and the failure message; the cancelled
    // picker shows no further box.
    const struct
    {
        const char *name;
        std::function<void()> command;
        QList<QMessageBox::StandardButton> answers; // after "Non"
    } cases[] = {
        {"conversion warning cancelled", [&] { import(base); }, {QMessageBox::Cancel}},
        {"nothing read", [&] { import(empty); }, {QMessageBox::Ok, QMessageBox::Ok}},
        {"open picker cancelled",
         [this] {
             Browser::set_responder([](QFileDialog &) { return false; });
             MainMenu menus(main.get());
             entry(*menus.main_menu(), "Ouvrir un catalogue")->trigger();
         },
         {}},
    };
    const QString open = main->catalog->files().catalog_path;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CatalogModel *model = main->ui->hierarchy->cat_model();
        // The text differs for each case, so an edit left from the previous round cannot pass for
        // this one.
        const QString edit = QString("Changé avant ") + c.name;
        model->setData(model->index(0, 1), edit);
        main->catalog->mark_modified();
        ASSERT_TRUE(main->catalog->modified());
        answers.messages.clear();
        // Answers are queued in the order the boxes appear. For "nothing read" the queue is No,
        // Ok, Ok, with No going to the save question.
        answers.next = QList<QMessageBox::StandardButton>{QMessageBox::No} + c.answers;
        c.command();
        ASSERT_FALSE(answers.messages.isEmpty());
        EXPECT_EQ(answers.messages.first(), "Voulez-vous sauvegarder votre travail ?");
        ASSERT_EQ(main->catalog->files().catalog_path, open);
        // The model is asked for again instead of using the earlier pointer, so the check reads
        // what the hierarchy shows now, even if the command had replaced its model.
        EXPECT_EQ(main->ui->hierarchy->cat_model()->index(0, 1).data().toString(), edit);
        EXPECT_TRUE(main->catalog->modified());
        EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));

        answers.messages.clear();
        // Cancel makes close() return false, which keeps the window open for the next case.
        // Comparing the whole list also proves that the question came exactly once.
        answers.next = {QMessageBox::Cancel};
        EXPECT_FALSE(main->close()) << "the edits are asked about";
        EXPECT_EQ(answers.messages, QStringList{"Voulez-vous sauvegarder votre travail ?"});
        // A stopped import can leave the dialog open, so it is closed before the next case starts.
        dialog()->close();
    }
}

// The database picked is gone when Importer is pressed (moved, or on a drive taken away): the
// user is told that the database is missing, not that a catalog cannot be opened, and nothing
// changes.
TEST_F(CatalogCommandsTest, ADatabaseGoneBeforeImporterIsToldAsMissing)
{
    const QString base = zorv_table("Prix", {{"X", "R", "", "0", "", "Racine"},
                                             {"E", "F", "", "1", "Murs", "Murs"},
                                             {"P", "p1", "F", "1", "p1", "Brique"}});
    const QString folder = environment.make_folder("Cat") + "/";
    const QString open = main->catalog->files().catalog_path;
    import_pick(base);
    ASSERT_EQ(dialog()->findChild<QLineEdit *>("bdd_path")->text(), base);
    dialog()->findChild<QLineEdit *>("save_path")->setText(folder);
    // Removed after the picker has accepted it and before the import starts, so the dialog still
    // holds a path that was valid when chosen.
    ASSERT_TRUE(QFile::remove(base));
    answers.messages.clear();
    answers.details.clear();
    dialog()->findChild<QPushButton *>("bt_creation")->click();

    // The outcome is the second message, as in the other imports, and its detail must name the
    // missing file.
    ASSERT_EQ(answers.messages.size(), 2) << answers.messages.join(" | ").toStdString();
    EXPECT_EQ(answers.messages.at(1).toStdString(), "La base de données n'existe pas.");
    EXPECT_EQ(answers.details.at(1).toStdString(), base.toStdString());
    EXPECT_EQ(main->catalog->files().catalog_path, open);
    EXPECT_TRUE(main->catalog->catalog_shown());
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
}

// A database dropped on the main window that the catalog dialog refuses (empty, cut short, a
// text renamed, a component table without Ctrl) is told once, with the reason, and the dialog
// stays closed; the open catalog stays as it was.
TEST_F(CatalogCommandsTest, ARefusedDatabaseDroppedOnTheWindowIsTold)
{
    // Differs from the catalog tables of the other tests by an "L" where their folder row starts
    // with "E".
    const QString component = zorv_table(
        "Composants", {{"X", "R", "", "0", "", "Racine"}, {"L", "F", "", "1", "Murs", "Murs"}});
    // The first three files cannot be recognised and share one message. The last is recognised but
    // refused, with a message of its own.
    const struct
    {
        const char *name;
        QString path;
        QString told;
    } cases[] = {
        {"empty", environment.write_file("Bases/Vide.dbf", ""),
         "Erreur -- Cette base de données n'a pas été reconnue."},
        {"cut short", environment.write_file("Bases/Coupée.dbf", "\x03\x7b\x01\x01"),
         "Erreur -- Cette base de données n'a pas été reconnue."},
        {"renamed", environment.write_file("Bases/Notes.dbf", "quelques notes"),
         "Erreur -- Cette base de données n'a pas été reconnue."},
        {"component", component, "Cette base de données est une base composant."},
    };
    const QString open = main->catalog->files().catalog_path;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The events keep only a pointer to this data and do not own it, so it has to outlive both
        // of them.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(c.path)});
        // A drop is preceded by a drag enter, as in a real drag. Qt creates the event as ignored,
        // so acceptance can only come from the window's handling.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(main.get(), &enter);
        ASSERT_TRUE(enter.isAccepted()) << "a database file is taken while dragging";
        // Cleared after the drag enter, so the single message counted below belongs to the drop.
        answers.messages.clear();
        answers.details.clear();
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(main.get(), &drop);
        ASSERT_EQ(answers.messages.size(), 1) << "told once";
        EXPECT_EQ(answers.messages.first().toStdString(), c.told.toStdString());
        EXPECT_EQ(answers.details.first().toStdString(), c.path.toStdString());
        EXPECT_FALSE(dialog()->isVisible());
        EXPECT_EQ(main->catalog->files().catalog_path, open);
    }
}

// The save button, menu entry and context menus run the window's save command: with exactly
// Ctrl or exactly Shift held, the application settings alone; else the settings and the
// catalog.
TEST_F(CatalogCommandsTest, SaveCommandWithModifiers)
{
    // The simulated keys go to this separate window. They change the application-wide modifier
    // state that the save command reads, without the main window receiving a key event.
    QWindow window;
    window.show();
    // Key_unknown marks the case in which no key is pressed. Ctrl and Shift together count as
    // neither alone, so that case saves the catalog too.
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool settings_only;
    } cases[] = {{Qt::Key_unknown, Qt::NoModifier, false},
                 {Qt::Key_Control, Qt::ControlModifier, true},
                 {Qt::Key_Shift, Qt::ShiftModifier, true},
                 {Qt::Key_Shift, Qt::ShiftModifier | Qt::ControlModifier, false},
                 {Qt::Key_Alt, Qt::AltModifier, false}};
    ASSERT_TRUE(main->ui->save_bt->isEnabled());
    int size = 1;
    for (const auto &c : cases) {
        // A new value for each case, from 2 in the first to 6 in the fifth, so finding it in the
        // settings file proves that this very click wrote it.
        main->actionbar_size = QString::number(++size);
        // Marked again each time because a full save clears the flag.
        main->catalog->mark_modified();
        if (c.key != Qt::Key_unknown)
            QTest::keyPress(&window, c.key, c.modifiers);
        ASSERT_EQ(QGuiApplication::keyboardModifiers(), c.modifiers);
        main->ui->save_bt->click();
        // Released with no modifiers so that the next case does not start with this one still
        // held.
        if (c.key != Qt::Key_unknown)
            QTest::keyRelease(&window, c.key, Qt::NoModifier);
        EXPECT_EQ(json_text(settings_read(app_setting_file)["actionbar_size"]),
                  QString::number(size))
            << int(c.modifiers);
        // The flag survives only if the catalog was not saved, so it must equal settings_only:
        // true for Ctrl alone, false for Ctrl with Shift.
        EXPECT_EQ(main->catalog->modified(), c.settings_only) << int(c.modifiers);
    }
}

// "Modifier le chemin de données" with the catalog changed: "Annuler" at the save question
// leaves the catalog's path file as it was and the edits marked; "Non" then lets the new data
// folder be written and the catalog read again under it.
TEST_F(CatalogCommandsTest, CancelAtTheSaveQuestionOfADataFolderChangeLeavesThePathFile)
{
    // The folder is kept with its final slash, as the dialog's field shows it. chopped(1) gives
    // the form without slash that the picker selects and the path file stores.
    const QString project = environment.make_folder("Projets/Bureau.prj") + "/";
    const QString path_file = main->catalog->files().catalog_setting_path_file;
    const auto read = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = read(path_file);
    // The reader gives an empty array when the file cannot be opened. Without this check, an
    // unreadable file would compare equal before and after.
    ASSERT_FALSE(before.isEmpty());
    CatalogModel *model = main->ui->hierarchy->cat_model();
    model->setData(model->index(0, 1), "Changé avant le chemin");
    main->catalog->mark_modified();

    MainMenu menus(main.get());
    entry(*menus.main_menu(), "Modifier le chemin de données")->trigger();
    ASSERT_TRUE(dialog()->isVisible());
    ASSERT_EQ(dialog()->mode(), CatalogDialogMode::modify);
    Browser::set_responder([project](QFileDialog &picker) {
        picker.selectFile(project.chopped(1));
        return true;
    });
    dialog()->findChild<QPushButton *>("datas_browser")->click();
    ASSERT_EQ(dialog()->findChild<QLineEdit *>("datas_path")->text(), project);

    // From here on, the messages come from pressing the button, not from opening the dialog or
    // choosing the folder.
    answers.messages.clear();
    answers.next = {QMessageBox::Cancel};
    dialog()->findChild<QPushButton *>("bt_creation")->click();
    EXPECT_EQ(answers.messages, QStringList{"Voulez-vous sauvegarder votre travail ?"});
    // The dialog stays open after the cancel, and the second attempt below relies on it still
    // holding the chosen folder.
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(read(path_file), before);
    EXPECT_TRUE(main->catalog->modified());
    EXPECT_EQ(main->ui->hierarchy->cat_model()->index(0, 1).data().toString(),
              "Changé avant le chemin");

    // Same button and same folder as before; only the answer changes, so the written path comes
    // from "Non" alone.
    answers.next = {QMessageBox::No};
    dialog()->findChild<QPushButton *>("bt_creation")->click();
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ(json_text(json_parse(read(path_file)).at("user_data_path")), project.chopped(1));
}
