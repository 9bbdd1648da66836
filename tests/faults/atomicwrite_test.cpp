#include "faultplan.h"

#include "foundation/atomicwrite.h"
#include "foundation/stagedgroup.h"
#include "platform/stagedcommit.h"
#include "platform/stagedwrite.h"
#include "platform/writejournal.h"
#include "support/killedwrites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class AtomicWrite : public ::testing::Test
{
protected:
    void SetUp() override { target = folder.filePath("Walls.xml"); }
    void write_raw(const QString &path, const QByteArray &content)
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    QByteArray read(const QString &path) const
    {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }
    QStringList entries() const
    {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    QString rule(const QString &text) const
    {
        return QString(text).replace(QStringLiteral("{}"), folder.path());
    }

    QTemporaryDir folder;
    QString target;
};

} // namespace

TEST_F(AtomicWrite, ReplacesTheFileKeepingItsPermissionsAndFollowingALink)
{
    write_raw(target, "former");
    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
    QString error;
    ASSERT_TRUE(write_file_atomic(target, QByteArray("new"), &error)) << error.toStdString();
    EXPECT_EQ(read(target), "new");
    EXPECT_EQ(QFileInfo(target).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner);

    const QString link = folder.filePath("link.xml");
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_TRUE(write_file_atomic(link, QByteArray("through the link")));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(read(target), "through the link");
    EXPECT_EQ(entries(), (QStringList{"Walls.xml", "link.xml"}));
}

// Whatever step fails, the former file stays as it was, nothing is left beside it, and the
// reason is the system's, in the interface language.
TEST_F(AtomicWrite, AFailedStepLeavesTheFormerFile)
{
    const struct
    {
        const char *rule;
        const char *reason;
    } cases[] = {
        {"write {}/.Walls.xml.*.tmp after=10", "Le disque est plein."},
        {"write {}/.Walls.xml.*.tmp errno=EDQUOT", "Le quota d'espace disque est atteint."},
        {"create {}/* errno=EROFS", "Le support est en lecture seule."},
        {"sync {}/.Walls.xml.*.tmp errno=EIO", "Erreur de lecture ou d'écriture du support."},
        {"close {}/.Walls.xml.*.tmp errno=EIO", "Erreur de lecture ou d'écriture du support."},
        {"rename {}/Walls.xml errno=EACCES", "L'accès est refusé."},
    };
    const QByteArray content(100000, 'n');
    for (const auto &c : cases) {
        write_raw(target, "former");
        FaultPlan plan(rule(c.rule));
        QString error;
        EXPECT_FALSE(write_file_atomic(target, content, &error)) << c.rule;
        EXPECT_GE(plan.fired(), 1) << c.rule;
        EXPECT_EQ(error.toStdString(), c.reason) << c.rule;
        EXPECT_EQ(read(target), "former") << c.rule;
        EXPECT_EQ(entries(), QStringList{"Walls.xml"}) << c.rule;
    }
    // A producer's own failure keeps its reason, unless the disk refused a write.
    write_raw(target, "former");
    QString error;
    EXPECT_FALSE(write_file_atomic(
        target,
        [](QIODevice &device, QString *reason) {
            device.write("half");
            *reason = "the document cannot be written";
            return false;
        },
        &error));
    EXPECT_EQ(error, "the document cannot be written");
    {
        FaultPlan plan(rule("write {}/.Walls.xml.*.tmp"));
        EXPECT_FALSE(write_file_atomic(
            target,
            [](QIODevice &device, QString *reason) {
                device.write("half");
                *reason = "the document cannot be written";
                return false;
            },
            &error));
        EXPECT_EQ(error, "Le disque est plein.");
    }
    EXPECT_EQ(read(target), "former");
    EXPECT_EQ(entries(), QStringList{"Walls.xml"});
}

// What killed writes left is removed by the next write in the folder, unless a write under way
// makes it. A file the write journal does not name stays, however it is named: it may be the
// user's, or another program's.
TEST_F(AtomicWrite, LeftoversOfKilledWritesGoAtTheNextWrite)
{
    write_raw(target, "former");
    const QString killed = folder.filePath(".Walls.xml.0123456789abcdef0123456789abcdef.tmp");
    write_raw(killed, "half");
    journal_killed_write(killed);
    write_raw(folder.filePath(".Other.ini.00000000000000000000000000000000.tmp"), "another's");
    write_raw(folder.filePath("Walls.xml.Ab3xYz"), "the user's too");
    write_raw(folder.filePath("Other.ini.Ab3xYz"), "not ours to judge");
    write_raw(folder.filePath(".hidden.tmp"), "the user's");
    // A write under way in this process.
    const QString held = folder.filePath(".Busy.ini.ffffffffffffffffffffffffffffffff.tmp");
    ASSERT_TRUE(WriteJournal::note_file(held));
    write_raw(held, "being written");

    ASSERT_TRUE(write_file_atomic(target, QByteArray("new")));
    EXPECT_EQ(entries(),
              (QStringList{".Busy.ini.ffffffffffffffffffffffffffffffff.tmp",
                           ".Other.ini.00000000000000000000000000000000.tmp", ".hidden.tmp",
                           "Other.ini.Ab3xYz", "Walls.xml", "Walls.xml.Ab3xYz"}));
    WriteJournal::forget_file(held);
}

