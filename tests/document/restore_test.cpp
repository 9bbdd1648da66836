#include "documenttest.h"

#include "foundation/readlimits.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

class RestoreTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        catalog = write_catalog("Cat/Walls.xml", catalog_content("current"));
        display = environment.write_file("Cat/QLY_settings/Walls_display.ini", "display current");
        document->catalog_load_start(catalog);
        ASSERT_EQ(document->catalog_path, catalog);
    }
    // A catalog copy and its display copy, the display copy `seconds` after the catalog's.
    QString make_copies(const QString &index, int seconds = 0)
    {
        const QString suffix = index == "00" ? QString() : " - " + index;
        const QString copy =
            write_catalog("Cat/Backup/Walls" + suffix + ".xml", catalog_content("copy " + index));
        const QString display_copy = environment.write_file(
            "Cat/QLY_settings/Backup/Walls_display" + suffix + ".ini", "display " + index.toUtf8());
        const QDateTime time = QDateTime::currentDateTime().addDays(-2);
        set_modified(copy, time);
        set_modified(display_copy, time.addSecs(seconds));
        return copy;
    }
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
    const QString copy = make_copies("03", -10);
    ASSERT_EQ(document->backup_restore_action(copy, "03"), "");
    EXPECT_EQ(read(catalog), catalog_content("copy 03"));
    EXPECT_EQ(read(copy), original);
    EXPECT_EQ(read(display), "display 03");
    EXPECT_EQ(read(display_copy("03")), "display current");

    ASSERT_EQ(document->backup_restore_action(copy, "03"), "");
    EXPECT_EQ(read(catalog), original);
    EXPECT_EQ(read(copy), catalog_content("copy 03"));
    EXPECT_EQ(read(display), "display current");
    EXPECT_EQ(document->catalog_path, catalog);
}

TEST_F(RestoreTest, PlainCopyUsesThePlainDisplayCopy)
{
    const QString copy = make_copies("00", 10);
    ASSERT_EQ(document->backup_restore_action(copy, "00"), "");
    EXPECT_EQ(read(catalog), catalog_content("copy 00"));
    EXPECT_EQ(read(display), "display 00");
    EXPECT_EQ(read(environment.root() + "/Cat/QLY_settings/Backup/Walls_display.ini"),
              "display current");
}

TEST_F(RestoreTest, DisplayCopyOfAnotherSaveStays)
{
    const QString copy = make_copies("04", 11);
    ASSERT_EQ(document->backup_restore_action(copy, "04"), "");
    EXPECT_EQ(read(catalog), catalog_content("copy 04"));
    EXPECT_EQ(read(display), "display current");
    EXPECT_EQ(read(display_copy("04")), "display 04");

    // No display file, or no side folder: the catalog alone.
    QFile::remove(display);
    const QString other = make_copies("05");
    ASSERT_EQ(document->backup_restore_action(other, "05"), "");
    EXPECT_EQ(read(catalog), catalog_content("copy 05"));
    EXPECT_EQ(read(display_copy("05")), "display 05");
}

TEST_F(RestoreTest, RefusedArgumentsChangeNothing)
{
    const QString copy = make_copies("03");
    const QString missing = environment.root() + "/Cat/Backup/Walls - 09.xml";
    EXPECT_EQ(document->backup_restore_action(QString(), "03"), "bad backup path");
    EXPECT_EQ(document->backup_restore_action(copy, "3"), "bad index");
    EXPECT_EQ(document->backup_restore_action(copy, QString()), "bad index");
    EXPECT_EQ(document->backup_restore_action(missing, "09"), missing + " don't exist");
    EXPECT_EQ(read(catalog), catalog_content("current"));
    EXPECT_EQ(read(copy), catalog_content("copy 03"));
}

TEST_F(RestoreTest, LeftoverOfAFailedExchangeGoesToTheTrash)
{
    const QString copy = make_copies("02");
    environment.write_file("Cat/Backup/Walls - 02.xml.bak", "leftover");
    ASSERT_EQ(document->backup_restore_action(copy, "02"), "");
    EXPECT_EQ(read(catalog), catalog_content("copy 02"));
    EXPECT_FALSE(QFileInfo::exists(copy + ".bak"));
    EXPECT_EQ(QDir(environment.home() + "/.local/share/Trash/files").entryList(QDir::Files).size(),
              1);
}

TEST_F(RestoreTest, DamagedCopyIsNotRestored)
{
    const QString copy = make_copies("06");
    environment.write_file("Cat/Backup/Walls - 06.xml", "<TarveloCatalog><Node name='a'>");
    const QString answer = document->backup_restore_action(copy, "06");
    EXPECT_TRUE(answer.startsWith(copy + " : ")) << answer.toStdString();
    EXPECT_EQ(read(catalog), catalog_content("current"));
    EXPECT_EQ(read(display), "display current");
    EXPECT_EQ(read(display_copy("06")), "display 06");
}

TEST_F(RestoreTest, CatalogThatCannotBeReopenedIsPutBack)
{
    const QString copy = make_copies("07");
    // The host's Std folder went away since the catalog was opened.
    datas->version_datas.value("2026")->std_path.clear();
    questions.clear();
    EXPECT_EQ(document->backup_restore_action(copy, "07"), "error reopen catalog: " + catalog);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.at(0).message, "Le catalogue ne peut pas être ouvert.");
    EXPECT_EQ(read(catalog), catalog_content("current"));
    EXPECT_EQ(read(copy), catalog_content("copy 07"));
    EXPECT_EQ(read(display), "display current");
    EXPECT_EQ(read(display_copy("07")), "display 07");
    EXPECT_EQ(document->catalog_path, catalog);
}

TEST_F(RestoreTest, CopyNestedPastTheDepthLimitIsNotRestored)
{
    // Such a copy overflowed the reader's stack once restored.
    const QString copy = make_copies("05");
    QByteArray deep = "<?xml version='1.0'?>\n<TarveloCatalog Region=\"FR\"><Node name=\"F\">";
    deep += QByteArray("<Group name=\"g\">").repeated(100000) +
            QByteArray("</Group>").repeated(100000) + "</Node></TarveloCatalog>";
    environment.write_file("Cat/Backup/Walls - 05.xml", deep);
    EXPECT_EQ(document->backup_restore_action(copy, "05"), copy + " : " + depth_refusal());
    EXPECT_EQ(read(catalog), catalog_content("current"));
    EXPECT_EQ(read(copy), deep);
    EXPECT_EQ(read(display), "display current");
    EXPECT_EQ(document->catalog_path, catalog);
}
