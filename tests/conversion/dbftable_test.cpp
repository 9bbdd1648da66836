#include "fixturefiles.h"

#include "conversion/dbftable.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>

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
    const char *code_page;
};

TEST_F(DbfTableTest, TextIsDecodedWithTheCodePageOfTheLanguageDriver)
{
    const CodePageCase cases[] = {
        {0x03, "\xE9t\xE9", "windows-1252"},
        {0x57, "\xE9t\xE9", "windows-1252"},
        {0x02, "\x82t\x82", "IBM850"},
        {0, "\xE9t\xE9", "windows-1252"},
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
            test.language_driver == 0x02 ? QStringLiteral("Ç") : QStringLiteral("€");
        EXPECT_EQ(table.value(0).toString(), QStringLiteral("été ") + euro_or_c_cedilla);
    }
}

// Tables written in Russia or Bulgaria: DOS programs name code page 866 in the language driver
// byte, Windows programs 1251; ArcGIS and GDAL write a code-page file beside the table (".cpg"),
// which names the code page whatever the byte says.
struct CyrillicCase
{
    const char *writer;
    int language_driver;
    QByteArray cpg; // null: no code-page file
    const char *code_page;
    const char *encoding; // of the texts stored
};

TEST_F(DbfTableTest, CyrillicTextsAreReadByTheCodePageTheTableNames)
{
    const CyrillicCase cases[] = {
        {"dBase IV, Russian DOS", 0x65, {}, "IBM866", "IBM 866"},
        {"Clipper, Russian DOS", 0x26, {}, "IBM866", "IBM 866"},
        {"FoxPro, Russian Windows", 0xC9, {}, "windows-1251", "windows-1251"},
        {"ArcGIS", 0x57, "1251", "windows-1251", "windows-1251"},
        {"ArcGIS, ANSI", 0x57, "ANSI 1251\r\n", "windows-1251", "windows-1251"},
        {"GDAL", 0, "UTF-8", "UTF-8", "UTF-8"},
        {"GDAL, KOI8-R", 0, "KOI8-R\n", "KOI8-R", "KOI8-R"},
        {"code page file in capitals", 0x57, "CP1251", "windows-1251", "windows-1251"},
        // Written by hand in Notepad, which may put a byte order mark before the text.
        {"Notepad, UTF-8", 0x57,
         "\xEF\xBB\xBF"
         "1251",
         "windows-1251", "windows-1251"},
        {"Notepad, Unicode", 0x57,
         QByteArray("\xFF\xFE"
                    "1\0"
                    "2\0"
                    "5\0"
                    "1\0",
                    10),
         "windows-1251", "windows-1251"},
    };
    const QString wall = QString::fromUtf8("Стена несущая");
    for (const CyrillicCase &test : cases) {
        SCOPED_TRACE(test.writer);
        const QString file = path(QStringLiteral("RU.DBF"));
        const QByteArray stored = QTextCodec::codecForName(test.encoding)->fromUnicode(wall);
        ASSERT_TRUE(write_dbf(file, {{"NAME", 'C', 40}}, {{{stored}}}, test.language_driver));
        if (!test.cpg.isNull()) {
            QFile cpg(path(QStringLiteral("ru.cpg")));
            ASSERT_TRUE(cpg.open(QIODevice::WriteOnly));
            cpg.write(test.cpg);
        }
        DbfTable table;
        ASSERT_TRUE(table.open(file));
        EXPECT_EQ(table.code_page(), test.code_page);
        ASSERT_TRUE(table.read_record(0));
        EXPECT_EQ(table.value(0).toString(), wall);
        EXPECT_TRUE(table.take_read_errors().isEmpty());
        QFile::remove(path(QStringLiteral("ru.cpg")));
    }
}

