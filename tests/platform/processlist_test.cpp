#include "platform/processlist.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A copy of `sleep` under a name of its own (longer than the 15 characters the kernel keeps in
// `comm`) stands for another running program.
TEST(ProcessList, FindsAProcessByExecutableNameAndSkipsTheGivenOne)
{
    QTemporaryDir dir;
    const QString name =
        QStringLiteral("quillory-sleeper-%1").arg(QCoreApplication::applicationPid());
    const QString executable = dir.filePath(name);
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), executable));
    QProcess sleeper;
    sleeper.start(executable, {QStringLiteral("30")});
    ASSERT_TRUE(sleeper.waitForStarted());

    EXPECT_TRUE(ProcessList::is_running(name));
    EXPECT_TRUE(ProcessList::is_running(name.toUpper() + QStringLiteral(".exe")));
    EXPECT_FALSE(ProcessList::is_running(name, sleeper.processId()));
    EXPECT_TRUE(ProcessList::is_running(name + QStringLiteral(".exe"), -1, Qt::CaseSensitive));
    EXPECT_FALSE(ProcessList::is_running(name.toUpper(), -1, Qt::CaseSensitive));
    EXPECT_FALSE(ProcessList::is_running(QStringLiteral("no-such-program-quillory")));

    sleeper.kill();
    sleeper.waitForFinished();
}