// The new file keeps the permissions of the one it replaces exactly, those a new file would
// have included; a file the user made read-only is not replaced, as in a read-only folder.
TEST_F(AtomicWrite, PermissionsAreKeptAndAReadOnlyFileIsRefused)
{
    const auto mode = [this] {
        struct stat info;
        return ::stat(QFile::encodeName(target).constData(), &info) == 0 ? info.st_mode & 07777
                                                                         : mode_t(0);
    };
    for (const mode_t kept : {mode_t(0666), mode_t(0640), mode_t(0604), mode_t(0755)}) {
        write_raw(target, "former");
        ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), kept), 0);
        QString error;
        ASSERT_TRUE(write_file_atomic(target, QByteArray("new"), &error)) << error.toStdString();
        EXPECT_EQ(read(target), "new");
        EXPECT_EQ(mode(), kept) << std::oct << kept;
    }
    write_raw(target, "former");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0444), 0);
    QString error;
    EXPECT_FALSE(write_file_atomic(target, QByteArray("new"), &error));
    EXPECT_EQ(error.toStdString(), "Le fichier est en lecture seule.");
    EXPECT_EQ(read(target), "former");
    EXPECT_EQ(mode(), mode_t(0444));
    EXPECT_EQ(entries(), QStringList{"Walls.xml"});
}

TEST_F(AtomicWrite, ACopyIsPutInPlaceTheSameWay)
{
    const QString source = folder.filePath("source.xml");
    write_raw(source, QByteArray(3 << 20, 's'));
    write_raw(target, "former");
    {
        FaultPlan plan(rule("write {}/.Walls.xml.*.tmp after=1000000"));
        QString error;
        EXPECT_FALSE(copy_file_atomic(source, target, &error));
        EXPECT_EQ(error, "Le disque est plein.");
        EXPECT_EQ(read(target), "former");
    }
    ASSERT_TRUE(copy_file_atomic(source, target));
    EXPECT_EQ(read(target), read(source));
    QString error;
    EXPECT_FALSE(copy_file_atomic(folder.filePath("missing"), target, &error));
    EXPECT_EQ(error, "Le fichier ou le dossier n'existe pas.");
}

// Files put in place together: when the third cannot take its place, the first takes back its
// former content and the second, which had none, goes; nothing is left beside them.
TEST_F(AtomicWrite, FilesPutInPlaceTogetherChangeAllOrNone)
{
    write_raw(target, "former");
    const QString added = folder.filePath("Added.ini");
    const QString last = folder.filePath("Last.ini");
    write_raw(last, "former last");
    const auto run = [&](const QString &rules) {
        StagedFile first(target), second(added), third(last);
        for (StagedFile *file : {&first, &second, &third})
            EXPECT_TRUE(
                file->write([](QIODevice &device, QString *) { return device.write("new") == 3; }));
        FaultPlan plan(rule(rules));
        int failed = -1;
        const bool done = commit_staged_files({&first, &second, &third}, &failed);
        EXPECT_EQ(failed, done ? -1 : 2);
        if (!done)
            EXPECT_EQ(third.error(), "Erreur de lecture ou d'écriture du support.");
        return done;
    };
    EXPECT_FALSE(run("rename {}/Last.ini errno=EIO"));
    EXPECT_EQ(read(target), "former");
    EXPECT_EQ(read(last), "former last");
    EXPECT_EQ(entries(), (QStringList{"Last.ini", "Walls.xml"}));

    EXPECT_TRUE(run(QString()));
    EXPECT_EQ(read(target), "new");
    EXPECT_EQ(read(added), "new");
    EXPECT_EQ(read(last), "new");
    EXPECT_EQ(entries(), (QStringList{"Added.ini", "Last.ini", "Walls.xml"}));
}