// QGIS writes "GB18030" into the code-page file of a Chinese shapefile; other programs name
// other code pages of many bytes a character. Each is read by its own decoder, the UTF-16
// field padded with blank bytes as shapelib pads every field.
TEST_F(DbfTableTest, TextsInACodePageOfManyBytesACharacterAreRead)
{
    const struct
    {
        const char *cpg;
        const char *text;
    } cases[] = {
        {"GB18030", "混凝土墙 C30"},     {"EUC-JP", "コンクリート壁"},
        {"Big5-HKSCS", "混凝土牆"},      {"ISO-2022-JP", "コンクリート壁 A"},
        {"UTF-16", "Béton armé 混凝土"}, {"UTF-16", "Mur d'été"},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.cpg);
        const QString text = QString::fromUtf8(test.text);
        QTextCodec *codec = QTextCodec::codecForName(test.cpg);
        ASSERT_NE(codec, nullptr);
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        const QByteArray stored = codec->fromUnicode(text.constData(), text.size(), &state);
        // The table is written with a stand-in of the stored length, then the stored bytes,
        // NULs of UTF-16 included, take its place.
        const QByteArray stand_in(stored.size(), 'Q');
        const QString file = path(QStringLiteral("zh.dbf"));
        ASSERT_TRUE(write_dbf(file, {{"NAME", 'C', 60}}, {{{stand_in}}}, 0x57));
        QFile table_file(file);
        ASSERT_TRUE(table_file.open(QIODevice::ReadWrite));
        QByteArray bytes = table_file.readAll();
        const int at = bytes.indexOf(stand_in);
        ASSERT_GE(at, 0);
        bytes.replace(at, stored.size(), stored);
        ASSERT_TRUE(table_file.seek(0));
        table_file.write(bytes);
        table_file.close();
        QFile cpg(path(QStringLiteral("zh.cpg")));
        ASSERT_TRUE(cpg.open(QIODevice::WriteOnly));
        cpg.write(test.cpg);
        cpg.close();

        DbfTable table;
        ASSERT_TRUE(table.open(file));
        EXPECT_EQ(table.code_page(), QString::fromLatin1(codec->name()));
        ASSERT_TRUE(table.read_record(0));
        EXPECT_EQ(table.value(0).toString(), text);
        EXPECT_TRUE(table.take_read_errors().isEmpty());
    }
}

// In UTF-16 and UTF-32 a dagger (U+2020) and an en quad (U+2000) are written with the bytes of
// blanks and NULs alone. At either end of a text they are characters of the text and stay: only
// blanks and NULs are trimmed, and the padding writers put after a text (characters of the
// code page, or single blank bytes as shapelib pads every field).
TEST_F(DbfTableTest, DaggersAndEnQuadsAtTheEndsOfAUtf16Or32TextAreKept)
{
    constexpr int width = 40;
    const QChar dagger(0x2020);
    const QChar en_quad(0x2000);
    enum Padding
    {
        nuls,
        blanks,
        blank_bytes
    };
    const struct
    {
        const char *cpg;
        QString text;
        Padding padding;
        QString read;
    } cases[] = {
        {"UTF-16LE", dagger + QString("Mur"), nuls, dagger + QString("Mur")},
        {"UTF-16LE", QString("Mur") + dagger, nuls, QString("Mur") + dagger},
        {"UTF-16LE", QString("Mur") + dagger, blanks, QString("Mur") + dagger},
        {"UTF-16LE", en_quad + QString("Mur") + en_quad, blank_bytes,
         en_quad + QString("Mur") + en_quad},
        {"UTF-16BE", dagger + QString("Mur") + en_quad, nuls, dagger + QString("Mur") + en_quad},
        {"UTF-16BE", en_quad + QString("Mur") + dagger, blanks, en_quad + QString("Mur") + dagger},
        {"UTF-32LE", dagger + QString("Mur") + dagger, blank_bytes,
         dagger + QString("Mur") + dagger},
        {"UTF-32BE", en_quad + QString("Mur") + en_quad, blank_bytes,
         en_quad + QString("Mur") + en_quad},
        {"UTF-32LE", dagger + QString("Mur") + en_quad, nuls, dagger + QString("Mur") + en_quad},
        // Blanks of the code page around the text are trimmed.
        {"UTF-16LE", QString("  Mur  "), nuls, QString("Mur")},
        {"UTF-32BE", QString(" Mur") + dagger + QString(" "), blanks, QString("Mur") + dagger},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(std::string(test.cpg) + " " + test.text.toStdString());
        QTextCodec *codec = QTextCodec::codecForName(test.cpg);
        ASSERT_NE(codec, nullptr);
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        QByteArray stored = codec->fromUnicode(test.text.constData(), test.text.size(), &state);
        QTextCodec::ConverterState blank_state(QTextCodec::IgnoreHeader);
        const QChar blank(' ');
        const QByteArray blank_unit = codec->fromUnicode(&blank, 1, &blank_state);
        while (stored.size() < width) {
            if (test.padding == nuls)
                stored += QByteArray(blank_unit.size(), '\0');
            else if (test.padding == blanks)
                stored += blank_unit;
            else
                stored += ' ';
        }
        ASSERT_EQ(stored.size(), width);
        const QByteArray stand_in(width, 'Q');
        const QString file = path(QStringLiteral("edge.dbf"));
        ASSERT_TRUE(write_dbf(file, {{"NAME", 'C', width}}, {{{stand_in}}}, 0x57));
        QFile table_file(file);
        ASSERT_TRUE(table_file.open(QIODevice::ReadWrite));
        QByteArray bytes = table_file.readAll();
        const int at = bytes.indexOf(stand_in);
        ASSERT_GE(at, 0);
        bytes.replace(at, width, stored);
        ASSERT_TRUE(table_file.seek(0));
        table_file.write(bytes);
        table_file.close();
        QFile cpg(path(QStringLiteral("edge.cpg")));
        ASSERT_TRUE(cpg.open(QIODevice::WriteOnly));
        cpg.write(test.cpg);
        cpg.close();

        DbfTable table;
        ASSERT_TRUE(table.open(file));
        ASSERT_TRUE(table.read_record(0));
        EXPECT_EQ(table.value(0).toString().toStdString(), test.read.toStdString());
        EXPECT_TRUE(table.take_read_errors().isEmpty());
    }
}

