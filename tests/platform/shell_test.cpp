/*
 * Checks that Shell::move_to_trash moves files into the trash under the environment's home,
 * creating its folders as needed.
 */
#include "platform/shell.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

TEST(Shell, MoveToTrashUsesTheHomeTrashEvenBeforeItsDataFolderExists)
{
    TestEnvironment environment;
    const QString path = environment.write_file("work/old.txt", "old");
    // If this folder were already there, the test would not show that the move creates it.
    ASSERT_FALSE(QDir(environment.home() + "/.local/share").exists());

    QString error;
    ASSERT_TRUE(Shell::move_to_trash(path, &error)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QFile::exists(environment.home() + "/.local/share/Trash/files/old.txt"));
    // A trash path that came out empty would put files under the working directory.
    EXPECT_FALSE(QDir(QDir::currentPath() + "/files").exists("old.txt"));

    // The file has already gone, so a second move must fail.
    EXPECT_FALSE(Shell::move_to_trash(path, &error));
}

// A second file of the same name is numbered in the trash, its name kept as it is, "%1" included.
TEST(Shell, ANameTakenInTheTrashIsNumberedWithoutReadingItsPercentSigns)
{
    TestEnvironment environment;
    const QString trash = environment.home() + "/.local/share/Trash/";
    QString error;
    // Round one takes the plain name; round two finds it used and gets the suffix .2.
    for (int round = 0; round < 2; ++round) {
        const QString path = environment.write_file("work/Taux 5%1.xml", "taux");
        ASSERT_TRUE(Shell::move_to_trash(path, &error)) << error.toStdString();
    }
    EXPECT_TRUE(QFile::exists(trash + "files/Taux 5%1.xml"));
    EXPECT_TRUE(QFile::exists(trash + "files/Taux 5%1.xml.2"));
    EXPECT_TRUE(QFile::exists(trash + "info/Taux 5%1.xml.2.trashinfo"));
}
