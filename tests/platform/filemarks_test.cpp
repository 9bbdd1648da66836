/*
 * Checks that FileMarks::change accepts one or several switches on an existing path, and fails
 * with a message for an unknown switch or a missing path.
 */
#include "platform/filemarks.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(FileMarks, ChecksSwitchesAndPathAsTheToolDoes)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_TRUE(FileMarks::change(dir.path(), {"+s"}, &error));
    EXPECT_TRUE(FileMarks::change(dir.path(), {"-S", "-h"}, &error));
    EXPECT_FALSE(FileMarks::change(dir.path(), {"+x"}, &error));
    EXPECT_EQ(error, "Invalid switch - +x");
    EXPECT_FALSE(FileMarks::change(dir.filePath("missing"), {"+h"}, &error));
    EXPECT_TRUE(error.startsWith("File not found - "));
}
