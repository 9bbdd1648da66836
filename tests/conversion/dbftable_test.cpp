#include "fixturefiles.h"

#include "conversion/dbftable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

class DbfTableTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return folder.filePath(name); }
    QTemporaryDir folder;
};

struct CodePageCase
{
    int language_driver;
    QByteArray stored; // "été" in the table's code page
    DbfTable::CodePage code_page;
};

TEST_F(DbfTableTest, TextIsDecodedWithTheCodePageOfTheLanguageDriver)
{
    const CodePageCase cases[] = {
        {0x03, "\xE9t\xE9", DbfTable::CodePage::windows_1252},
        {0x57, "\xE9t\xE9", DbfTable::CodePage::windows_1252},
        {0x02, "\x82t\x82", DbfTable::CodePage::cp850},
        {0, "\xE9t\xE9", DbfTable::CodePage::windows_1252},
    };
    for (const CodePageCase &test : cases) {
        SCOPED_TRACE(test.language_driver);
        const QString file = path(QStringLiteral("cp%1.dbf").arg(test.language_driver));
        ASSERT_TRUE(write_dbf(file, {{"NAME", 'C', 12}}, {{{"  " + test.stored + " \x80"}}},
                              test.language_driver));
        DbfTable table;
        ASSERT_TRUE(table.open(file));
        EXPECT_EQ(table.language_driver(), test.language_driver);
        EXPECT_EQ(table.code_page(), test.code_page);
        ASSERT_TRUE(table.read_record(0));
        const QString euro_or_c_cedilla =
            test.code_page == DbfTable::CodePage::cp850 ? QStringLiteral("Ç") : QStringLiteral("€");
        EXPECT_EQ(table.value(0).toString(), QStringLiteral("été ") + euro_or_c_cedilla);
    }
}

