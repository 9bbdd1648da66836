/*
 * Exercises the start of the logger, the rotation of old logs and the choice between file and
 * console. The fixture sets the log path first, because the Backup folder is looked for beside
 * that file. Tests then lay down earlier logs, call init_logger, which moves them along, and call
 * print, which appends a line. The log file itself appears only with the first printed line.
 */
#include "foundation/logger.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The marker text keeps a file that cannot be opened apart from an empty one when a comparison
// fails.
QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Pads to two digits: 1 gives "log - 01.txt" and 25 gives "log - 25.txt".
QString numbered(int number)
{
    return QStringLiteral("log - %1.txt").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

class LoggerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = environment.make_folder("user");
        log.set_debug_file_path(folder + "/log.txt");
    }
    // Declared before the logger, so it is destroyed after it and outlives the object that writes
    // into its folder.
    TestEnvironment environment;
    QString folder;
    Logger log;
};

TEST_F(LoggerTest, FirstDebugStartCreatesNoBackupAndTheFirstLineCreatesTheLog)
{
    EXPECT_TRUE(log.init_logger(true));
    EXPECT_FALSE(QDir(folder + "/Backup").exists());
    log.print({"module", "Class", "function", "détail"});
    EXPECT_EQ(read(folder + "/log.txt"),
              QString("module -- Class -- function -- détail\n").toUtf8());
}

TEST_F(LoggerTest, InactiveLoggerWritesNoFile)
{
    EXPECT_TRUE(log.init_logger(false));
    log.print("console only");
    EXPECT_FALSE(QFile::exists(folder + "/log.txt"));
}

TEST_F(LoggerTest, RotationKeepsTheNewestAndTwentyFiveNumberedCopies)
{
    environment.write_file("user/log.txt", "previous run");
    environment.write_file("user/Backup/log.txt", "run -1");
    // Copy n holds the text -1 - n, so copy 24 holds "-25" and copy 25 holds "-26".
    for (int number = 1; number <= 25; ++number)
        environment.write_file("user/Backup/" + numbered(number), QByteArray::number(-1 - number));

    EXPECT_TRUE(log.init_logger(true));

    const QDir backup(folder + "/Backup");
    EXPECT_EQ(read(backup.filePath("log.txt")), "previous run");
    EXPECT_EQ(read(backup.filePath(numbered(1))), "run -1");
    // Each copy moved up by one: "-25" came from number 24, and the oldest text, "-26", is gone.
    EXPECT_EQ(read(backup.filePath(numbered(25))), "-25");
    EXPECT_FALSE(backup.exists(numbered(26)));
    // Backup/log.txt plus the 25 numbered copies.
    EXPECT_EQ(backup.entryList(QDir::Files).size(), 26);
    EXPECT_FALSE(QFile::exists(folder + "/log.txt"));
}

TEST_F(LoggerTest, GapsInTheNumberingLoseNoCopy)
{
    environment.write_file("user/log.txt", "now");
    environment.write_file("user/Backup/" + numbered(3), "three");
    environment.write_file("user/Backup/" + numbered(5), "five");
    EXPECT_TRUE(log.init_logger(true));
    const QDir backup(folder + "/Backup");
    EXPECT_EQ(read(backup.filePath("log.txt")), "now");
    // "03" becomes "01"; "05" would become "02"; no copy is overwritten.
    EXPECT_EQ(backup.entryList(QDir::Files).size(), 3);
    EXPECT_EQ(read(backup.filePath(numbered(1))), "three");
    EXPECT_EQ(read(backup.filePath(numbered(2))), "five");
}

TEST_F(LoggerTest, FailedAppendFallsBackToTheConsole)
{
    // This folder is not created here, so the log file cannot be opened for appending.
    log.set_debug_file_path(folder + "/missing-folder/log.txt");
    log.init_logger(true);
    ::testing::internal::CaptureStdout();
    log.print("line");
    log.print("next");
    const std::string shown = ::testing::internal::GetCapturedStdout();
    // The logger has switched itself from file to console, which is why the second line shows up
    // in the captured output.
    EXPECT_FALSE(log.active());
    EXPECT_TRUE(log.console());
    EXPECT_NE(shown.find("print -- error"), std::string::npos) << shown;
    EXPECT_NE(shown.find("next\n"), std::string::npos) << shown;
}

// The terminal stays quiet unless a debug start asks for the log there.
TEST_F(LoggerTest, LinesReachTheConsoleOnlyWhenAsked)
{
    ::testing::internal::CaptureStdout();
    log.init_logger(false);
    log.print("quiet");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");

    ::testing::internal::CaptureStdout();
    log.set_console(true);
    log.print("shown");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "shown\n");
}