// Where the file system has no links (a memory stick), the former contents are kept as copies:
// the files still go in place together, and a failure still puts the former ones back.
TEST_F(AtomicWrite, FilesPutInPlaceTogetherWithoutLinks)
{
    write_raw(target, "former");
    const QString last = folder.filePath("Last.ini");
    write_raw(last, "former last");
    const auto run = [&](const QString &rules) {
        StagedFile first(target), second(last);
        for (StagedFile *file : {&first, &second})
            EXPECT_TRUE(
                file->write([](QIODevice &device, QString *) { return device.write("new") == 3; }));
        // Nor permissions: a FUSE file system answers ENOSYS, as a plain write meets it.
        const QString without_links =
            QStringLiteral("link {}/** errno=EPERM; chmod {}/** errno=ENOSYS");
        FaultPlan plan(rule(rules.isEmpty() ? without_links : without_links + "; " + rules));
        int failed = -1;
        const bool done = commit_staged_files({&first, &second}, &failed);
        EXPECT_GE(plan.fired(), 1);
        return done;
    };
    EXPECT_FALSE(run("rename {}/Last.ini errno=EIO"));
    EXPECT_EQ(read(target), "former");
    EXPECT_EQ(read(last), "former last");
    EXPECT_EQ(entries(), (QStringList{"Last.ini", "Walls.xml"}));

    EXPECT_TRUE(run(QString()));
    EXPECT_EQ(read(target), "new");
    EXPECT_EQ(read(last), "new");
    EXPECT_EQ(entries(), (QStringList{"Last.ini", "Walls.xml"}));
}

// Where flock fails (an NFS mount whose lock service does not answer), files are written without
// the lock; a lock refused for another reason fails the write, and each attempt's temporary
// file goes.
TEST_F(AtomicWrite, AFileSystemWithoutLocksIsWrittenWithoutThem)
{
    for (const char *answer : {"ENOLCK", "EOPNOTSUPP", "ENOSYS"}) {
        write_raw(target, "former");
        FaultPlan plan(rule(QStringLiteral("lock {}/** errno=%1").arg(answer)));
        QString error;
        EXPECT_TRUE(write_file_atomic(target, QByteArray("new"), &error))
            << answer << ": " << error.toStdString();
        EXPECT_GE(plan.fired(), 1) << answer;
        EXPECT_EQ(read(target), "new") << answer;
        EXPECT_EQ(entries(), QStringList{"Walls.xml"}) << answer;
    }
    write_raw(target, "former");
    FaultPlan plan(rule("lock {}/** errno=EINTR"));
    EXPECT_FALSE(write_file_atomic(target, QByteArray("new")));
    EXPECT_EQ(read(target), "former");
    EXPECT_EQ(entries(), QStringList{"Walls.xml"});
}

