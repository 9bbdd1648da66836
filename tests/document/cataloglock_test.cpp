/*
 * Checks how a catalog's lock file records who has the catalog open. The file is a JSON array of
 * "computer -- user" texts in the settings folder beside the catalog. Taking the lock adds the
 * current user's entry, releasing it takes that entry out, and a separate query tells whether
 * somebody else holds the catalog. The fixture writes a catalog and its settings folder first,
 * because a lock cannot be taken without both. Tests then plant lock contents by hand and compare
 * the file, the answers and the questions shown.
 */
#include "documenttest.h"

#include "document/cataloglock.h"

#include <QDir>
#include <QFileInfo>
#include <QHostInfo>

namespace {

class LockTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        catalog = write_catalog("Cat/Walls.xml");
        lock_path = environment.make_folder("Cat/QLY_settings") + "/Walls.lck";
    }
    void write_lock(const QByteArray &content)
    {
        environment.write_file("Cat/QLY_settings/Walls.lck", content);
    }

    QString catalog;
    QString lock_path;
};

} // namespace

TEST_F(LockTest, WhoHoldsTheCatalog)
{
    // The cases below count this entry as ours, so they mean nothing if the environment gives
    // another computer or user name.
    EXPECT_EQ(CatalogLock::current_entry(), "PC-07 -- marie");
    const struct
    {
        const char *content; // nullptr: no lock file
        bool locked;
    } cases[] = {
        {nullptr, false},
        {"[]", false},
        {"[\n  \"PC-07 -- marie\"\n]", false},
        {"[\"PC-12 -- paul\"]", true},
        {"[\"PC-07 -- paul\"]", true},
        // Two entries count as another's, even with ours among them.
        {"[\"PC-07 -- marie\", \"PC-12 -- paul\"]", true},
        {"[\"PC-07 -- marie\", \"PC-07 -- marie\"]", true},
        {"{\"PC-12\": \"paul\"}", false},
        {"[\"PC-12 -- paul\"", false},
        {"", false},
    };
    for (const auto &c : cases) {
        // Each case starts without a file, so a null content does test a missing lock wherever it
        // stands in the table.
        QFile::remove(lock_path);
        if (c.content)
            write_lock(c.content);
        EXPECT_EQ(CatalogFiles::catalog_is_locked(catalog), c.locked)
            << (c.content ? c.content : "<no file>");
    }
    // A catalog that does not exist is free.
    EXPECT_FALSE(CatalogFiles::catalog_is_locked(environment.root() + "/Cat/Gone.xml"));
}

TEST_F(LockTest, TakingAndReleasing)
{
    ASSERT_TRUE(document->files().catalog_lock_file(catalog, true));
    EXPECT_EQ(read(lock_path), "[\n  \"PC-07 -- marie\"\n]");
    EXPECT_TRUE(questions.isEmpty());

    // Our own entry left behind: free, and taking it again writes nothing.
    const QDateTime written = QFileInfo(lock_path).lastModified();
    // Moving the time back 100 seconds makes a rewrite visible even where the file system's clock
    // is coarse.
    set_modified(lock_path, written.addSecs(-100));
    ASSERT_TRUE(document->files().catalog_lock_file(catalog, true));
    EXPECT_EQ(QFileInfo(lock_path).lastModified(), written.addSecs(-100));

    // Releasing the last entry deletes the file; releasing without a file is fine.
    ASSERT_TRUE(document->files().catalog_lock_file(catalog, false));
    EXPECT_FALSE(QFileInfo::exists(lock_path));
    EXPECT_TRUE(document->files().catalog_lock_file(catalog, false));
    EXPECT_FALSE(document->files().catalog_lock_file(environment.root() + "/Cat/Gone.xml", true));
}

TEST_F(LockTest, AnotherHolderIsWarnedAndKept)
{
    write_lock("[\"PC-12 -- paul\"]");
    ASSERT_TRUE(document->files().catalog_lock_file(catalog, true));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.at(0).message,
              "Attention, ce catalogue est déjà utilisé par un autre Quillory Editor");
    EXPECT_EQ(questions.at(0).buttons, QStringList{"Ok"});
    EXPECT_EQ(read(lock_path), "[\n  \"PC-12 -- paul\",\n  \"PC-07 -- marie\"\n]");

    // Releasing takes out our entry alone: with PC-12 still listed, the file has to stay.
    ASSERT_TRUE(document->files().catalog_lock_file(catalog, false));
    EXPECT_EQ(read(lock_path), "[\n  \"PC-12 -- paul\"\n]");
}

TEST_F(LockTest, DamagedFileIsReplacedOrDeleted)
{
    write_lock("not json");
    ASSERT_TRUE(document->files().catalog_lock_file(catalog, true));
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(read(lock_path), "[\n  \"PC-07 -- marie\"\n]");

    write_lock("{\"a\": 1}");
    // An object holds no entry to keep, so releasing deletes the file as it does after the last
    // entry.
    ASSERT_TRUE(document->files().catalog_lock_file(catalog, false));
    EXPECT_FALSE(QFileInfo::exists(lock_path));
}

TEST_F(LockTest, WithoutSideFolderNothingIsWritten)
{
    // The fixture made this folder; taking the lock must fail here instead of making it again.
    QDir(environment.root() + "/Cat/QLY_settings").removeRecursively();
    EXPECT_FALSE(document->files().catalog_lock_file(catalog, true));
    EXPECT_FALSE(QFileInfo::exists(environment.root() + "/Cat/QLY_settings"));
    EXPECT_TRUE(document->files().catalog_lock_file(catalog, false));
}

TEST_F(LockTest, EntryWithoutTheWindowsVariables)
{
    environment.unset_variable("COMPUTERNAME");
    environment.unset_variable("USERNAME");
    const QString entry = CatalogLock::current_entry();
    // The computer's name falls back to the host name Qt reports. The user's part depends on the
    // machine running the test, so it is just required not to be empty.
    EXPECT_EQ(entry.section(" -- ", 0, 0), QHostInfo::localHostName());
    EXPECT_FALSE(entry.section(" -- ", 1).isEmpty());
}