// A code page the program does not know is told: the texts are read as windows-1252, and
// their letters beyond ASCII may be wrong.
TEST_F(DbfTableTest, ACodePageThatIsNotKnownIsTold)
{
    const QString file = path(QStringLiteral("kam.dbf"));
    // 0x68: Kamenický, a Czech DOS code page.
    ASSERT_TRUE(write_dbf(file, {{"NAME", 'C', 8}}, {{{"Zed"}}}, 0x68));
    DbfTable table;
    ASSERT_TRUE(table.open(file));
    ASSERT_TRUE(table.read_record(0));
    EXPECT_EQ(table.value(0).toString(), "Zed");
    const QStringList told = table.take_read_errors();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().contains("kam.dbf")) << told.first().toStdString();

    ASSERT_TRUE(write_dbf(file, {{"NAME", 'C', 8}}, {{{"Zed"}}}, 0));
    QFile cpg(path(QStringLiteral("kam.cpg")));
    ASSERT_TRUE(cpg.open(QIODevice::WriteOnly));
    cpg.write("Klingon");
    cpg.close();
    ASSERT_TRUE(table.open(file));
    EXPECT_EQ(table.take_read_errors().size(), 1);
}

// Visual FoxPro's binary fields, as it writes them: Integer (I), Currency (Y, ten-thousandths),
// Double (B) and DateTime (T, a Julian day and the milliseconds of the day), in a table whose
// texts are in windows-1251.
TEST_F(DbfTableTest, FoxProBinaryFieldsReadAsTheirValues)
{
    DbfTable table;
    ASSERT_TRUE(table.open(QStringLiteral(QUILLORY_FIXTURES "/conversion/foxpro-types.dbf")))
        << table.error().toStdString();
    ASSERT_EQ(table.fields().size(), 6);
    EXPECT_EQ(table.code_page(), "windows-1251");
    ASSERT_TRUE(table.read_record(0));
    EXPECT_EQ(table.value(0), QVariant(QStringLiteral("A1")));
    EXPECT_EQ(table.value(1), QVariant(qlonglong(42)));
    EXPECT_EQ(table.value(2), QVariant(12.5));
    EXPECT_EQ(table.value(3), QVariant(3.25));
    EXPECT_EQ(table.value(4), QVariant(QDateTime(QDate(2025, 3, 7), QTime(14, 30), Qt::UTC)));
    EXPECT_EQ(table.value(5), QVariant(QString::fromUtf8("Стена несущая")));
    EXPECT_EQ(table.text(1), "42");
    EXPECT_EQ(table.text(4), "07/03/2025 14:30:00");

    ASSERT_TRUE(table.read_record(1));
    EXPECT_EQ(table.value(1), QVariant(qlonglong(-7)));
    EXPECT_EQ(table.value(2), QVariant(0.0001));
    EXPECT_EQ(table.value(3), QVariant(-0.5));
    EXPECT_EQ(table.value(4), QVariant(QString()));
    EXPECT_TRUE(table.take_read_errors().isEmpty());
}

