/*
 * Drives two support features through a real main window set up on the sample host: the launch of
 * a downloaded installer, and the texts of the help and error report windows after a language
 * switch. The fixture opens the window, modifies its catalog and gives an update manager a file
 * whose hash matches, with starting the installer and ending the program replaced by recorders. A
 * DialogAnswers object in each test gives the answer to message boxes, so it has to exist before
 * the call that may ask. The lock file beside the catalog shows whether the window still holds
 * that catalog.
 */
#include "mainwindow/mainwindow.h"

#include "dialoganswers.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include "document/ui/catalogdatas.h"
#include "foundation/maindatas.h"
#include "mainwindow/mainwindowform.h"
#include "platform/shell.h"
#include "support/downloader.h"
#include "support/errorreport.h"
#include "support/helpwidget.h"
#include "support/supportforms.h"
#include "support/updatemanager.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as an empty string, so a lock file that is gone and one
// without the user's name give the same result.
QString read_text(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The main window on the sample host with a modified catalog, and an update manager of its
// own holding a checked installer; starting it is recorded instead of done.
class SupportWiringTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString sample = environment.install_sample();
        environment.load_main_datas();
        const QFileInfo catalog(
            sample + "/C/ProgramData/Veldramont/Tarvelo/2025/Etc/Xml/Quillory/Tarvelo.xml");
        // For Tarvelo.xml this gives QLY_settings/Tarvelo.lck in the catalog's own folder.
        lock = catalog.absolutePath() + "/QLY_settings/" + catalog.completeBaseName() + ".lck";
        main = std::make_unique<Mainwindow>(false, true);
        ASSERT_FALSE(main->start_failed());
        CatalogModel *model = main->ui->hierarchy->cat_model();
        model->setData(model->index(0, 1), "Description changée");
        // The save question that both launch tests expect depends on the catalog being modified.
        main->catalog->mark_modified();

        manager = new UpdateManager(main.get());
        const QByteArray installer(1500, 'i');
        manager->downloader->update_file_path =
            app_update_path + "/Tarvelo - Quillory - 2027.0.0.001.exe";
        // Hashed from the same 1500 bytes that are written to the file below, so the expected
        // digest and the file agree.
        manager->downloader->update_sha256 =
            QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex();
        QFile file(manager->downloader->update_file_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(installer);
        // Closing flushes the bytes, so the whole installer is on disk before a test launches it.
        file.close();
        manager->installer_runnable = true;
        // Returning true reports a successful start, which lets the launch run on to its end.
        manager->start_installer = [this](const QString &path, QString *) {
            started.append(path);
            return true;
        };
        manager->end_program = [this] { ended = true; };
    }

    // Members are destroyed in reverse order: the window goes before the language guard and the
    // environment it was built on.
    TestEnvironment environment;
    LanguageGuard language{"FR"};
    std::unique_ptr<Mainwindow> main;
    UpdateManager *manager = nullptr;
    QString lock;
    QStringList started;
    bool ended = false;
};

} // namespace

TEST_F(SupportWiringTest, CancelAtTheSaveQuestionStopsTheUpdate)
{
    DialogAnswers cancel(QMessageBox::Cancel);
    EXPECT_FALSE(manager->launch_install());
    // Comparing the whole list also proves that no other question was asked.
    EXPECT_EQ(cancel.messages, QStringList{"Voulez-vous sauvegarder votre travail ?"});
    EXPECT_TRUE(started.isEmpty());
    EXPECT_FALSE(ended);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->catalog->modified());
    EXPECT_TRUE(read_text(lock).contains(Shell::user_name()));
}

TEST_F(SupportWiringTest, InstallerStartsOnceTheProgramHasClosed)
{
    // "No" gives up the changes but lets the update go on, unlike Cancel.
    DialogAnswers no(QMessageBox::No);
    EXPECT_TRUE(manager->launch_install());
    EXPECT_EQ(no.messages, QStringList{"Voulez-vous sauvegarder votre travail ?"});
    EXPECT_EQ(started, QStringList{manager->downloader->update_file_path});
    EXPECT_TRUE(ended);
    EXPECT_FALSE(main->isVisible());
    EXPECT_FALSE(read_text(lock).contains(Shell::user_name()));
}

TEST_F(SupportWiringTest, SupportWindowsFollowTheInterfaceLanguage)
{
    DialogAnswers answers(QMessageBox::No);
    main->help_widget->help_show();
    ASSERT_GT(main->help_widget->help_model->rowCount(), 0);
    ASSERT_TRUE(main->language_save_and_changed("EN"));
    // Lets events queued by the switch run before the texts are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(main->report_error_widget->ui->quit->text(), "Cancel");
    EXPECT_EQ(main->help_widget->windowTitle(), "Help");
    // The switch empties the rows filled in French, and the next help_show fills them again in
    // English.
    EXPECT_EQ(main->help_widget->help_model->rowCount(), 0);
    main->help_widget->help_show();
    EXPECT_EQ(main->help_widget->help_model->item(2)->text(), "Catalog");
    main->help_widget->hide();
    ASSERT_TRUE(main->language_save_and_changed("FR"));
    QCoreApplication::processEvents();
    EXPECT_EQ(main->report_error_widget->ui->quit->text(), "Annuler");
}
