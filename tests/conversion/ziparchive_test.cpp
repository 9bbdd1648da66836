/*
 * Exercises ZipArchive on archives that write_zip() builds in temporary folders. It covers reading
 * and unpacking, the rules that turn an entry name into a relative path, and the refusal of a
 * whole archive because of one entry.
 */
#include "fixturefiles.h"

#include "conversion/ziparchive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives a marker text, so it is not mistaken for an empty one.
QByteArray file_content(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(ZipArchiveTest, StoredAndDeflatedEntriesAreUnpacked)
{
    QTemporaryDir folder;
    const QString archive_path = folder.filePath(QStringLiteral("base.zip"));
    // Long and uniform, so its deflated size is far from its real size and a mix-up of the two
    // would show.
    const QByteArray big(100000, 'x');
    ASSERT_TRUE(write_zip(archive_path, {{QStringLiteral("VW1.DBF"), "stored", false},
                                         {QStringLiteral("sub/pr1.dbf"), big, true},
                                         {QStringLiteral("empty/"), QByteArray(), false}}));
    ZipArchive archive;
    ASSERT_TRUE(archive.open(archive_path));
    EXPECT_EQ(archive.entry_names(),
              (QStringList{QStringLiteral("VW1.DBF"), QStringLiteral("sub/pr1.dbf"),
                           QStringLiteral("empty/")}));
    EXPECT_EQ(archive.read(QStringLiteral("sub/pr1.dbf")).value_or(QByteArray()), big);
    EXPECT_FALSE(archive.read(QStringLiteral("none")).has_value());

    const QString target = folder.filePath(QStringLiteral("out"));
    ASSERT_TRUE(archive.extract_all(target));
    EXPECT_EQ(file_content(target + QStringLiteral("/VW1.DBF")), QByteArray("stored"));
    EXPECT_EQ(file_content(target + QStringLiteral("/sub/pr1.dbf")), big);
    // An entry whose name ends in a slash creates its folder even though no file lies in it.
    EXPECT_TRUE(QDir(target + QStringLiteral("/empty")).exists());
}

TEST(ZipArchiveTest, EntryNamesThatCouldLeaveTheFolderAreRecognised)
{
    // Parts that are a single dot are dropped, so "./a/./b" becomes "a/b", and a backslash counts
    // as a separator. A name with a ".." part is refused even where it would stay inside, as with
    // "a/..". "./" is refused like the empty name, since nothing is left of it.
    const struct
    {
        const char *name;
        const char *relative; // empty: refused
    } cases[] = {
        {"VW1.DBF", "VW1.DBF"},
        {"a/b/c.dbf", "a/b/c.dbf"},
        {"./a/./b", "a/b"},
        {"a\\b.dbf", "a/b.dbf"},
        {"dir/", "dir/"},
        {"../x", ""},
        {"a/../../x", ""},
        {"a/..", ""},
        {"..\\x", ""},
        {"/etc/passwd", ""},
        {"\\x", ""},
        {"C:/x", ""},
        {"c:x", ""},
        {"", ""},
        {"./", ""},
    };
    for (const auto &test : cases) {
        EXPECT_EQ(ZipArchive::safe_relative_path(QString::fromUtf8(test.name)),
                  QString::fromUtf8(test.relative))
            << test.name;
    }
}

TEST(ZipArchiveTest, UnsafeArchivesWriteNothing)
{
    // The ordinary entry comes first in each archive: unpacking entry by entry without checking
    // them all beforehand would leave VW1.DBF behind.
    const QVector<ZipEntrySpec> unsafe_entries[] = {
        {{QStringLiteral("VW1.DBF"), "table"}, {QStringLiteral("../x"), "escaped"}},
        {{QStringLiteral("VW1.DBF"), "table"}, {QStringLiteral("/tmp/quillory_zip_abs"), "abs"}},
        {{QStringLiteral("VW1.DBF"), "table"}, {QStringLiteral("link"), "/etc", false, true}},
    };
    for (const QVector<ZipEntrySpec> &entries : unsafe_entries) {
        SCOPED_TRACE(entries.at(1).name.toStdString());
        QTemporaryDir folder;
        const QString archive_path = folder.filePath(QStringLiteral("bad.zip"));
        ASSERT_TRUE(write_zip(archive_path, entries));
        ZipArchive archive;
        // Opening succeeds, because the archive is well formed; its entries are judged separately.
        ASSERT_TRUE(archive.open(archive_path));
        EXPECT_FALSE(archive.is_safe());
        EXPECT_FALSE(archive.extract_all(folder.filePath(QStringLiteral("cache/out"))));
        // The listing covers the whole temporary folder and not just the target: unpacked into
        // cache/out, "../x" would land in cache/x. The absolute path lies outside it and is
        // checked on its own below.
        EXPECT_EQ(files_below(folder.path()), QStringList{QStringLiteral("bad.zip")});
        EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/quillory_zip_abs")));
    }
}

TEST(ZipArchiveTest, FilesThatAreNoArchiveAreRefused)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("plain.ara")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("just text");
    file.close();
    ZipArchive archive;
    // The same object is used for both failed openings, after which it must list no entries and
    // unpack nothing.
    EXPECT_FALSE(archive.open(file.fileName()));
    EXPECT_FALSE(archive.error().isEmpty());
    EXPECT_FALSE(archive.open(folder.filePath(QStringLiteral("missing.zip"))));
    EXPECT_FALSE(archive.extract_all(folder.filePath(QStringLiteral("out"))));
    EXPECT_TRUE(archive.entry_names().isEmpty());
}

} // namespace