// A field of a type the program does not read (a dBase binary field, B in dBase III) is told
// once and reads as empty, never as the bytes it stores.
TEST_F(DbfTableTest, FieldsOfATypeThatIsNotReadAreToldAndEmpty)
{
    const QString file = path(QStringLiteral("binary.dbf"));
    ASSERT_TRUE(write_dbf(file, {{"CODE", 'C', 4}, {"IMAGE", 'B', 10}},
                          {{{"A", "         1"}}, {{"B", "         2"}}}));
    DbfTable table;
    ASSERT_TRUE(table.open(file));
    for (int record = 0; record < 2; ++record) {
        ASSERT_TRUE(table.read_record(record));
        EXPECT_EQ(table.value(1), QVariant(QString()));
    }
    const QStringList told = table.take_read_errors();
    ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
    EXPECT_TRUE(told.first().contains("IMAGE")) << told.first().toStdString();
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

TEST_F(DbfTableTest, StrictDecodingRefusesUndefinedBytesWhereLenientDropsAndTellsThem)
{
    const QString file = path(QStringLiteral("undefined.dbf"));
    ASSERT_TRUE(write_dbf(file, {{"NAME", 'C', 6}}, {{{"a\x81z"}}, {{"ok"}}}, 0x03));
    DbfTable lenient;
    ASSERT_TRUE(lenient.open(file));
    ASSERT_TRUE(lenient.read_record(0));
    EXPECT_EQ(lenient.text(0), QStringLiteral("az"));
    // Left out, and told.
    EXPECT_EQ(lenient.value(0), QVariant(QStringLiteral("az")));
    const QStringList told = lenient.take_read_errors();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().contains("NAME")) << told.first().toStdString();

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

namespace {

// A memo file as each writer lays it out, its texts at blocks 1 and 2 (dBase III) or at the
// first blocks after the 512-byte header.
struct MemoCase
{
    const char *name;
    quint8 version;     // the table's version byte
    const char *suffix; // the memo file's extension
    QByteArray memo;
    QByteArray first_block;
    QByteArray second_block;
};

QByteArray padded(QByteArray bytes, int size)
{
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

QByteArray big_endian(quint32 value)
{
    const char bytes[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

QByteArray little_endian(quint32 value)
{
    const char bytes[] = {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
    return QByteArray(bytes, 4);
}

const QByteArray first_text = "Ma\xE7onnerie en blocs\r\nde b\xE9ton";
const QByteArray second_text = "Enduit";

QList<MemoCase> memo_cases()
{
    // dBase III: 512-byte blocks, each text ended by 0x1A 0x1A.
    const QByteArray dbase3 = padded(little_endian(3), 512) + padded(first_text + "\x1A\x1A", 512) +
                              second_text + "\x1A\x1A";
    // dBase IV: block size in the header, each text behind FF FF 08 00 and its length (+8).
    const QByteArray dbase4_mark("\xFF\xFF\x08\x00", 4);
    QByteArray dbase4_header = padded(little_endian(10), 20) + QByteArray("\x40\x00", 2);
    const QByteArray dbase4 =
        padded(dbase4_header, 512) +
        padded(dbase4_mark + little_endian(first_text.size() + 8) + first_text, 64) + dbase4_mark +
        little_endian(second_text.size() + 8) + second_text;
    // FoxPro: big-endian block size, each block with its type (1: text) and length.
    const QByteArray foxpro_header =
        big_endian(10) + QByteArray(2, '\0') + QByteArray("\x00\x40", 2);
    const QByteArray foxpro =
        padded(foxpro_header, 512) +
        padded(big_endian(1) + big_endian(first_text.size()) + first_text, 64) + big_endian(1) +
        big_endian(second_text.size()) + second_text;
    return {{"dBaseIII", 0x83, ".dbt", dbase3, "1", "2"},
            {"dBaseIV", 0x8B, ".dbt", dbase4, "8", "9"},
            {"FoxPro", 0xF5, ".fpt", foxpro, "8", "9"}};
}

// A table of one character field and one memo field, with three records: the first two texts
// and a record without a text; its version byte set as the case's writer sets it.
bool write_memo_table(const QString &path, const MemoCase &test)
{
    if (!write_dbf(path, {{"CODE", 'C', 4}, {"VWLTX", 'M', 10}},
                   {{{"A", test.first_block}}, {{"B", test.second_block}}, {{"C", ""}}}))
        return false;
    QFile table(path);
    if (!table.open(QIODevice::ReadWrite))
        return false;
    table.putChar(char(test.version));
    return true;
}

class DbfMemoCases : public DbfTableTest, public ::testing::WithParamInterface<int>
{
};

} // namespace

TEST_P(DbfMemoCases, MemoFieldsGiveTheirTexts)
{
    const MemoCase test = memo_cases().at(GetParam());
    ASSERT_TRUE(write_memo_table(path("VW1.DBF"), test));
    QFile memo(path(QStringLiteral("vw1") + test.suffix));
    ASSERT_TRUE(memo.open(QIODevice::WriteOnly));
    memo.write(test.memo);
    memo.close();

    DbfTable table;
    ASSERT_TRUE(table.open(path("VW1.DBF"))) << table.error().toStdString();
    ASSERT_TRUE(table.read_record(0));
    EXPECT_EQ(table.value(1), QVariant(QString::fromUtf8("Maçonnerie en blocs\nde béton")));
    ASSERT_TRUE(table.read_record(1));
    EXPECT_EQ(table.value(1), QVariant(QStringLiteral("Enduit")));
    ASSERT_TRUE(table.read_record(2));
    EXPECT_EQ(table.value(1), QVariant(QString()));
    EXPECT_TRUE(table.take_read_errors().isEmpty());
}

// Without its memo file, or with a damaged one, the texts are empty, never block numbers, and
// each failure is told.
TEST_P(DbfMemoCases, MissingOrDamagedMemoFilesGiveEmptyTextsAndTheirReasons)
{
    const MemoCase test = memo_cases().at(GetParam());
    ASSERT_TRUE(write_memo_table(path("VW1.DBF"), test));
    DbfTable table;
    ASSERT_TRUE(table.open(path("VW1.DBF")));
    ASSERT_TRUE(table.read_record(0));
    EXPECT_EQ(table.value(1), QVariant(QString()));
    EXPECT_EQ(table.take_read_errors(),
              QStringList{"Le fichier VW1" + QString(test.suffix) +
                          " des textes longs de la table VW1.DBF est introuvable : ces textes "
                          "restent vides. Placez-le à côté de la table."});

    // Cut inside the first text: the second block lies past the end.
    QFile memo(path(QStringLiteral("VW1") + test.suffix));
    ASSERT_TRUE(memo.open(QIODevice::WriteOnly));
    memo.write(test.memo.left(512 + 20));
    memo.close();
    ASSERT_TRUE(table.open(path("VW1.DBF")));
    for (int record = 0; record < 2; ++record) {
        ASSERT_TRUE(table.read_record(record));
        EXPECT_EQ(table.value(1), QVariant(QString())) << record;
    }
    const QStringList errors = table.take_read_errors();
    ASSERT_EQ(errors.size(), 2) << errors.join('\n').toStdString();
    EXPECT_EQ(errors.at(1), "La valeur du champ VWLTX de l'enregistrement 2 de la table VW1.DBF "
                            "ne peut pas être lue : elle reste vide.");
}

INSTANTIATE_TEST_SUITE_P(Writers, DbfMemoCases, ::testing::Range(0, int(memo_cases().size())),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::string(memo_cases().at(info.param).name);
                         });
