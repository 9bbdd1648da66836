// The exchange of a catalog with its copy on file systems that cannot exchange two names in one
// step, and a start that cannot put back what a cut restore left.
#include "faultplan.h"
#include "writercase.h"

#include "document/fileswap.h"
#include "document/ui/catalogdatas.h"
#include "foundation/maindatas.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "mainwindow/mainwindow.h"
#include "platform/stagedcommit.h"
#include "platform/stagedwrite.h"
#include "support/killedwrites.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The System filter adds entries that are not regular files, such as broken links, so nothing left
// behind escapes the exact comparisons.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

TEST(ExchangeFaults, NamesAreExchangedWhereTheFileSystemCannotInOneStep)
{
    // Each string is one whole plan, with rules separated by semicolons and "{}" standing for the
    // test folder, which differs at each turn of the loop.
    const QString file_systems[] = {
        QStringLiteral("exchange {}/** errno=EINVAL"),
        // Nor links: the second names are copies.
        QStringLiteral("exchange {}/** errno=EOPNOTSUPP; link {}/** errno=EPERM"),
    };
    for (const QString &file_system : file_systems) {
        TestEnvironment environment;
        const QString live = environment.write_file("Cat/Walls.xml", "live");
        const QString copy = environment.write_file("Cat/Backup/Walls - 03.xml", "copy");
        // QString::replace changes the string it is called on, so it works on a temporary copy of
        // the const rule.
        FaultPlan plan(QString(file_system).replace("{}", environment.root()));
        // An empty text means success; the refused one-step exchange must not surface as an error.
        EXPECT_EQ(swap_files(live, copy), "") << file_system.toStdString();
        EXPECT_GE(plan.fired(), 1) << file_system.toStdString();
        EXPECT_EQ(read_bytes(live), "copy");
        EXPECT_EQ(read_bytes(copy), "live");
        // Exchanging in several steps needs extra names for a while; the exact lists show that
        // none remains in either folder.
        EXPECT_EQ(entries(environment.root() + "/Cat"), QStringList{"Walls.xml"});
        EXPECT_EQ(entries(environment.root() + "/Cat/Backup"), QStringList{"Walls - 03.xml"});
    }
}

// The catalog's content lies under the copy's name followed by ".bak" and cannot take its own
// name back: the start tells where it is, once, with the reason.
TEST(ExchangeFaults, AStartThatCannotPutACatalogBackTellsWhereItIs)
{
    TestEnvironment environment;
    LanguageGuard language{QStringLiteral("FR")};
    environment.install_sample();
    const QByteArray former = "<?xml version='1.0' encoding='UTF-8'?>\n"
                              "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n"
                              "  <Node name=\"Avant\"/>\n</TarveloCatalog>\n";
    const QString catalog = environment.root() + "/Catalogues/Maison.xml";
    const QString copy = environment.write_file("Catalogues/Backup/Maison - 02.xml", "restored");
    const QString leftover =
        environment.write_file("Catalogues/Backup/Maison - 02.xml.bak", former);
    // The leftover is journaled as a killed exchange. A .bak file alone is not enough: the start
    // treats one without such a record as the user's own.
    journal_killed_write(leftover, WriteJournal::FileRole::exchange);
    environment.load_main_datas();
    ASSERT_TRUE(settings_save_value(app_setting_file, "path_catalog", catalog));

    WriterWorld world;
    WorldMessages messages(world, QMessageBox::Ok);
    // The rule names the target of the rename. It must be in force before the window is built,
    // since the constructor does the recovery.
    FaultPlan plan(QStringLiteral("rename %1 errno=EACCES").arg(catalog));
    Mainwindow window(false, true, QString());
    EXPECT_GE(plan.fired(), 1);
    // A fatal check, because first() below needs a list that is not empty.
    ASSERT_EQ(world.told.size(), 1) << world.told.join("\n--\n").toStdString();
    EXPECT_TRUE(world.told.first().contains(leftover)) << world.told.first().toStdString();
    EXPECT_TRUE(world.told.first().contains("L'accès est refusé."))
        << world.told.first().toStdString();
    // The failed attempt must lose nothing: the leftover is the one place that holds the former
    // content.
    EXPECT_EQ(read_bytes(leftover), former);
    EXPECT_EQ(read_bytes(copy), "restored");
    EXPECT_NE(window.catalog->files().catalog_path, catalog);
}

