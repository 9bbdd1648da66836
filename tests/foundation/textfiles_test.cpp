/*
 * Pins how raw bytes and text files become strings, how those strings are split into lists, CSV
 * fields and numbered titles, and how paths are cut into folder and file name. Tests that need a
 * disk make their own TestEnvironment, write a small file through it and hand the path it returns
 * to the function under test. Failures are expected to show as empty results or false. Decoding
 * comes first: the list, CSV and title readers are checked on text that is plain ASCII.
 */
#include "foundation/pathtools.h"
#include "foundation/readlimits.h"
#include "foundation/textencoding.h"
#include "foundation/textfiles.h"
#include "support/bytesread.h"
#include "support/testenvironment.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(TextEncoding, RepairRestoresUtf8ReadAsAnsiAndLeavesRightTextAlone)
{
    // The damaged inputs are UTF-8 bytes read one by one as windows-1252 characters: "é" is C3 A9,
    // which shows as "Ã" and "©". The other rows must come back unchanged, since their characters
    // do not form a whole UTF-8 sequence.
    const struct
    {
        QString input;
        QString expected;
    } cases[] = {
        {QString::fromUtf8("Ã©tÃ© Ã\u00A0 la maison"), QString::fromUtf8("été à la maison")},
        {QString::fromUtf8("â‚¬ 5"), QString::fromUtf8("€ 5")}, // three bytes, one in 0x80-0x9F
        {QString::fromUtf8("Ã‰cole"), QString::fromUtf8("École")},
        {QString::fromUtf8("été à la maison"), QString::fromUtf8("été à la maison")},
        {QString::fromUtf8("Ã"), QString::fromUtf8("Ã")},     // lead byte at the end
        {QString::fromUtf8("Ã A"), QString::fromUtf8("Ã A")}, // no continuation
        {QString::fromUtf8("plain ASCII"), QString::fromUtf8("plain ASCII")},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(repair_text_encoding(entry.input), entry.expected) << entry.input.toStdString();
}

TEST(TextEncoding, UndefinedAnsiBytesTakePartInTheRepairThenAreDropped)
{
    // "Á" is C3 81 in UTF-8; 0x81 has no character in windows-1252.
    EXPECT_EQ(decode_ansi_repaired(QByteArray("\xC3\x81gua")), QString::fromUtf8("Água"));
    // The literal is split because a hexadecimal escape takes every hex digit after it: "\x81b"
    // would be one escape. 0x81 vanishes and 0x80 is the euro sign.
    EXPECT_EQ(decode_ansi(QByteArray("a\x81"
                                     "b\x80")),
              QString::fromUtf8("ab€"));
    // E9 followed by a blank is no UTF-8 sequence, so it stays "é"; 0x9D has no character and is
    // dropped, leaving the blank at the end.
    EXPECT_EQ(decode_ansi_repaired(QByteArray("caf\xE9 \x9D")), QString::fromUtf8("café "));
}

TEST(TextFiles, ReadFileToTextDecodesRepairsAndNormalisesLineEnds)
{
    TestEnvironment environment;
    // Both "\r\n" and a lone "\r" must become one "\n".
    const QString utf8 =
        environment.write_file("utf8.txt", QString::fromUtf8("Bâtiment\r\nÉtage\rfin").toUtf8());
    EXPECT_EQ(read_file_to_text(utf8), QString::fromUtf8("Bâtiment\nÉtage\nfin"));

    // E9 followed by "e" is not valid UTF-8, so the bytes have to be read as ANSI.
    const QString ansi = environment.write_file("ansi.txt", QByteArray("Entr\xE9"
                                                                       "e"));
    EXPECT_EQ(read_file_to_text(ansi), QString::fromUtf8("Entrée"));

    const QString bom8 = environment.write_file("bom8.txt", QByteArray("\xEF\xBB\xBFtext"));
    EXPECT_EQ(read_file_to_text(bom8), "text");
    // Only the two mark bytes go: the four bytes after them read as four characters, where UTF-16
    // would give two.
    const QString bom16 = environment.write_file("bom16.txt", QByteArray("\xFF\xFEtext"));
    EXPECT_EQ(read_file_to_text(bom16), "text");

    // A null and an empty QString compare equal, so these two lines pin only that nothing is
    // returned.
    EXPECT_EQ(read_file_to_text(environment.root() + "/absent.txt"), QString());
    EXPECT_EQ(read_file_to_text(QString()), QString());
}

// A text file is read whole, then decoded: one past the bound is not read at all, whatever
// reads it (a 1 GB file once took all the memory and ended the program).
TEST(TextFiles, FilesPastTheTextBoundAreNotRead)
{
    TestEnvironment environment;
    const QString path = environment.write_file("big.txt", "first line\nsecond line\n");
    QFile file(path);
    // Growing the file keeps its two lines at the start, so an empty result cannot come from a
    // lack of text.
    ASSERT_TRUE(file.resize(text_file_size_limit + 1)); // sparse: no disk is used
    const qint64 before = process_bytes_read();
    EXPECT_TRUE(read_file_to_text(path).isEmpty());
    EXPECT_TRUE(read_file_to_list(path).isEmpty());
    // Both calls together must read less than 1 MiB (1 << 20 bytes), which shows that the size is
    // checked before the content is loaded.
    EXPECT_LT(process_bytes_read() - before, 1 << 20);
}

TEST(TextFiles, ReadFileToListSplitsAndOptionallyDeduplicatesAndSorts)
{
    TestEnvironment environment;
    const QString path = environment.write_file("lines.txt", "b\na\nb\n");
    // The line end after the last "b" yields a fourth, empty entry.
    EXPECT_EQ(read_file_to_list(path), (QStringList{"b", "a", "b", ""}));
    // With these flags the second "b" goes and the rest is sorted, the empty entry first.
    EXPECT_EQ(read_file_to_list(path, false, true), (QStringList{"", "a", "b"}));
    EXPECT_EQ(read_file_to_list(environment.write_file("one.txt", "single")),
              QStringList{"single"});
    // An empty file gives no entries, although splitting an empty string would give one empty
    // entry.
    EXPECT_EQ(read_file_to_list(environment.write_file("empty.txt", "")), QStringList());
}

TEST(TextFiles, ReadCsvSplitsAtCommaBlank)
{
    TestEnvironment environment;
    const QString path = environment.write_file("favorites.csv", "83, 207, 83");
    // The repeated "83" is dropped and the order of first appearance kept; sorting as text would
    // put "207" first. Passing true keeps repeats.
    EXPECT_EQ(read_csv(path), (QStringList{"83", "207"}));
    EXPECT_EQ(read_csv(path, true), (QStringList{"83", "207", "83"}));
    // Only comma and blank separate fields, so a line end stays in the value.
    EXPECT_EQ(read_csv(environment.write_file("single.csv", "83\n")), QStringList{"83\n"});
    EXPECT_EQ(read_csv(environment.root() + "/absent.csv"), QStringList());
}

TEST(TextFiles, ReadZtFileKeepsNumberedEntriesOneTo999WithText)
{
    TestEnvironment environment;
    // Only the first line survives: -3 and 1000 are out of range and 2 has nothing but blanks. The
    // " 25" after the name is cut off, and the number is padded to three digits in the title but
    // not in the key.
    const QString path = environment.write_file("zts000.fra", "1:Beton 25\n-3:x\n1000:y\n2:   \n");
    QMap<QString, QString> titles;
    EXPECT_TRUE(read_zt_file(path, titles));
    EXPECT_EQ(titles, (QMap<QString, QString>{{"1", "001 -- Beton"}}));

    QMap<QString, QString> more{{"7", "old"}};
    EXPECT_TRUE(
        read_zt_file(environment.write_file("zt000.fra", "7:Brique\n0012:Pierre\n7:Bois"), more));
    // The later line for 7 wins over both "old" and "Brique". "0012" loses its zeros in the key
    // and keeps them in the title.
    EXPECT_EQ(more, (QMap<QString, QString>{{"7", "007 -- Bois"}, {"12", "0012 -- Pierre"}}));

    QMap<QString, QString> none;
    EXPECT_FALSE(read_zt_file(environment.write_file("none.fra", "no entries"), none));
    EXPECT_TRUE(none.isEmpty());
}

TEST(PathTools, FolderAndFileNames)
{
    TestEnvironment environment;
    const QString folder = environment.make_folder("a");
    const QString file = environment.write_file("a/b.xml", "x");
    // A path that does not exist is judged by its ending: ".XLSX" counts as a file, in capitals
    // too, so its parent is returned, while ".doc" or no suffix counts as a folder.
    const struct
    {
        QString path;
        QString folder;
    } cases[] = {
        {folder, folder + "/"},
        {folder + "/", folder + "/"},
        {file, folder + "/"},
        {folder + "/missing.XLSX", folder + "/"},
        {folder + "/missing.doc", folder + "/missing.doc/"},
        {folder + "/missing", folder + "/missing/"},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(find_folder_path(entry.path), entry.folder) << entry.path.toStdString();
    EXPECT_EQ(find_folder_path(QString()), QString());

    EXPECT_EQ(find_filename(file), "b");
    EXPECT_EQ(find_filename(file, true), "b.xml");
    // Only the last suffix is removed.
    EXPECT_EQ(find_filename(folder + "/c.d.xml"), "c.d");
    EXPECT_EQ(find_filename(folder), QString());
    EXPECT_EQ(find_filename("."), QString());
}

TEST(PathTools, PathTextAndAddresses)
{
    EXPECT_EQ(path_to_str("."), QString());
    EXPECT_EQ(path_to_str(QString()), QString());
    // Doubled and trailing slashes go, except for the root, which would otherwise become empty.
    EXPECT_EQ(path_to_str("/a//b/"), "/a/b");
    EXPECT_EQ(path_to_str("/"), "/");
    EXPECT_TRUE(path_is_url("HTTPS://example.org/a.xml"));
    EXPECT_TRUE(path_is_url("http://example.org"));
    EXPECT_FALSE(path_is_url("/home/http"));
    EXPECT_FALSE(path_is_url(QString()));
}
