#include "platform/shell.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

TEST(Shell, MoveToTrashUsesTheHomeTrashEvenBeforeItsDataFolderExists)
{
    TestEnvironment environment;
    const QString path = environment.write_file("work/old.txt", "old");
    ASSERT_FALSE(QDir(environment.home() + "/.local/share").exists());

    QString error;
    ASSERT_TRUE(Shell::move_to_trash(path, &error)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QFile::exists(environment.home() + "/.local/share/Trash/files/old.txt"));
    EXPECT_FALSE(QDir(QDir::currentPath() + "/files").exists("old.txt"));

    EXPECT_FALSE(Shell::move_to_trash(path, &error));
}