TEST_F(DbfTableTest, CharacterAndNumberFieldsComeAsTextAndNumbers)
{
    const QString file = path(QStringLiteral("values.dbf"));
    ASSERT_TRUE(write_dbf(file, {{"CODE", 'C', 8}, {"COUNT", 'N', 6}, {"PRICE", 'N', 10, 2}},
                          {{{"  A1  ", "    42", "     12.50"}},
                           {{"", "", ""}},
                           {{"B", "-7", "3"}},
                           {{"C", "1.5", "-0.125"}},
                           {{"D", "**", "1e2"}}}));
    DbfTable table;
    ASSERT_TRUE(table.open(file));
    ASSERT_EQ(table.fields().size(), 3);
    EXPECT_EQ(table.fields().at(2).decimals, 2);
    EXPECT_EQ(table.field_index(QStringLiteral("price")), 2);
    EXPECT_EQ(table.field_index(QStringLiteral("VWKTX")), -1);

    ASSERT_TRUE(table.read_record(0));
    EXPECT_EQ(table.value(0), QVariant(QStringLiteral("A1")));
    EXPECT_EQ(table.value(1).userType(), QMetaType::LongLong);
    EXPECT_EQ(table.value(1).toLongLong(), 42);
    EXPECT_EQ(table.value(2).userType(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(table.value(2).toDouble(), 12.5);

    ASSERT_TRUE(table.read_record(1));
    for (int field = 0; field < 3; ++field)
        EXPECT_EQ(table.value(field), QVariant(QString())) << field;

    ASSERT_TRUE(table.read_record(2));
    EXPECT_EQ(table.value(1).toLongLong(), -7);
    EXPECT_DOUBLE_EQ(table.value(2).toDouble(), 3.0);

    // Whatever is no plain whole number still comes as the number it writes, or as its text.
    ASSERT_TRUE(table.read_record(3));
    EXPECT_EQ(table.value(1), QVariant(1.5));
    EXPECT_EQ(table.value(2), QVariant(-0.125));
    ASSERT_TRUE(table.read_record(4));
    EXPECT_EQ(table.value(1), QVariant(QStringLiteral("**")));
    EXPECT_EQ(table.value(2), QVariant(100.0));
    EXPECT_FALSE(table.read_record(5));
}

TEST_F(DbfTableTest, DeletedRecordsAreFlagged)
{
    const QString file = path(QStringLiteral("deleted.dbf"));
    ASSERT_TRUE(write_dbf(file, {{"NAME", 'C', 4}},
                          {{{"one"}}, {{"two"}, true}, {{"thr"}}, {{"fou"}, true}}));
    DbfTable table;
    ASSERT_TRUE(table.open(file));
    ASSERT_EQ(table.record_count(), 4);
    QStringList kept;
    for (int record = 0; record < table.record_count(); ++record) {
        ASSERT_TRUE(table.read_record(record));
        if (!table.is_deleted())
            kept.append(table.text(0));
    }
    EXPECT_EQ(kept, (QStringList{QStringLiteral("one"), QStringLiteral("thr")}));
}

TEST_F(DbfTableTest, FilesAreFoundWithoutRegardToCase)
{
    ASSERT_TRUE(write_dbf(path(QStringLiteral("pr1.dbf")), {{"A", 'C', 2}}, {{{"p"}}}));
    ASSERT_TRUE(write_dbf(path(QStringLiteral("VW1.DBF")), {{"A", 'C', 2}}, {{{"v"}}}));
    ASSERT_TRUE(write_dbf(path(QStringLiteral("Mixed.Dbf")), {{"A", 'C', 2}}, {{{"m"}}}));
    const QString names[][2] = {{QStringLiteral("PR1.DBF"), QStringLiteral("p")},
                                {QStringLiteral("vw1.dbf"), QStringLiteral("v")},
                                {QStringLiteral("Mixed.Dbf"), QStringLiteral("m")},
                                {QStringLiteral("mixed.DBF"), QStringLiteral("m")}};
    for (const auto &name : names) {
        SCOPED_TRACE(name[0].toStdString());
        DbfTable table;
        ASSERT_TRUE(table.open(path(name[0])));
        ASSERT_TRUE(table.read_record(0));
        EXPECT_EQ(table.text(0), name[1]);
    }
}

TEST_F(DbfTableTest, StrictDecodingRefusesUndefinedBytesWhereLenientDropsThem)
{
    const QString file = path(QStringLiteral("undefined.dbf"));
    ASSERT_TRUE(write_dbf(file, {{"NAME", 'C', 6}}, {{{"a\x81z"}}, {{"ok"}}}, 0x03));
    DbfTable lenient;
    ASSERT_TRUE(lenient.open(file));
    ASSERT_TRUE(lenient.read_record(0));
    EXPECT_EQ(lenient.text(0), QStringLiteral("az"));

    DbfTable strict;
    ASSERT_TRUE(strict.open(file, DbfTable::Decoding::strict));
    EXPECT_FALSE(strict.read_record(0));
    EXPECT_FALSE(strict.error().isEmpty());
    EXPECT_TRUE(strict.read_record(1));
}

TEST_F(DbfTableTest, MissingOrDamagedFilesAreRefused)
{
    QFile junk(path(QStringLiteral("junk.dbf")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a table at all");
    junk.close();
    const QString files[] = {path(QStringLiteral("missing.dbf")), junk.fileName(), folder.path()};
    for (const QString &file : files) {
        DbfTable table;
        EXPECT_FALSE(table.open(file)) << file.toStdString();
        EXPECT_FALSE(table.error().isEmpty());
        EXPECT_EQ(table.record_count(), 0);
        EXPECT_FALSE(table.read_record(0));
    }
}

// A table that is there but cannot be read is not called damaged: the reason is given. A folder
// in the table's place cannot be read by anyone, root included; a file without read permission
// can by root only.
TEST_F(DbfTableTest, ATableThatCannotBeReadSaysWhy)
{
    const QString in_place = path(QStringLiteral("dossier.dbf"));
    ASSERT_TRUE(QDir().mkpath(in_place));
    const QString locked = path(QStringLiteral("verrou.dbf"));
    ASSERT_TRUE(write_dbf(locked, {{"NAME", 'C', 8}}, {{{"a"}}}));
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    const bool root = ::geteuid() == 0;
    for (const QString &file : {in_place, locked}) {
        if (file == locked && root)
            continue;
        DbfTable table;
        EXPECT_FALSE(table.open(file)) << file.toStdString();
        const QString expected = QStringLiteral("cannot be read : ") + file + QStringLiteral(" : ");
        EXPECT_TRUE(table.error().startsWith(expected)) << table.error().toStdString();
        EXPECT_GT(table.error().size(), expected.size()) << "the reason follows";
    }
}

TEST_F(DbfTableTest, TruncatedRecordsFailToReadInsteadOfGivingGarbage)
{
    const QString file = path(QStringLiteral("cut.dbf"));
    QVector<DbfRecordFixture> records(20, DbfRecordFixture{{"abcdefgh"}});
    ASSERT_TRUE(write_dbf(file, {{"NAME", 'C', 8}}, records));
    QFile cut(file);
    ASSERT_TRUE(cut.resize(cut.size() - 40));
    DbfTable table;
    ASSERT_TRUE(table.open(file));
    ASSERT_TRUE(table.read_record(0));
    EXPECT_FALSE(table.read_record(19));
}

TEST_F(DbfTableTest, RecordsAHeaderClaimsBeyondTheFileAreNeitherSizedForNorRead)
{
    const QString file = path(QStringLiteral("claims.dbf"));
    ASSERT_TRUE(write_dbf(file, {{"NAME", 'C', 8}}, QVector<DbfRecordFixture>(4, {{"abc"}})));
    const struct
    {
        quint32 claimed;
        int in_file;
    } cases[] = {{4, 4}, {3, 3}, {5, 4}, {0x7FFFFFFF, 4}, {858914823, 4}};
    for (const auto &test : cases) {
        SCOPED_TRACE(test.claimed);
        QFile table_file(file);
        ASSERT_TRUE(table_file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(table_file.seek(4));
        const char count[4] = {char(test.claimed), char(test.claimed >> 8),
                               char(test.claimed >> 16), char(test.claimed >> 24)};
        ASSERT_EQ(table_file.write(count, 4), 4);
        table_file.close();
        DbfTable table;
        ASSERT_TRUE(table.open(file));
        EXPECT_EQ(table.record_count(), int(test.claimed));
        EXPECT_EQ(table.records_in_file(), test.in_file);
        for (int record = 0; record < test.in_file; ++record)
            EXPECT_TRUE(table.read_record(record));
        // Past the records the file holds, whatever the header claims, nothing reads.
        EXPECT_FALSE(table.read_record(test.in_file));
    }
}

TEST_F(DbfTableTest, DamagedHeadersNeverCrashTheReading)
{
    const QString file = path(QStringLiteral("sound.dbf"));
    ASSERT_TRUE(write_dbf(file, {{"CODE", 'C', 8}, {"COUNT", 'N', 6}, {"PRICE", 'N', 10, 2}},
                          {{{"A1", "42", "12.50"}}, {{"B2", "7", "3"}}}));
    QFile sound(file);
    ASSERT_TRUE(sound.open(QIODevice::ReadOnly));
    const QByteArray content = sound.readAll();
    const QString damaged = path(QStringLiteral("damaged.dbf"));
    // Every byte of the header and field descriptors, set to values that break sizes and counts.
    for (int at = 0; at < qMin(content.size(), 32 * 4 + 1); ++at) {
        for (const char value : {'\x00', '\x01', '\x7f', '\xff'}) {
            QByteArray bytes = content;
            bytes[at] = value;
            QFile out(damaged);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(bytes);
            out.close();
            DbfTable table;
            if (!table.open(damaged))
                continue;
            for (int record = 0; record < qMin(table.record_count(), 1000); ++record) {
                if (!table.read_record(record))
                    break;
                for (int field = 0; field < table.fields().size(); ++field)
                    table.value(field);
            }
        }
    }
    SUCCEED();
}

} // namespace
