/*
 * Checks that restoring a backup exchanges it with the open catalog, so that nothing is lost, and
 * that a refused or failed restore leaves the contents where they were. The fixture opens a
 * catalog and writes its display file; make_copies adds a backup of both, and
 * backup_restore_action gets the copy's path and its number. It answers with an empty string on
 * success, otherwise with the sentence for the user. The files are then read back to see which
 * content sits under which name. The last two tests call no restore: they lay files by hand and
 * open the catalog.
 */
#include "documenttest.h"

#include "foundation/readlimits.h"
#include "support/killedwrites.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

// Every file gets a content of its own ("current", "copy 03", "display 03"), so that an exchange
// can be told from a one-way copy.
class RestoreTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        catalog = write_catalog("Cat/Walls.xml", catalog_content("current"));
        display = environment.write_file("Cat/QLY_settings/Walls_display.ini", "display current");
        // A restore is told the copy but not the catalog: it works on the one the document has
        // open. The setup therefore stops if this open did not take.
        document->catalog_load_start(catalog);
        ASSERT_EQ(document->files().catalog_path, catalog);
    }
    // A catalog copy and its display copy, the display copy `seconds` after the catalog's.
    QString make_copies(const QString &index, int seconds = 0)
    {
        // The number "00" stands for the copy without a suffix, "Walls.xml"; "03" gives "Walls -
        // 03.xml".
        const QString suffix = index == "00" ? QString() : " - " + index;
        const QString copy =
            write_catalog("Cat/Backup/Walls" + suffix + ".xml", catalog_content("copy " + index));
        const QString display_copy = environment.write_file(
            "Cat/QLY_settings/Backup/Walls_display" + suffix + ".ini", "display " + index.toUtf8());
        // Both times are counted from this one value, so the gap between the copies is exactly
        // `seconds`. They are set after the writing, which would give the files the present time.
        const QDateTime time = QDateTime::currentDateTime().addDays(-2);
        set_modified(copy, time);
        set_modified(display_copy, time.addSecs(seconds));
        return copy;
    }
    // Serves numbered copies only: the plain display copy has no suffix, so its test spells out
    // the path.
    QString display_copy(const QString &index) const
    {
        return environment.root() + "/Cat/QLY_settings/Backup/Walls_display - " + index + ".ini";
    }

    QString catalog;
    QString display;
};

} // namespace

TEST_F(RestoreTest, RestoringTwiceGivesTheCatalogBack)
{
    const QByteArray original = read(catalog);
    // The display copy is ten seconds older than the catalog's and still counts as the same save.
    // The tests below try the other side: 10 seconds later is accepted, 11 is not.
    const QString copy = make_copies("03", -10);
    ASSERT_EQ(document->files().backup_restore_action(copy, "03"), "");
    EXPECT_EQ(read(catalog), catalog_content("copy 03"));
    // The former catalog now lies under the copy's name, which is what makes the second restore
    // possible.
    EXPECT_EQ(read(copy), original);
    EXPECT_EQ(read(display), "display 03");
    EXPECT_EQ(read(display_copy("03")), "display current");

    // The same call undoes the first, as the two contents have traded names. The display file must
    // follow again, so the exchanged pair still has to count as one save.
    ASSERT_EQ(document->files().backup_restore_action(copy, "03"), "");
    EXPECT_EQ(read(catalog), original);
    EXPECT_EQ(read(copy), catalog_content("copy 03"));
    EXPECT_EQ(read(display), "display current");
    EXPECT_EQ(document->files().catalog_path, catalog);
}

TEST_F(RestoreTest, PlainCopyUsesThePlainDisplayCopy)
{
    // Ten seconds after the catalog's copy is the largest gap these tests expect to be accepted.
    const QString copy = make_copies("00", 10);
    ASSERT_EQ(document->files().backup_restore_action(copy, "00"), "");
    EXPECT_EQ(read(catalog), catalog_content("copy 00"));
    EXPECT_EQ(read(display), "display 00");
    EXPECT_EQ(read(environment.root() + "/Cat/QLY_settings/Backup/Walls_display.ini"),
              "display current");
}

