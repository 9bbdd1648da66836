/*
 * Runs three commands of a real main window (the workbook export, the backup restore window, the
 * project catalog updater) and checks what a user would see of them. The fixture gives each test
 * its own environment and window, and records the messages shown. File dialogs are answered by a
 * responder that a test installs in Browser.
 */
#include "mainwindow/mainwindow.h"

#include "dialoganswers.h"
#include "support/languageguard.h"
#include "support/openedfiles.h"
#include "support/testenvironment.h"

#include "catalogs/backuprestore.h"
#include "catalogs/catalogupdaterwidget.h"
#include "document/ui/catalogdatas.h"
#include "foundation/ui/browser.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// The main window on the sample host, with its default catalog open.
class ExportRestoreWiringTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        environment.install_sample();
        environment.load_main_datas();
        // The sample host has to be installed first, since the window reads it while it is built.
        main = std::make_unique<Mainwindow>(false, true);
        ASSERT_FALSE(main->start_failed());
        // The tests compare the whole message list, so anything said during the start must be
        // dropped.
        answers.messages.clear();
    }
    void TearDown() override
    {
        // The export test's responder refers to locals of that test, which are gone by now.
        Browser::set_responder(nullptr);
        main.reset();
    }
    QList<BackupRestore *> restore_windows() const { return main->findChildren<BackupRestore *>(); }

    // Declared first, hence destroyed last, after the members below it.
    TestEnvironment environment;
    LanguageGuard language{"FR"};
    DialogAnswers answers;
    std::unique_ptr<Mainwindow> main;
};

} // namespace

TEST_F(ExportRestoreWiringTest, ExportAsksForTheWorkbookWritesAndOpensIt)
{
    const QString target = environment.root() + "/export/catalogue.xlsx";
    environment.make_folder("export");
    QStringList modes;
    Browser::set_responder([&](QFileDialog &dialog) {
        modes.append(dialog.acceptMode() == QFileDialog::AcceptSave ? "save" : "open");
        dialog.selectFile(target);
        return true;
    });
    OpenedFiles opened;
    main->export_excel();
    EXPECT_EQ(modes, QStringList{"save"});
    EXPECT_TRUE(QFileInfo(target).isFile());
    EXPECT_EQ(answers.messages, QStringList{"L'export s'est correctement déroulé !"});
    EXPECT_EQ(opened.paths(), QStringList{target});
}

TEST_F(ExportRestoreWiringTest, ExportCancelledWritesNothing)
{
    Browser::set_responder([](QFileDialog &) { return false; });
    main->export_excel();
    EXPECT_TRUE(answers.messages.isEmpty());
}

TEST_F(ExportRestoreWiringTest, RestoreWindowOnlyForACatalogWithBackups)
{
    EXPECT_FALSE(main->backup_restore_menu());
    main->backup_restore_show();
    EXPECT_EQ(answers.messages, QStringList{"Aucune sauvegarde trouvée."});
    // No event loop runs here, so a window waiting for deletion would still be found among the
    // children.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(restore_windows().isEmpty());

    // This save leaves the backup that the menu check and the window need.
    ASSERT_TRUE(main->catalog->files().catalog_save_action());
    EXPECT_TRUE(main->backup_restore_menu());
    answers.messages.clear();
    main->backup_restore_show();
    EXPECT_TRUE(answers.messages.isEmpty());
    ASSERT_EQ(restore_windows().size(), 1);
    BackupRestore *window = restore_windows().first();
    EXPECT_TRUE(window->isVisible());
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(restore_windows().isEmpty());
}

TEST_F(ExportRestoreWiringTest, UpdateCommandRunsTheProjectUpdater)
{
    ASSERT_NE(main->catalog_updater_widget, nullptr);
    // The sample host's projects hold copies of the showcase, not of the default catalog.
    main->catalogue_update();
    EXPECT_EQ(answers.messages, QStringList{"Aucun projet n'utilise ce catalogue."});
    EXPECT_FALSE(main->catalog_updater_widget->isVisible());
}
