/*
 * Checks the unpacking of .ara files, zip archives holding a database table, into a folder per
 * archive below an export folder. A call returns the path of the main table VW1.DBF, or an empty
 * text on refusal. The tests build archives in a temporary tree and look at what is on disk
 * afterwards: what a repeated call reuses, what a refused archive leaves behind and which reason
 * is handed back.
 */
#include "fixturefiles.h"

#include "conversion/araunpacking.h"

#include "foundation/readlimits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class AraUnpackingTest : public ::testing::Test
{
protected:
    // Archives go to data and results to export, two siblings in one temporary tree, so an entry
    // that climbs out of the export folder still lands where files_below() can see it.
    AraUnpackingTest()
    {
        QDir(folder.path()).mkpath(QStringLiteral("export"));
        QDir(folder.path()).mkpath(QStringLiteral("data"));
    }
    // Ends with a slash, because the expected paths are made by appending to it.
    QString export_folder() const
    {
        return folder.filePath(QStringLiteral("export")) + QLatin1Char('/');
    }
    QString archive(const QString &name) const
    {
        return folder.filePath(QStringLiteral("data/") + name);
    }

    // The marker text keeps an unreadable file apart from an empty one.
    static QByteArray content(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Deletes the whole tree when the fixture is destroyed.
    QTemporaryDir folder;
};

TEST_F(AraUnpackingTest, UnpacksOncePerSizeAndKeepsThePreviousUnpacking)
{
    const QString ara = archive(QStringLiteral("Murs.ara"));
    ASSERT_TRUE(write_zip(
        ara, {{QStringLiteral("VW1.DBF"), "first"}, {QStringLiteral("pr1.dbf"), "prices"}}));
    const QString table = unpack_ara_file(ara, export_folder());
    EXPECT_EQ(table, export_folder() + QStringLiteral("Murs/VW1.DBF"));
    EXPECT_EQ(content(table), QByteArray("first"));
    // The stamp beside the tables holds the archive's size in bytes; a later call compares by it,
    // not by the content.
    const QString stamp = export_folder() + QStringLiteral("Murs/Murs.ini");
    EXPECT_EQ(content(stamp).trimmed(), QByteArray::number(QFileInfo(ara).size()));

    // Same size: the cache is used as it stands, even when changed on disk.
    QFile marker(export_folder() + QStringLiteral("Murs/marker"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    EXPECT_EQ(unpack_ara_file(ara, export_folder()), table);
    EXPECT_TRUE(marker.exists());

    // A grown archive: the old cache becomes Murs_bak, the new content is unpacked.
    ASSERT_TRUE(write_zip(ara, {{QStringLiteral("VW1.DBF"), "second, longer"},
                                {QStringLiteral("pr1.dbf"), "prices and more prices"}}));
    EXPECT_EQ(unpack_ara_file(ara, export_folder()), table);
    EXPECT_EQ(content(table), QByteArray("second, longer"));
    // The marker has left Murs and appears in Murs_bak, so the old folder was set aside with
    // everything in it.
    EXPECT_FALSE(marker.exists());
    EXPECT_EQ(content(export_folder() + QStringLiteral("Murs_bak/VW1.DBF")), QByteArray("first"));
    EXPECT_TRUE(QFile::exists(export_folder() + QStringLiteral("Murs_bak/marker")));
    EXPECT_EQ(content(stamp).trimmed(), QByteArray::number(QFileInfo(ara).size()));
}

TEST_F(AraUnpackingTest, TheMainTableIsFoundWithoutRegardToCase)
{
    // The archive's ending and the table's name both differ in case from the usual form; the
    // returned path keeps the spelling found in the archive.
    const QString ara = archive(QStringLiteral("Small.ARA"));
    ASSERT_TRUE(write_zip(ara, {{QStringLiteral("vw1.dbf"), "lower"}}));
    const QString table = unpack_ara_file(ara, export_folder());
    EXPECT_EQ(table, export_folder() + QStringLiteral("Small/vw1.dbf"));
}

TEST_F(AraUnpackingTest, UnsafeArchivesAreRefusedAndWriteNothing)
{
    const QString before = unpack_ara_file(QString(), export_folder());
    EXPECT_TRUE(before.isEmpty());
    // Each set starts with a valid VW1.DBF, so the second entry alone must cause the refusal. From
    // export/Bad, "../x" would land in export and "../../data/x" in data.
    const QVector<ZipEntrySpec> unsafe_entries[] = {
        {{QStringLiteral("VW1.DBF"), "table"}, {QStringLiteral("../x"), "escaped"}},
        {{QStringLiteral("VW1.DBF"), "table"}, {QStringLiteral("../../data/x"), "escaped"}},
        {{QStringLiteral("VW1.DBF"), "table"},
         {folder.filePath(QStringLiteral("absolute")), "absolute"}},
        {{QStringLiteral("VW1.DBF"), "table"}, {QStringLiteral("link"), "..", false, true}},
    };
    for (const QVector<ZipEntrySpec> &entries : unsafe_entries) {
        SCOPED_TRACE(entries.at(1).name.toStdString());
        const QString ara = archive(QStringLiteral("Bad.ara"));
        ASSERT_TRUE(write_zip(ara, entries));
        EXPECT_TRUE(unpack_ara_file(ara, export_folder()).isEmpty());
        // Looks at the whole tree, not just the export folder: the archive must be the one file
        // left, so not even the harmless first entry may be written.
        EXPECT_EQ(files_below(folder.path()), QStringList{QStringLiteral("data/Bad.ara")});
    }
}

TEST_F(AraUnpackingTest, RefusalsGiveTheEmptyText)
{
    const QString without_table = archive(QStringLiteral("NoTable.ara"));
    ASSERT_TRUE(write_zip(without_table, {{QStringLiteral("other.dbf"), "x"}}));
    const QString not_zip = archive(QStringLiteral("Text.ara"));
    QFile file(not_zip);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no archive");
    file.close();
    // Without its ending this name is a single dot, which as a folder name would mean the export
    // folder itself. The next one leaves only blanks.
    const QString dot_name = archive(QStringLiteral("..ara"));
    ASSERT_TRUE(write_zip(dot_name, {{QStringLiteral("VW1.DBF"), "x"}}));
    const QString blank_name = archive(QStringLiteral("  .ara"));
    ASSERT_TRUE(write_zip(blank_name, {{QStringLiteral("VW1.DBF"), "x"}}));

    for (const QString &path : {QString(), archive(QStringLiteral("missing.ara")), without_table,
                                not_zip, dot_name, blank_name}) {
        EXPECT_TRUE(unpack_ara_file(path, export_folder()).isEmpty()) << path.toStdString();
    }
    EXPECT_TRUE(files_below(export_folder()).isEmpty())
        << files_below(export_folder()).join(' ').toStdString();
    // An archive path alone is not enough; an empty export folder gives the empty text too.
    EXPECT_TRUE(unpack_ara_file(without_table, QString()).isEmpty());
}

TEST_F(AraUnpackingTest, ArchivesThatUnpackWithoutEndAreRefusedAndLeaveNothing)
{
    // Fifty directory entries naming the bytes of one entry filled a 2 GB disk in 2 s.
    enum Refusal
    {
        // Several entries refer to the same bytes of the archive.
        shared_bytes,
        // The content is too large for the size of the archive.
        too_much,
        damaged // refused without a message of its own
    };
    const struct
    {
        const char *file; // in the kind detection's fuzz corpus, after its first byte
        Refusal refusal;
    } cases[] = {
        {"failed-ara-entries-sharing-bytes.ara", shared_bytes},
        {"failed-ara-unpacks-1000-times-its-size.ara", too_much},
        {"failed-ara-entry-unpacks-past-its-claim.ara", damaged},
        // Two directories: libzip reads the first, one entry of 70 MB; the bounds were checked
        // on the last, which claims a thousand bytes.
        {"failed-ara-second-directory-libzip-ignores.ara", damaged},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.file);
        QFile corpus(QStringLiteral(QUILLORY_FIXTURES "/../fuzz/corpus/detection/") + test.file);
        ASSERT_TRUE(corpus.open(QIODevice::ReadOnly));
        const QString ara = archive(QStringLiteral("Base.ara"));
        QFile file(ara);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Drops the corpus file's first byte, which is not part of the archive.
        file.write(corpus.readAll().mid(1));
        file.close();
        // The size refusal is built from the archive's size on disk, so it is computed after the
        // file is closed.
        const QString expected = test.refusal == shared_bytes ? archive_overlap_refusal()
                                 : test.refusal == too_much   ? archive_size_refusal(file.size())
                                                              : QString();
        // Starts with a text that no case expects: a damaged archive must come back with the
        // refusal emptied, not merely left alone.
        QString refusal = QStringLiteral("untouched");
        EXPECT_TRUE(unpack_ara_file(ara, export_folder(), &refusal).isEmpty());
        EXPECT_EQ(refusal, expected);
        EXPECT_EQ(files_below(folder.path()), QStringList{QStringLiteral("data/Base.ara")});
    }
}

} // namespace