TEST_F(RestoreTest, DisplayCopyOfAnotherSaveStays)
{
    // One second past the accepted gap: the catalog is restored alone and both display files keep
    // their contents.
    const QString copy = make_copies("04", 11);
    ASSERT_EQ(document->files().backup_restore_action(copy, "04"), "");
    EXPECT_EQ(read(catalog), catalog_content("copy 04"));
    EXPECT_EQ(read(display), "display current");
    EXPECT_EQ(read(display_copy("04")), "display 04");

    // No display file, or no side folder: the catalog alone.
    QFile::remove(display);
    // These two copies have the same time, so only the absence of the display file can explain
    // that its copy stays in the backup folder.
    const QString other = make_copies("05");
    ASSERT_EQ(document->files().backup_restore_action(other, "05"), "");
    EXPECT_EQ(read(catalog), catalog_content("copy 05"));
    EXPECT_EQ(read(display_copy("05")), "display 05");
}

TEST_F(RestoreTest, RefusedArgumentsChangeNothing)
{
    // This copy exists and is sound, so the refusals of "3" and of the empty number below come
    // from the number alone.
    const QString copy = make_copies("03");
    const QString missing = environment.root() + "/Cat/Backup/Walls - 09.xml";
    // Told in sentences naming the copy, as the user reads them.
    EXPECT_EQ(document->files().backup_restore_action(QString(), "03"),
              "Aucune sauvegarde n'a été choisie.");
    const QString bad_index =
        "La sauvegarde " + copy + " n'a pas pu être restaurée : Son numéro n'est pas valable.";
    // A number has two digits: "3" is refused although "03" names this very copy.
    EXPECT_EQ(document->files().backup_restore_action(copy, "3"), bad_index);
    EXPECT_EQ(document->files().backup_restore_action(copy, QString()), bad_index);
    // Here the number is well formed and the file is what lacks, so the reason is the system's.
    EXPECT_EQ(document->files().backup_restore_action(missing, "09"),
              "La sauvegarde " + missing +
                  " n'a pas pu être restaurée : Le fichier ou le dossier n'existe pas.");
    EXPECT_EQ(read(catalog), catalog_content("current"));
    EXPECT_EQ(read(copy), catalog_content("copy 03"));
}

TEST_F(RestoreTest, LeftoverOfAFailedExchangeGoesToTheTrash)
{
    const QString copy = make_copies("02");
    // The exchange needs this ".bak" name for itself, so a file already there has to be moved away
    // first.
    environment.write_file("Cat/Backup/Walls - 02.xml.bak", "leftover");
    ASSERT_EQ(document->files().backup_restore_action(copy, "02"), "");
    EXPECT_EQ(read(catalog), catalog_content("copy 02"));
    EXPECT_FALSE(QFileInfo::exists(copy + ".bak"));
    // One file in the recycle bin of the test's home folder: the leftover was moved there, not
    // deleted.
    EXPECT_EQ(QDir(environment.home() + "/.local/share/Trash/files").entryList(QDir::Files).size(),
              1);
}

// A leftover that no recycle bin can take stops the exchange: the reason is a sentence
// naming the catalog, the leftover and why.
TEST_F(RestoreTest, ALeftoverNoRecycleBinTakesIsToldInASentence)
{
    const QString copy = make_copies("02");
    const QString leftover = environment.write_file("Cat/Backup/Walls - 02.xml.bak", "leftover");
    // A plain file stands where the recycle bin's folder would be, so nothing can be moved into
    // it.
    environment.write_file("home/.local/share/Trash", "not a folder");
    EXPECT_EQ(document->files().backup_restore_action(copy, "02"),
              "Le fichier " + catalog +
                  " n'a pas pu être échangé avec sa sauvegarde : Le fichier " + leftover +
                  " n'a pas pu être mis à la corbeille : Un élément du chemin n'est pas un "
                  "dossier.");
    // The exchange stopped before any content changed its name, and the leftover is still in its
    // place.
    EXPECT_EQ(read(catalog), catalog_content("current"));
    EXPECT_EQ(read(copy), catalog_content("copy 02"));
    EXPECT_EQ(read(leftover), "leftover");
}

