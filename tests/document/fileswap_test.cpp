/*
 * Runs swap_files on files written through the fixture's environment, then reads both paths back.
 * An empty return text means the exchange was made; any other text means it failed, and then each
 * file must still hold what it held before. The tests also look for the copy's name plus ".bak",
 * which must not remain after a swap, whether made or failed.
 */
#include "documenttest.h"

#include "document/fileswap.h"

#include <QDir>
#include <QFileInfo>

TEST_F(DocumentTest, SwapExchangesTwoFiles)
{
    const QString live = environment.write_file("Cat/Walls.xml", "live");
    const QString copy = environment.write_file("Cat/Backup/Walls - 03.xml", "copy");
    EXPECT_EQ(swap_files(live, copy), "");
    EXPECT_EQ(read(live), "copy");
    EXPECT_EQ(read(copy), "live");
    EXPECT_FALSE(QFileInfo::exists(copy + ".bak"));
}

TEST_F(DocumentTest, SwapSendsALeftoverToTheTrash)
{
    const QString live = environment.write_file("Cat/Walls.xml", "live");
    const QString copy = environment.write_file("Cat/Backup/Walls.xml", "copy");
    environment.write_file("Cat/Backup/Walls.xml.bak", "leftover");
    EXPECT_EQ(swap_files(live, copy), "");
    EXPECT_EQ(read(live), "copy");
    EXPECT_EQ(read(copy), "live");
    // Not deleted: it may be the only copy of a live catalog.
    const QStringList trashed =
        QDir(environment.home() + "/.local/share/Trash/files").entryList(QDir::Files);
    // Stops here when the trash is empty, because first() below needs an entry.
    ASSERT_EQ(trashed.size(), 1);
    EXPECT_EQ(read(environment.home() + "/.local/share/Trash/files/" + trashed.first()),
              "leftover");
}

TEST_F(DocumentTest, FailedSwapPutsBothFilesBack)
{
    const QString live = environment.write_file("Cat/Walls.xml", "live");
    // The copy is missing: the second rename fails after the first was made.
    const QString copy = environment.root() + "/Cat/Backup/Walls - 04.xml";
    // The folder exists, so the missing copy is what makes the swap fail.
    environment.make_folder("Cat/Backup");
    EXPECT_NE(swap_files(live, copy), "");
    EXPECT_EQ(read(live), "live");
    EXPECT_FALSE(QFileInfo::exists(copy + ".bak"));

    // The first file is missing: nothing moves.
    const QString other = environment.write_file("Cat/Backup/Walls - 05.xml", "copy");
    EXPECT_NE(swap_files(environment.root() + "/Cat/Gone.xml", other), "");
    EXPECT_EQ(read(other), "copy");
    EXPECT_FALSE(QFileInfo::exists(other + ".bak"));
}
