#include "platform/writejournal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t mode_of(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The journal in a state folder of the test's own.
class WriteJournalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        former = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    }
    void TearDown() override { qputenv("XDG_STATE_HOME", former); }

    QTemporaryDir state;
    QByteArray former;
};

} // namespace

// What the journal holds is its user's alone, and it names a file the program makes until it
// is forgotten; a process that still runs (this one) has left nothing behind.
TEST_F(WriteJournalTest, KeepsItsEntriesForItsUserAlone)
{
    const QString folder = WriteJournal::folder();
    ASSERT_EQ(folder, state.path() + "/quillory/journal");
    EXPECT_EQ(mode_of(state.path() + "/quillory"), mode_t(0700));
    EXPECT_EQ(mode_of(folder), mode_t(0700));

    const QString file = state.path() + "/Catalogues/.Murs.xml.0123.tmp";
    ASSERT_TRUE(WriteJournal::note_file(file));
    EXPECT_EQ(mode_of(folder + "/" + WriteJournal::file_entry_name(file)), mode_t(0600));
    EXPECT_TRUE(WriteJournal::noted_file(file));
    EXPECT_FALSE(WriteJournal::noted_file(file, WriteJournal::FileRole::exchange));
    EXPECT_FALSE(WriteJournal::file_abandoned(file));
    EXPECT_EQ(WriteJournal::abandoned_files(state.path() + "/Catalogues"), QStringList());
    WriteJournal::forget_file(file);
    EXPECT_FALSE(WriteJournal::noted_file(file));
}

// A state folder in another's hands (a link put in the journal's place, a folder open to all)
// is no journal: nothing is noted, so nothing found beside a target is ever taken as the
// program's own. A folder of the user's open to others is closed.
TEST_F(WriteJournalTest, AJournalFolderNotTheUsersIsNone)
{
    QDir().mkpath(state.path() + "/elsewhere");
    QDir().mkpath(state.path() + "/quillory");
    ASSERT_EQ(::symlink(QFile::encodeName(state.path() + "/elsewhere").constData(),
                        QFile::encodeName(state.path() + "/quillory/journal").constData()),
              0);
    EXPECT_EQ(WriteJournal::folder(), QString());
    EXPECT_FALSE(WriteJournal::note_file(state.path() + "/.Murs.xml.0123.tmp"));

    ASSERT_TRUE(QFile::remove(state.path() + "/quillory/journal"));
    ASSERT_EQ(::chmod(QFile::encodeName(state.path() + "/quillory").constData(), 0777), 0);
    EXPECT_FALSE(WriteJournal::folder().isEmpty());
    EXPECT_EQ(mode_of(state.path() + "/quillory"), mode_t(0700));
}

// The names a journal entry may hold for a file beside a target: plain names only.
TEST(WriteJournalNames, OnlyPlainNamesArePlain)
{
    for (const char *name : {"Murs.xml", ".Murs.xml.0123.tmp", "a..b"})
        EXPECT_TRUE(WriteJournal::plain_name(name)) << name;
    for (const char *name : {"", ".", "..", "../Murs.xml", "/etc/passwd", "Backup/Murs.xml"})
        EXPECT_FALSE(WriteJournal::plain_name(name)) << name;
}