TEST_F(RestoreTest, DamagedCopyIsNotRestored)
{
    const QString copy = make_copies("06");
    // Neither the Node nor the root element is closed, so the copy is not well-formed XML and is
    // refused before the exchange.
    environment.write_file("Cat/Backup/Walls - 06.xml", "<TarveloCatalog><Node name='a'>");
    const QString answer = document->files().backup_restore_action(copy, "06");
    // Only the copy's path and the separator are compared; the wording of the reason is left free.
    EXPECT_TRUE(answer.startsWith(copy + " : ")) << answer.toStdString();
    EXPECT_EQ(read(catalog), catalog_content("current"));
    EXPECT_EQ(read(display), "display current");
    EXPECT_EQ(read(display_copy("06")), "display 06");
}

TEST_F(RestoreTest, CatalogThatCannotBeReopenedIsPutBack)
{
    // This copy is sound: it passes the check and is exchanged, and the failure comes only when
    // the catalog is opened again.
    const QString copy = make_copies("07");
    // The host's Std folder went away since the catalog was opened.
    datas->version_datas.value("2026")->std_path.clear();
    questions.clear();
    EXPECT_EQ(document->files().backup_restore_action(copy, "07"),
              "Le catalogue restauré n'a pas pu être ouvert : le catalogue " + catalog +
                  " a été remis tel qu'il était.");
    // The failed open shows its own message, apart from the sentence the restore returns.
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.at(0).message, "Le catalogue ne peut pas être ouvert.");
    // Both exchanges were undone, the display file's as well as the catalog's, and the document
    // still names the same catalog.
    EXPECT_EQ(read(catalog), catalog_content("current"));
    EXPECT_EQ(read(copy), catalog_content("copy 07"));
    EXPECT_EQ(read(display), "display current");
    EXPECT_EQ(read(display_copy("07")), "display 07");
    EXPECT_EQ(document->files().catalog_path, catalog);
}

TEST_F(RestoreTest, CopyNestedPastTheDepthLimitIsNotRestored)
{
    // Such a copy overflowed the reader's stack once restored.
    const QString copy = make_copies("05");
    // The root and the Node are written as in an ordinary catalog, so that the depth is the only
    // ground for a refusal.
    QByteArray deep = "<?xml version='1.0'?>\n<TarveloCatalog Region=\"FR\"><Node name=\"F\">";
    // Every Group is closed, so the XML is well formed. With the root and the Node around them,
    // the innermost of the 100000 groups lies at level 100002.
    deep += QByteArray("<Group name=\"g\">").repeated(100000) +
            QByteArray("</Group>").repeated(100000) + "</Node></TarveloCatalog>";
    environment.write_file("Cat/Backup/Walls - 05.xml", deep);
    EXPECT_EQ(document->files().backup_restore_action(copy, "05"), copy + " : " + depth_refusal());
    EXPECT_EQ(read(catalog), catalog_content("current"));
    EXPECT_EQ(read(copy), deep);
    EXPECT_EQ(read(display), "display current");
    EXPECT_EQ(document->files().catalog_path, catalog);
}