// Without locks, what a killed write left is told by the write journal: the next write removes
// a temporary file of a process that ended on this computer, and leaves one of a process that
// still runs, or one the journal does not name (another computer's).
TEST_F(AtomicWrite, WithoutLocksLeftoversOfEndedProcessesGo)
{
    write_raw(target, "former");
    // A process that wrote its temporary file and ended.
    const pid_t child = ::fork();
    if (child == 0) {
        const QString temporary = staged_name(target);
        WriteJournal::note_file(temporary);
        const QByteArray name = QFile::encodeName(temporary);
        const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ::_exit(descriptor >= 0 && ::write(descriptor, "half", 4) == 4 ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(status, 0);
    const QString running = staged_name(folder.filePath("Other.ini"));
    ASSERT_TRUE(WriteJournal::note_file(running));
    write_raw(running, "being written");
    const QString elsewhere = folder.filePath(".Walls.xml.00000000000000010000000100000001.tmp");
    write_raw(elsewhere, "another computer's");
    ASSERT_EQ(entries().size(), 4) << entries().join(", ").toStdString();

    FaultPlan plan(rule("lock {}/** errno=ENOLCK"));
    ASSERT_TRUE(write_file_atomic(target, QByteArray("new")));
    EXPECT_EQ(read(target), "new");
    EXPECT_EQ(entries(), (QStringList{QFileInfo(running).fileName(),
                                      QFileInfo(elsewhere).fileName(), "Walls.xml"}));
}

// A named pipe named as a temporary file never holds a write up: the cleaning looks at regular
// files only, and never waits.
TEST_F(AtomicWrite, ANamedPipeBesideTheTargetHoldsNoWriteUp)
{
    write_raw(target, "former");
    const QByteArray pipe =
        QFile::encodeName(folder.filePath(".Walls.xml.0123456789abcdef0123456789abcdef.tmp"));
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    auto written = std::async(std::launch::async,
                              [this] { return write_file_atomic(target, QByteArray("new")); });
    if (written.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        // An opening for writing lets the waiting one go, so that the test can end.
        ::close(::open(pipe.constData(), O_WRONLY | O_NONBLOCK));
        written.wait();
        FAIL() << "the write waited on the pipe";
    }
    EXPECT_TRUE(written.get());
    EXPECT_EQ(read(target), "new");
    struct stat info;
    ASSERT_EQ(::lstat(pipe.constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A replaced file keeps its group, as it keeps its mode, where the system allows it.
TEST_F(AtomicWrite, TheGroupIsKeptWhereTheSystemAllowsIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the administrator gives a file any group";
    const gid_t other = ::getegid() == 65534 ? 0 : 65534;
    write_raw(target, "former");
    const QByteArray name = QFile::encodeName(target);
    ASSERT_EQ(::chown(name.constData(), uid_t(-1), other), 0);
    ASSERT_EQ(::chmod(name.constData(), 0664), 0);
    ASSERT_TRUE(write_file_atomic(target, QByteArray("new")));
    struct stat info;
    ASSERT_EQ(::stat(name.constData(), &info), 0);
    EXPECT_EQ(info.st_gid, other);
    EXPECT_EQ(info.st_mode & 07777, mode_t(0664));
    // A file system that keeps no owners (a memory stick) writes all the same.
    FaultPlan plan(rule("chown {}/** errno=EPERM; chmod {}/** errno=ENOSYS"));
    ASSERT_TRUE(write_file_atomic(target, QByteArray("newer")));
    EXPECT_EQ(read(target), "newer");
}

// A target whose name takes up to the 255 bytes a name may hold is written: the temporary
// file's name gives way.
TEST_F(AtomicWrite, ATargetOfTheLongestNameIsWritten)
{
    for (const QString &name : {QString(214, 'n') + ".xml", QString(251, 'n') + ".xml",
                                QString(125, QChar(0x00e9)) + "n.xml"}) {
        const QString path = folder.filePath(name);
        ASSERT_EQ(QFile::encodeName(name).size() <= 255, true);
        QString error;
        EXPECT_TRUE(write_file_atomic(path, QByteArray("new"), &error))
            << name.size() << ": " << error.toStdString();
        EXPECT_EQ(read(path), "new");
        EXPECT_TRUE(write_file_atomic(path, QByteArray("newer"), &error)) << error.toStdString();
        EXPECT_EQ(read(path), "newer");
        ASSERT_TRUE(QFile::remove(path));
    }
    EXPECT_EQ(entries(), QStringList());
}

// Two files of one folder put in place together (a catalog and its path file), the second
// refused: the commit gives up, and is killed as the first target takes back its former
// content. The next write in the folder finishes giving up: both hold their former contents.
// Where the first target was new, it goes, unless something else wrote it anew meanwhile.
TEST_F(AtomicWrite, ACommitKilledWhileGivingUpIsSettledWhole)
{
    const QString first = folder.filePath("Walls.xml");
    const QString second = folder.filePath("Walls_path.ini");
    const struct
    {
        const char *name;
        const char *kill;
        bool earlier; // the targets existed before
        bool written_meanwhile;
    } cases[] = {
        {"former contents", "rename {}/Walls.xml action=kill nth=2", true, false},
        {"new files", "unlink {}/Walls.xml action=kill", false, false},
        {"new files, the first written anew meanwhile", "unlink {}/Walls.xml action=kill", false,
         true},
    };
    for (const auto &run : cases) {
        SCOPED_TRACE(run.name);
        QFile::remove(first);
        QFile::remove(second);
        if (run.earlier) {
            write_raw(first, "former walls");
            write_raw(second, "former path");
        }
        const pid_t child = ::fork();
        if (child == 0) {
            FaultPlan plan(rule(QStringLiteral("rename {}/Walls_path.ini errno=EACCES; ") +
                                QLatin1String(run.kill)));
            StagedWrite one(first);
            StagedWrite two(second);
            const bool staged = one.create() == 0 && one.write("new walls", 9) == 0 &&
                                one.flush() == 0 && two.create() == 0 &&
                                two.write("new path", 8) == 0 && two.flush() == 0;
            if (staged)
                commit_staged_writes({&one, &two});
            ::_exit(3);
        }
        int status = -1;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "not killed: " << status;
        ASSERT_EQ(read(first), "new walls");
        if (run.written_meanwhile) {
            write_raw(folder.filePath("another"), "another program's");
            ASSERT_TRUE(QFile::remove(first));
            ASSERT_TRUE(QFile::rename(folder.filePath("another"), first));
        }
        ASSERT_TRUE(write_file_atomic(folder.filePath("Other.ini"), QByteArray("x")));
        const QByteArray missing("<missing>");
        EXPECT_EQ(read(first), run.written_meanwhile ? QByteArray("another program's")
                               : run.earlier         ? QByteArray("former walls")
                                                     : missing);
        EXPECT_EQ(read(second), run.earlier ? QByteArray("former path") : missing);
        QStringList expected{"Other.ini"};
        if (run.earlier || run.written_meanwhile)
            expected.append("Walls.xml");
        if (run.earlier)
            expected.append("Walls_path.ini");
        EXPECT_EQ(entries(), expected);
        QFile::remove(folder.filePath("Other.ini"));
    }
}
