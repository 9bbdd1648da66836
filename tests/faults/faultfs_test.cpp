/*
 * Tests the fault layer from inside the process and through child processes. The fixture gives
 * each test a temporary folder, and "{}" in a rule becomes that folder, so the rules reach only
 * files made here. Most tests make a FaultPlan, call the system or C library directly, then
 * compare the return value, errno, the files left on disk and the plan's count. A plan puts its
 * rules in force when constructed and clears them when destroyed, so the braces around a plan
 * decide which calls meet its faults. The last test loads the layer into a child instead and looks
 * at how that child ended.
 */
#include "faultplan.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

// The fault layer itself: each rule acts on the calls it names, on the paths it names, and
// nowhere else.

namespace {

class FaultLayer : public ::testing::Test
{
protected:
    QString path(const char *name) const { return folder.filePath(name); }
    QByteArray name(const char *file) const { return QFile::encodeName(path(file)); }
    // An ASSERT in a helper leaves only the helper, so a test goes on after a failed opening here.
    // The bytes reach the disk at the latest when the QFile is destroyed on return.
    void write(const char *file, const QByteArray &content)
    {
        QFile out(path(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    // The marker keeps a file that cannot be opened distinct from an empty one.
    QByteArray read(const char *file) const
    {
        QFile in(path(file));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }
    QString rule(const QString &text) const
    {
        // QString::replace changes its object in place, hence the copy of the constant text.
        return QString(text).replace(QStringLiteral("{}"), folder.path());
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(FaultLayer, AWriteIsCutShortAfterItsBytesThenFails)
{
    // The limit of 4 bytes runs over successive calls, not over each one: the first write of 10
    // returns 4, the next finds nothing left and returns -1. With no errno in the rule, the error
    // is ENOSPC.
    FaultPlan plan(rule("write {}/data* after=4"));
    const int descriptor = ::open(name("data.txt").constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(descriptor, 0);
    EXPECT_EQ(::write(descriptor, "0123456789", 10), 4);
    // Cleared so that a value left by an earlier call cannot satisfy the check.
    errno = 0;
    EXPECT_EQ(::write(descriptor, "0123456789", 10), -1);
    EXPECT_EQ(errno, ENOSPC);
    ::close(descriptor);
    EXPECT_EQ(read("data.txt"), "0123");
    // The shortened write counts as a fault as well as the refused one.
    EXPECT_EQ(plan.fired(), 2);

    // Another file of the folder is written whole.
    write("other.txt", "0123456789");
    EXPECT_EQ(read("other.txt"), "0123456789");
}

TEST_F(FaultLayer, EachOperationFailsWithItsError)
{
    write("a", "a");
    // The cases share the file "a" and run in turn, which works only because a refused call must
    // leave the folder as it was.
    const struct
    {
        const char *rule;
        std::function<int()> call;
        int error;
    } cases[] = {
        {"rename {}/a errno=EACCES",
         [this] { return std::rename(name("a").constData(), name("b").constData()); }, EACCES},
        {"rename {}/b errno=EXDEV",
         [this] { return std::rename(name("a").constData(), name("b").constData()); }, EXDEV},
        {"link {}/b errno=EPERM",
         [this] { return ::link(name("a").constData(), name("b").constData()); }, EPERM},
        {"unlink {}/a errno=EROFS", [this] { return ::unlink(name("a").constData()); }, EROFS},
        {"unlink {}/a errno=EROFS", [this] { return std::remove(name("a").constData()); }, EROFS},
        {"mkdir {}/sub errno=EACCES", [this] { return ::mkdir(name("sub").constData(), 0755); },
         EACCES},
        {"create {}/new",
         [this] { return ::open(name("new").constData(), O_CREAT | O_WRONLY, 0644); }, ENOSPC},
        {"dir {}/* errno=EROFS",
         [this] { return ::open(name("new").constData(), O_CREAT | O_WRONLY, 0644); }, EROFS},
        {"open {}/a errno=EACCES", [this] { return ::open(name("a").constData(), O_WRONLY); },
         EACCES},
        {"sync {}/a errno=EIO",
         [this] {
             const int descriptor = ::open(name("a").constData(), O_WRONLY);
             const int result = ::fsync(descriptor);
             // Kept across the close, which may set errno itself and hide the error of fsync.
             const int error = errno;
             ::close(descriptor);
             errno = error;
             return result;
         },
         EIO},
        {"close {}/a errno=EIO",
         [this] { return ::close(::open(name("a").constData(), O_WRONLY)); }, EIO},
    };
    for (const auto &c : cases) {
        FaultPlan plan(rule(c.rule));
        errno = 0;
        EXPECT_EQ(c.call(), -1) << c.rule;
        EXPECT_EQ(errno, c.error) << c.rule;
        EXPECT_EQ(plan.fired(), 1) << c.rule;
        // The rule is still in force during this read, so the case of the open rule also expects a
        // read-only opening to get through. The count was checked before, so the read cannot
        // disturb it.
        EXPECT_EQ(read("a"), "a") << c.rule;
    }
    // A refused call must have no effect at all: no rename or link made "b", and no refused
    // opening left an empty "new".
    EXPECT_FALSE(QFile::exists(path("b")));
    EXPECT_FALSE(QFile::exists(path("new")));
    // A create rule leaves an existing file's opening alone.
    FaultPlan plan(rule("create {}/a"));
    const int descriptor = ::open(name("a").constData(), O_WRONLY | O_CREAT, 0644);
    EXPECT_GE(descriptor, 0);
    ::close(descriptor);
    EXPECT_EQ(plan.fired(), 0);
}

TEST_F(FaultLayer, TheNthCallActsAsOftenAsAsked)
{
    write("a", "a");
    // Counting over matching calls, the first rename passes, the second fails and the third passes
    // because times=1 is used up. The third can start from "b" again only because the failed
    // second call moved nothing.
    FaultPlan plan(rule("rename {}/* nth=2 times=1 errno=EIO"));
    EXPECT_EQ(std::rename(name("a").constData(), name("b").constData()), 0);
    EXPECT_EQ(std::rename(name("b").constData(), name("c").constData()), -1);
    EXPECT_EQ(std::rename(name("b").constData(), name("c").constData()), 0);
    EXPECT_EQ(plan.fired(), 1);
}

// A file system that cannot exchange two names: its rule acts on exchanges only, and is not
// counted as a fault met.
TEST_F(FaultLayer, AnExchangeRuleLeavesPlainRenamesAlone)
{
    write("a", "a");
    write("b", "b");
    {
        FaultPlan plan(rule("exchange {}/** errno=EINVAL fired=no"));
        errno = 0;
        // An exchange needs both names to exist, so without the rule this call could succeed; "b"
        // is written above for that reason.
        EXPECT_EQ(::renameat2(AT_FDCWD, name("a").constData(), AT_FDCWD, name("b").constData(),
                              RENAME_EXCHANGE),
                  -1);
        EXPECT_EQ(errno, EINVAL);
        EXPECT_EQ(read("a"), "a");
        EXPECT_EQ(std::rename(name("a").constData(), name("c").constData()), 0);
        // With fired=no the EINVAL was delivered, yet the count stays at zero.
        EXPECT_EQ(plan.fired(), 0);
    }
    // A rename rule acts on an exchange too.
    FaultPlan renames(rule("rename {}/b errno=EACCES"));
    // "a" became "c" in the block above. The rule names only "b", the second path of the call, and
    // that is enough for it to act.
    EXPECT_EQ(::renameat2(AT_FDCWD, name("c").constData(), AT_FDCWD, name("b").constData(),
                          RENAME_EXCHANGE),
              -1);
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(renames.fired(), 1);
}

// The answers of file systems beyond a local disk: a share without rename flags or locks, a
// stick without links or permissions.
TEST_F(FaultLayer, FlagsLocksLinksAndOwnersAnswerAsTheirFileSystem)
{
    write("a", "a");
    // Opened before any plan exists, and used by the calls that take a descriptor; the rules must
    // still match those calls by the path of the open file.
    const int descriptor = ::open(name("a").constData(), O_RDONLY);
    ASSERT_GE(descriptor, 0);
    const struct
    {
        const char *rule;
        std::function<int()> call;
        int error;
    } cases[] = {
        {"renameflags {}/** errno=EINVAL",
         [this] {
             return ::renameat2(AT_FDCWD, name("a").constData(), AT_FDCWD, name("b").constData(),
                                RENAME_NOREPLACE);
         },
         EINVAL},
        {"renameflags {}/** errno=EINVAL",
         [this] {
             // Exchanging "a" with itself keeps both names existing without a second file, and
             // shows that a renameflags rule covers the exchange flag as well as RENAME_NOREPLACE.
             return ::renameat2(AT_FDCWD, name("a").constData(), AT_FDCWD, name("a").constData(),
                                RENAME_EXCHANGE);
         },
         EINVAL},
        {"lock {}/a errno=ENOLCK", [descriptor] { return ::flock(descriptor, LOCK_EX); }, ENOLCK},
        {"lock {}/* errno=EOPNOTSUPP",
         [descriptor] { return ::flock(descriptor, LOCK_EX | LOCK_NB); }, EOPNOTSUPP},
        {"chmod {}/a errno=ENOSYS", [descriptor] { return ::fchmod(descriptor, 0600); }, ENOSYS},
        {"chmod {}/a errno=EPERM", [this] { return ::chmod(name("a").constData(), 0600); }, EPERM},
        {"chown {}/a errno=EPERM", [descriptor] { return ::fchown(descriptor, -1, 0); }, EPERM},
        {"link {}/** errno=EPERM",
         [this] { return ::link(name("a").constData(), name("b").constData()); }, EPERM},
    };
    for (const auto &c : cases) {
        FaultPlan plan(rule(c.rule));
        errno = 0;
        EXPECT_EQ(c.call(), -1) << c.rule;
        EXPECT_EQ(errno, c.error) << c.rule;
        EXPECT_EQ(plan.fired(), 1) << c.rule;
    }
    EXPECT_FALSE(QFile::exists(path("b")));
    {
        // A plain rename is no rename with flags; a lock of another file is left alone.
        FaultPlan plan(rule("renameflags {}/** errno=EINVAL; lock {}/b errno=ENOLCK"));
        EXPECT_EQ(::flock(descriptor, LOCK_EX), 0);
        EXPECT_EQ(::flock(descriptor, LOCK_UN), 0);
        EXPECT_EQ(std::rename(name("a").constData(), name("b").constData()), 0);
        EXPECT_EQ(plan.fired(), 0);
    }
    ::close(descriptor);
}

TEST_F(FaultLayer, StreamsAndCopiesFailToo)
{
    {
        FaultPlan plan(rule("write {}/stream after=3"));
        FILE *stream = std::fopen(name("stream").constData(), "wb");
        ASSERT_NE(stream, nullptr);
        // A buffered stream would normally accept all six bytes and meet the full disk only when
        // flushed. Here the count returned by fwrite itself must be 3.
        EXPECT_EQ(std::fwrite("abcdef", 1, 6, stream), 3u);
        std::fclose(stream);
        EXPECT_EQ(read("stream"), "abc");
    }
    {
        FaultPlan plan(rule("close {}/stream errno=EIO"));
        FILE *stream = std::fopen(name("stream").constData(), "wb");
        ASSERT_NE(stream, nullptr);
        std::fputs("abc", stream);
        errno = 0;
        EXPECT_EQ(std::fclose(stream), EOF);
        EXPECT_EQ(errno, EIO);
    }
    {
        // QFile::copy writes a temporary file of the folder through sendfile, then through
        // write.
        write("source", QByteArray(1000, 'x'));
        FaultPlan plan(rule("write {}/*"));
        EXPECT_FALSE(QFile::copy(path("source"), path("copy")));
        EXPECT_GE(plan.fired(), 1);
    }
}

TEST_F(FaultLayer, AChildIsKilledBeforeOrAfterTheCall)
{
    write("a", "a");
    // With exec, mv takes the place of the shell, so the process being watched is the one that
    // calls rename. A shell waiting for mv would outlive it and turn its death into an ordinary
    // exit code.
    const QStringList move{"-c", QStringLiteral("exec mv '%1' '%2'").arg(path("a"), path("b"))};
    ChildRun before = run_with_faults("/bin/sh", move, rule("rename {}/a action=kill"));
    EXPECT_TRUE(before.finished);
    EXPECT_TRUE(before.killed) << before.output.toStdString();
    EXPECT_TRUE(QFile::exists(path("a")));
    EXPECT_FALSE(QFile::exists(path("b")));

    // The first run died before its rename, so "a" is still there for this one, which must die
    // with the move already done.
    ChildRun after = run_with_faults("/bin/sh", move, rule("rename {}/a action=killafter"));
    EXPECT_TRUE(after.killed) << after.output.toStdString();
    EXPECT_FALSE(QFile::exists(path("a")));
    EXPECT_TRUE(QFile::exists(path("b")));

    ChildRun untouched = run_with_faults("/bin/sh", move, rule("rename {}/x action=kill"));
    EXPECT_FALSE(untouched.killed);
    EXPECT_NE(untouched.exit_code, 0); // "a" is gone
}