// A save of two files killed once it had decided, whose new contents the next start cannot
// put in place: the start tells in one sentence that the catalog may not be whole, and the
// start after it, which can, finishes the save quietly.
TEST(ExchangeFaults, AStartThatCannotFinishASaveTellsIt)
{
    TestEnvironment environment;
    LanguageGuard language{QStringLiteral("FR")};
    environment.install_sample();
    // Two contents differ only in the node's name, so comparing bytes tells which save is in
    // place.
    const auto content = [](const char *name) {
        return QByteArray("<?xml version='1.0' encoding='UTF-8'?>\n"
                          "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n  <Node name=\"") +
               name + "\"/>\n</TarveloCatalog>\n";
    };
    const QString catalog = environment.write_file("Catalogues/Maison.xml", content("Avant"));
    const QString notes = environment.write_file("Catalogues/Notes.txt", "notes avant");
    environment.load_main_datas();
    ASSERT_TRUE(settings_save_value(app_setting_file, "path_catalog", catalog));

    // The kill ends the whole process, so the save runs in a child and the parent goes on to
    // inspect the files.
    const pid_t child = ::fork();
    if (child == 0) {
        // The catalog is committed first and the notes second. Killing at the notes' rename
        // therefore leaves the catalog new and the notes old, as checked after the wait.
        FaultPlan plan(QStringLiteral("rename %1 action=kill").arg(notes));
        StagedWrite one(catalog);
        StagedWrite two(notes);
        const QByteArray after = content("Après");
        // Both files must be written and flushed before the commit. The length counts bytes, not
        // characters: "notes après" has 11 characters, but è takes two bytes in UTF-8, which makes
        // 12.
        if (one.create() == 0 && one.write(after.constData(), after.size()) == 0 &&
            one.flush() == 0 && two.create() == 0 && two.write("notes après", 12) == 0 &&
            two.flush() == 0)
            commit_staged_writes({&one, &two});
        ::_exit(3);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "not killed: " << status;
    ASSERT_EQ(read_bytes(catalog), content("Après"));
    ASSERT_EQ(read_bytes(notes), "notes avant");

    WriterWorld world;
    {
        WorldMessages messages(world, QMessageBox::Ok);
        // The same rename is now refused instead of killed, so this start finds the unfinished
        // save but cannot complete it.
        FaultPlan plan(QStringLiteral("rename %1 errno=EACCES").arg(notes));
        Mainwindow window(false, true, QString());
        EXPECT_GE(plan.fired(), 1);
        ASSERT_EQ(world.told.size(), 1) << world.told.join("\n--\n").toStdString();
        EXPECT_TRUE(world.told.first().startsWith(
            "Un enregistrement interrompu dans " +
            QDir::toNativeSeparators(QFileInfo(catalog).absolutePath())))
            << world.told.first().toStdString();
        // The old notes stay whole, which lets the next start try again.
        EXPECT_EQ(read_bytes(notes), "notes avant");
    }
    // The first start's message is dropped so that the next check sees only what the second one
    // tells. The refusing plan ended with its block.
    world.told.clear();
    {
        WorldMessages messages(world, QMessageBox::Ok);
        Mainwindow window(false, true, QString());
        EXPECT_EQ(world.told, QStringList());
        EXPECT_EQ(window.catalog->files().catalog_path, catalog);
    }
    EXPECT_EQ(read_bytes(catalog), content("Après"));
    EXPECT_EQ(read_bytes(notes), "notes après");
    // Temporary files of a staged write begin with a dot, so without the Hidden filter this list
    // would be empty whatever was left.
    EXPECT_EQ(
        QDir(QFileInfo(catalog).absolutePath()).entryList({".*.tmp"}, QDir::Files | QDir::Hidden),
        QStringList());
}