// A restore cut short (the program killed between two renames of an exchange) left the files
// of one exchange in one of these states. The next open of the catalog finishes the exchange,
// quietly: each file is under its own name with one of the two contents, nothing lost.
TEST_F(RestoreTest, AnExchangeCutShortIsFinishedWhenTheCatalogOpens)
{
    const QByteArray former = catalog_content("current");
    const QByteArray restored = catalog_content("copy 01");
    const QString copy = environment.root() + "/Cat/Backup/Walls - 01.xml";
    const QString display_copy_path = display_copy("01");
    // Stands for a file that does not exist: `lay` then writes nothing, and `read` must give this
    // same text, as the fifth case compares the copy with it.
    const QByteArray missing = "<missing>";
    // In the first five cases the catalog's exchange was cut short and the display pair was not
    // yet touched; in the last two the catalog's was complete and the display file's was under
    // way.
    const struct
    {
        const char *name;
        // The catalog, the copy, the copy's name followed by ".bak".
        QByteArray catalog, copy, leftover;
        // The display file, its copy, the copy's name followed by ".bak".
        QByteArray display, display_copy, display_leftover;
        // What the open leaves: the catalog and the copy.
        QByteArray catalog_after, copy_after;
        // Only the exchange that was cut is finished: in the first five cases the display file is
        // not exchanged afterwards, even where the catalog ends up restored.
        QByteArray display_after, display_copy_after;
    } cases[] = {
        {"the catalog under the temporary name", missing, restored, former, "display current",
         "display 01", missing, restored, former, "display current", "display 01"},
        {"the copy taken the catalog's name", restored, missing, former, "display current",
         "display 01", missing, restored, former, "display current", "display 01"},
        {"the catalog linked under the temporary name", former, restored, former, "display current",
         "display 01", missing, former, restored, "display current", "display 01"},
        {"the copy put over the catalog, keeping its own name", restored, restored, former,
         "display current", "display 01", missing, restored, former, "display current",
         "display 01"},
        {"the catalog alone under the temporary name", missing, missing, former, "display current",
         "display 01", missing, former, missing, "display current", "display 01"},
        {"the display file under the temporary name", restored, former, missing, missing,
         "display 01", "display current", restored, former, "display 01", "display current"},
        {"the display copy taken the display file's name", restored, former, missing, "display 01",
         missing, "display current", restored, former, "display 01", "display current"},
    };
    // make_copies is not used here, and opening a file for writing does not create its folders.
    environment.make_folder("Cat/Backup");
    environment.make_folder("Cat/QLY_settings/Backup");
    // Removes the file first, so that nothing of the preceding case remains. A ".bak" file is also
    // entered in the write journal, which marks it as the program's own; the last test lays one
    // without an entry.
    const auto lay = [](const QString &path, const QByteArray &content) {
        QFile::remove(path);
        if (content != "<missing>") {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
            // The temporary name of the exchange the killed restore made.
            if (path.endsWith(".bak"))
                journal_killed_write(path, WriteJournal::FileRole::exchange);
        }
    };
    for (const auto &c : cases) {
        lay(catalog, c.catalog);
        lay(copy, c.copy);
        lay(copy + ".bak", c.leftover);
        lay(display, c.display);
        lay(display_copy_path, c.display_copy);
        lay(display_copy_path + ".bak", c.display_leftover);
        questions.clear();
        // The path is the one already open; opening it again is enough to have the exchange
        // finished.
        document->catalog_load_start(catalog);
        EXPECT_EQ(document->files().catalog_path, catalog) << c.name;
        EXPECT_TRUE(questions.isEmpty())
            << c.name << ": " << questions.value(0).message.toStdString();
        EXPECT_EQ(read(catalog), c.catalog_after) << c.name;
        EXPECT_EQ(read(copy), c.copy_after) << c.name;
        EXPECT_EQ(read(display), c.display_after) << c.name;
        EXPECT_EQ(read(display_copy_path), c.display_copy_after) << c.name;
        // Whatever the case, no temporary name remains, so a later exchange finds it free.
        EXPECT_FALSE(QFileInfo::exists(copy + ".bak")) << c.name;
        EXPECT_FALSE(QFileInfo::exists(display_copy_path + ".bak")) << c.name;
    }
}

// A file under a temporary name that is not the other half of an exchange is the user's: it
// stays as it is, the catalog opens as it is, and no start tells of a restore cut short.
TEST_F(RestoreTest, AUsersFileUnderTheTemporaryNameIsLeftAlone)
{
    const QString copy = make_copies("02");
    // This third content is neither the catalog's nor the copy's, and no journal entry is made for
    // the file, so any move or removal would show below.
    const QString leftover =
        environment.write_file("Cat/Backup/Walls - 02.xml.bak", catalog_content("other"));
    questions.clear();
    document->catalog_load_start(catalog);
    EXPECT_EQ(document->files().catalog_path, catalog);
    EXPECT_TRUE(questions.isEmpty()) << questions.value(0).message.toStdString();
    EXPECT_EQ(read(catalog), catalog_content("current"));
    EXPECT_EQ(read(copy), catalog_content("copy 02"));
    EXPECT_EQ(read(leftover), catalog_content("other"));
}
