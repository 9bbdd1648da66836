/*
 * Checks the contents of the two menu files and the place where they belong. The XML text is
 * UTF-16 little endian with a byte-order mark and CRLF line ends, while the batch line is in code
 * page 850 and has no line end. The XML builder returns its bytes directly; the batch builder can
 * refuse a path, so it returns a success flag and fills content and error through pointers.
 * Expected bytes are built by hand, independently of the code under test.
 */
#include "foundation/menuentryfiles.h"
#include "support/testenvironment.h"

#include <QTextCodec>

#include <gtest/gtest.h>

namespace {

// UTF-16LE bytes of a text, without byte-order mark.
QByteArray utf16le(const QString &text)
{
    QByteArray bytes;
    for (const QChar character : text) {
        // Low byte first. This works per UTF-16 unit, so a character outside the basic plane comes
        // out as its two surrogates.
        bytes.append(char(character.unicode() & 0xFF));
        bytes.append(char(character.unicode() >> 8));
    }
    return bytes;
}

} // namespace

TEST(MenuEntryFiles, XmlFileHoldsTheNineLinesInUtf16WithBom)
{
    const QByteArray content = menu_xml_content(
        "Tarvelo - Quillory", "C:\\Program Files\\Tarvelo\\2025\\Menu\\Tarvelo - Quillory.bat");
    // The mixture of tabs and spaces is part of the comparison, so tidying the alignment here
    // makes the test fail.
    const QString expected =
        "<?xml version=\"1.0\" encoding=\"UTF-16\" ?>\r\n"
        "<PraviaMenu>\r\n"
        "\t<Item\r\n"
        "\t\tName\t=\"Tarvelo - Quillory\"\r\n"
        "\t\tDll\t    =\"Kesmo_StartApplication\"\r\n"
        "        Event\t=\"34000\"\r\n"
        "        Param   =\"C:\\Program Files\\Tarvelo\\2025\\Menu\\Tarvelo - Quillory.bat\">\r\n"
        "     </Item>\r\n"
        "</PraviaMenu>\r\n";
    EXPECT_EQ(content, QByteArray("\xFF\xFE", 2) + utf16le(expected));

    // A UTF-16 aware reader sees exactly those lines.
    QTextCodec *codec = QTextCodec::codecForName("UTF-16");
    // The codec consumes the byte-order mark, which is why the result equals the text without it.
    const QString read_back = codec->toUnicode(content);
    EXPECT_EQ(read_back, expected);
    EXPECT_EQ(read_back.split("\r\n").size(), 10); // nine lines and the empty rest
}

TEST(MenuEntryFiles, XmlAttributeValuesAreEscaped)
{
    // The path holds the characters &, <, > and the double quote, which would otherwise break the
    // attribute; backslashes pass through unchanged.
    const QByteArray content =
        menu_xml_content("Tarvelo - Quillory", "D:\\R&D <\"Tests\">\\Menu\\Tarvelo - Quillory.bat");
    const QString text = QTextCodec::codecForName("UTF-16")->toUnicode(content);
    EXPECT_TRUE(text.contains("        Param   =\"D:\\R&amp;D "
                              "&lt;&quot;Tests&quot;&gt;\\Menu\\Tarvelo - Quillory.bat\">\r\n"))
        << text.toStdString();
    // Characters outside code page 850 are nothing special in UTF-16.
    const QString greek = QTextCodec::codecForName("UTF-16")->toUnicode(
        menu_xml_content("Tarvelo - Quillory", "C:\\Αρχεία\\Menu\\x.bat"));
    EXPECT_TRUE(greek.contains("Param   =\"C:\\Αρχεία\\Menu\\x.bat\">"));
}

TEST(MenuEntryFiles, BatchLineInCodePage850WithoutLineEnd)
{
    QByteArray content;
    QString error;
    // The expected literal below is split after \x90 because the hex escape would otherwise
    // swallow the following "d" as another digit.
    ASSERT_TRUE(menu_bat_content("C:\\Programmes\\Quillory Éditeur\\Tarvelo - Quillory.exe",
                                 &content, &error));
    // "É" is 0x90 in code page 850.
    EXPECT_EQ(content, QByteArray("start \"\" \"C:\\Programmes\\Quillory \x90"
                                  "diteur\\Tarvelo - Quillory.exe\" & exit"));

    // "&" inside the quotes is text to the command interpreter; "%" is doubled.
    ASSERT_TRUE(menu_bat_content("C:\\R&D\\100%\\q.exe", &content, &error));
    EXPECT_EQ(content, QByteArray("start \"\" \"C:\\R&D\\100%%\\q.exe\" & exit"));
}

TEST(MenuEntryFiles, PathsTheBatchLineCannotHoldAreRefused)
{
    // Greek and Japanese letters have no code in page 850, a double quote would end the quoted
    // path early, and a line feed would cut the command in two.
    for (const QString &path : {QString("C:\\Αρχεία\\q.exe"), QString("C:\\日本\\q.exe"),
                                QString("C:\\a\"b\\q.exe"), QString("C:\\a\nb\\q.exe")}) {
        // Filled beforehand to show that a refusal leaves the caller's buffer alone; the reason
        // goes to error and quotes the path.
        QByteArray content = "untouched";
        QString error;
        EXPECT_FALSE(menu_bat_content(path, &content, &error)) << path.toStdString();
        EXPECT_EQ(content, "untouched");
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
    }
}

// The Menu folder stands beside the program folder, found without regard to case.
TEST(MenuEntryFiles, MenuFolderBesideTheProgramFolder)
{
    TestEnvironment environment;
    const QString root = environment.root();
    environment.make_folder("Tarvelo/2026/Prg");
    environment.make_folder("Tarvelo/2026/MENU");
    // The result uses the folder's spelling on disk and ends with a slash, whether or not the
    // input did.
    EXPECT_EQ(menu_folder_beside(root + "/Tarvelo/2026/Prg/"), root + "/Tarvelo/2026/MENU/");
    EXPECT_EQ(menu_folder_beside(root + "/Tarvelo/2026/Prg"), root + "/Tarvelo/2026/MENU/");
    // A folder still to be made keeps the plain name.
    EXPECT_EQ(menu_folder_beside(root + "/Tarvelo/2027/Program"), root + "/Tarvelo/2027/Menu/");
    // An empty program folder gives an empty result and not a path at the file system root.
    EXPECT_EQ(menu_folder_beside(""), "");
}
