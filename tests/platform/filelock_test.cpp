/*
 * Checks that FileLock::is_held tells a file locked with flock from a free one.
 */
#include "platform/filelock.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

TEST(FileLock, LockedFileIsHeldUntilReleased)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("n0000012.lck");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(FileLock::is_held(path));

    // A flock lock belongs to the open file description, so this one can conflict with another
    // open of the path in the same process; closing its only descriptor drops it.
    const int holder = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    EXPECT_TRUE(FileLock::is_held(path));
    ::close(holder);
    EXPECT_FALSE(FileLock::is_held(path));
}

TEST(FileLock, MissingFileCountsAsHeld)
{
    QTemporaryDir dir;
    EXPECT_TRUE(FileLock::is_held(dir.filePath("missing.lck")));
}
