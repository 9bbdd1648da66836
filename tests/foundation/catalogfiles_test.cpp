/*
 * Checks the rules for catalog names, the XML text of new catalogs, and the settings files kept
 * beside a catalog. The first tests pass values to free functions and compare the answers, some of
 * them under a LanguageGuard because region, date and marker depend on the interface language. The
 * side file tests show that asking for a file's name also creates the settings folder and migrates
 * older names. The PathFiles tests write a path file, load it through read() and then compare both
 * the returned values and the bytes left on disk, since reading a missing, legacy or damaged file
 * also writes a new one.
 */
#include "support/recordedmessages.h"

#include "foundation/apptext.h"
#include "foundation/attributedefault.h"
#include "foundation/catalogcheck.h"
#include "foundation/catalogsidefiles.h"
#include "foundation/catalogxml.h"
#include "foundation/jsontools.h"
#include "foundation/translationfiles.h"
#include "foundation/xmltools.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTranslator>

#include <unistd.h>

#include <gtest/gtest.h>

using json = nlohmann::ordered_json;

namespace {

// Opened without the Text flag, so "\r\n" stays as it is and line ends can be compared exactly.
QByteArray file_bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// xmlGetProp returns a copy that the caller has to free, so the text is converted before xmlFree.
// A missing attribute gives a null pointer and thus a null QString, which compares equal to ""
// just as an empty attribute does.
QString attribute(xmlNodePtr node, const char *name)
{
    xmlChar *value = xmlGetProp(node, BAD_CAST name);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(value));
    xmlFree(value);
    return text;
}

} // namespace

// Where a name breaks several rules the first one decides: 28 question marks are reported for the
// character and not for the length.
TEST(CatalogCheck, NameRulesInTheirOrder)
{
    const QString ok = catalog_name_ok;
    // Only the exact spelling "test" is protected and only capitals are reserved, yet "CON " is
    // refused despite its trailing blank. In "a?b:c" the ':' is reported although '?' comes first,
    // so the order of the forbidden characters counts and not their position in the name. The last
    // name has 27 characters but more UTF-8 bytes, which shows that the limit counts characters.
    const struct
    {
        QString name;
        QString result;
    } cases[] = {
        {"", "Vous ne pouvez pas laisser le titre vide."},
        {"test", "Ce titre est protégé."},
        {"Test", ok},
        {"con", ok},
        {"CON ", "CON  fait parti des noms de fichiers interdits dans Windows"},
        {"LPT9", "LPT9 fait parti des noms de fichiers interdits dans Windows"},
        {"a?b:c", "le caractère ':' fait parti des caractères interdits dans Windows"},
        {"a*b<c", "le caractère '<' fait parti des caractères interdits dans Windows"},
        {QString(27, 'x'), ok},
        {QString(28, 'x'), "Le nom de catalogue ne doit pas dépassé 27 caractères"},
        {QString(28, '?'), "le caractère '?' fait parti des caractères interdits dans Windows"},
        {QString::fromUtf8("Bürogebäude – Umbau 2026 ÄÖ"), ok},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(catalog_name_check(entry.name), entry.result) << entry.name.toStdString();
}

TEST(CatalogCheck, UsableFileNames)
{
    // A reserved name gets an underscore appended, while each forbidden character becomes a blank.
    EXPECT_EQ(file_name_format("LPT1"), "LPT1_");
    EXPECT_EQ(file_name_format("a/b:c"), "a b c");
    EXPECT_EQ(file_name_format("Maison"), "Maison");

    // Collects the messages raised from here on; their number tells a silent repair from an
    // announced one.
    RecordedMessages recorded;
    // Only the file name is repaired: the slashes of the folder stay, and "NUL.xml" gets its
    // underscore before the extension.
    EXPECT_EQ(catalog_name_check_len("/data/cat/a:b.xml"), "/data/cat/a b.xml");
    EXPECT_EQ(catalog_name_check_len("/data/cat/NUL.xml"), "/data/cat/NUL_.xml");
    EXPECT_TRUE(recorded.isEmpty());
    // 30 characters are cut to 27, without counting the extension, and this loss is announced with
    // one message.
    EXPECT_EQ(catalog_name_check_len("/data/" + QString(30, 'y') + ".xml"),
              "/data/" + QString(27, 'y') + ".xml");
    EXPECT_EQ(recorded.size(), 1);
    // With false as second argument the name is cut just the same but no message is added, so the
    // count stays at 1.
    EXPECT_EQ(catalog_name_check_len(QString(28, 'z') + ".xml", false), QString(27, 'z') + ".xml");
    EXPECT_EQ(recorded.size(), 1);
}

TEST(CatalogXml, RegionAndDate)
{
    // Day 13 cannot be a month, so a swapped order would show, and 18 hours tells the 24-hour
    // clock from the 12-hour one.
    const QDateTime date(QDate(2026, 12, 13), QTime(18, 5, 9));
    {
        LanguageGuard language("FR");
        EXPECT_EQ(catalog_xml_region(), "FR");
        EXPECT_EQ(catalog_xml_date(date), "13-12-2026 - 18:05:09");
    }
    {
        LanguageGuard language("EN");
        // The region is not always the language code: EN gives GB.
        EXPECT_EQ(catalog_xml_region(), "GB");
        EXPECT_EQ(catalog_xml_date(date), "12-13-2026 - 06:05:09 PM");
        // Seven minutes past midnight is 12:07 AM on the 12-hour clock, not 00:07.
        EXPECT_EQ(catalog_xml_date(QDateTime(QDate(2026, 1, 2), QTime(0, 7, 0))),
                  "01-02-2026 - 12:07:00 AM");
    }
}

TEST(CatalogXml, NewRootsAsWritten)
{
    LanguageGuard language("DE");
    const XmlDocument catalog = catalog_new_init();
    const QByteArray text = xml_to_bytes(catalog.get());
    // Compared only up to the marker's hyphens, because the text after them holds the time of the
    // run.
    EXPECT_TRUE(text.startsWith(
        "<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n"
        "<TarveloCatalog xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" Region=\"DE\" "
        "version=\"1.0\" xsi:noNamespaceSchemaLocation=\"../Xsd/TarveloCatalog.xsd\">\n"
        "  <Node name=\"------------------- "))
        << text.toStdString();
    // The marker is the very first child, with no text node before it; the indentation seen above
    // exists only in the written bytes.
    const xmlNodePtr marker = catalog.root()->children;
    ASSERT_NE(marker, nullptr);
    const QString name = attribute(marker, "name");
    EXPECT_TRUE(name.startsWith(QString(19, '-') + " Dernier enregistrement : "))
        << name.toStdString();
    // The blank in front fixes the number of closing hyphens at exactly 19.
    EXPECT_TRUE(name.endsWith(" " + QString(19, '-')));
    EXPECT_FALSE(name.endsWith(QString(20, '-')));

    // With false the marker is left out, and as nothing else is put into a new catalog the root
    // has no children.
    const XmlDocument bare = catalog_new_init("2.0", false);
    EXPECT_EQ(bare.root()->children, nullptr);
    EXPECT_EQ(attribute(bare.root(), "version"), "2.0");

    const XmlDocument display = catalog_display_new_init();
    EXPECT_EQ(xmlStrcmp(display.root()->name, BAD_CAST "Quillorie"), 0);
    // Unlike the catalog's root, this one carries no region, version or schema attributes.
    EXPECT_EQ(display.root()->properties, nullptr);
    EXPECT_NE(display.root()->children, nullptr);
    EXPECT_EQ(catalog_display_new_init(false).root()->children, nullptr);
}

// The last-save marker is part of the file format: 19 hyphens, the words in the interface's
// language, " : ", the date, 19 hyphens, with plain blanks in every language, whatever the
// typography of the interface's own texts.
TEST(CatalogXml, TheLastSaveMarkerKeepsItsFormatInEveryLanguage)
{
    TestEnvironment environment;
    environment.load_main_datas();
    const QDateTime date(QDate(2026, 12, 13), QTime(18, 5, 9));
    const QString hyphens(19, '-');
    // Only these two languages are compared word for word; the others are held to the format
    // below.
    const QMap<QString, QString> exact{
        {"FR", hyphens + " Dernier enregistrement : 13-12-2026 - 18:05:09 " + hyphens},
        {"EN", hyphens + " Last saved : 12-13-2026 - 06:05:09 PM " + hyphens},
    };
    for (const char *code : {"FR", "EN", "DE", "IT", "ES", "HR", "RO", "RU", "CS", "SL", "SK"}) {
        SCOPED_TRACE(code);
        LanguageGuard language(code);
        QTranslator translator;
        ASSERT_TRUE(load_translation(translator, code));
        // Installed for a single call and removed before the next language has its turn, so
        // translations never stack up and the checks run without one.
        QCoreApplication::installTranslator(&translator);
        const QString text = catalog_last_save_text(date);
        QCoreApplication::removeTranslator(&translator);
        // The date is escaped so that its characters count literally. The words between the
        // hyphens and " : " must begin and end with a non-blank, which rules out doubled blanks
        // there, and must not contain the no-break space U+00A0.
        const QRegularExpression format("^" + hyphens + " \\S[^\\x{a0}]*\\S : " +
                                        QRegularExpression::escape(catalog_xml_date(date)) + " " +
                                        hyphens + "$");
        EXPECT_TRUE(format.match(text).hasMatch()) << text.toStdString();
        if (exact.contains(code))
            EXPECT_EQ(text.toStdString(), exact.value(code).toStdString());
    }
}

// XPath 1.0 has no escape inside a string literal, so a value holding both kinds of quotes cannot
// be written as one literal. That makes the "both" searches the hard case.
TEST(CatalogXml, FindsValuesWithAnyQuotes)
{
    const QByteArray source = R"(<TarveloCatalog>
        <Node name="a"/><Node name='say "hi"'/><Node name="it's"/>
        <Node name="both &quot;x&quot; and 'y'"><Link name="both &quot;x&quot; and 'y'"/></Node>
        <Node name="a"/></TarveloCatalog>)";
    QString error;
    const XmlDocument document = xml_parse_bytes(source, "find", true, &error);
    ASSERT_FALSE(document.is_null()) << error.toStdString();
    const xmlNodePtr root = document.root();

    EXPECT_EQ(catalog_xml_find_all(root, "Node", "name", "a").size(), 2);
    EXPECT_EQ(catalog_xml_find_all(root, "Node", "name", "say \"hi\"").size(), 1);
    EXPECT_EQ(catalog_xml_find_all(root, "Node", "name", "it's").size(), 1);
    // The search takes the decoded value: &quot; in the source counts as a plain quote.
    const QString both = "both \"x\" and 'y'";
    EXPECT_EQ(catalog_xml_find_all(root, "Node", "name", both).size(), 1);
    // ".//Link" reaches every level below the root, whereas "Node" matches only its direct
    // children.
    const auto links = catalog_xml_find_all(root, ".//Link", "name", both);
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(xmlStrcmp(links.first()->name, BAD_CAST "Link"), 0);
    // A value shaped like the end of a predicate matches nothing, and a malformed path or a null
    // root gives an empty list too, so callers cannot tell these cases from a search without hits.
    EXPECT_TRUE(catalog_xml_find_all(root, "Node", "name", "\"]").isEmpty());
    EXPECT_TRUE(catalog_xml_find_all(root, "Node[", "name", "a").isEmpty());
    EXPECT_TRUE(catalog_xml_find_all(nullptr, "Node", "name", "a").isEmpty());
}

TEST(CatalogSideFiles, NewCatalogGetsItsSideFolder)
{
    TestEnvironment environment;
    const QString folder = environment.make_folder("catalogs");
    // Asking for the name is enough to create QLY_settings, but the catalog itself is not created.
    EXPECT_EQ(get_catalog_setting_path_file(folder + "/Neu.xml"),
              folder + "/QLY_settings/Neu_path.ini");
    EXPECT_TRUE(QFileInfo(folder + "/QLY_settings").isDir());
    EXPECT_FALSE(QFileInfo::exists(folder + "/Neu.xml"));
    // The extension is recognised in capitals as well.
    EXPECT_EQ(get_catalog_setting_display_file(folder + "/Neu.XML"),
              folder + "/QLY_settings/Neu_display.ini");

    // Accepts a folder, the settings folder itself, which is not nested a second time, or a
    // catalog file whose folder has not been made.
    EXPECT_EQ(get_catalog_setting_folder(folder), folder + "/QLY_settings/");
    EXPECT_EQ(get_catalog_setting_folder(folder + "/QLY_settings"), folder + "/QLY_settings/");
    EXPECT_EQ(get_catalog_setting_folder(environment.root() + "/new/Cat.xml"),
              environment.root() + "/new/QLY_settings/");

    // A web address, another extension, a name with nothing before ".xml" and an empty path have
    // no side file and give an empty string.
    EXPECT_EQ(get_catalog_setting_path_file("https://example.org/Cat.xml"), "");
    EXPECT_EQ(get_catalog_setting_path_file(folder + "/notes.txt"), "");
    EXPECT_EQ(get_catalog_setting_path_file(folder + "/.xml"), "");
    EXPECT_EQ(get_catalog_setting_path_file(QString()), "");
}

TEST(CatalogSideFiles, LegacyNamesAreMigrated)
{
    TestEnvironment environment;
    const QString folder = environment.make_folder("catalogs");
    // In the old scheme the kind of file is a prefix, in the new one a suffix: affichage_Neu.ini
    // becomes Neu_display.ini and chemin_Neu.ini becomes Neu_path.ini. A .bak moves along with its
    // .ini.
    environment.write_file("catalogs/Sauvegarde_affichage/affichage_Neu.ini", "display");
    environment.write_file("catalogs/Sauvegarde_affichage/affichage_Neu.bak", "old display");
    environment.write_file("catalogs/Sauvegarde_affichage/chemin_Neu.ini", "paths");

    const QString display = get_catalog_setting_display_file(folder + "/Neu.xml");
    EXPECT_EQ(display, folder + "/QLY_settings/Neu_display.ini");
    // The request for the display file alone already empties and removes the old folder, so the
    // path file has been moved before anyone asks for it.
    EXPECT_FALSE(QFileInfo::exists(folder + "/Sauvegarde_affichage"));
    EXPECT_EQ(file_bytes(display), "display");
    EXPECT_EQ(file_bytes(folder + "/QLY_settings/Neu_display.bak"), "old display");
    EXPECT_EQ(file_bytes(get_catalog_setting_path_file(folder + "/Neu.xml")), "paths");
    QStringList names = QDir(folder + "/QLY_settings").entryList(QDir::Files);
    names.sort();
    // The whole list is compared so that a leftover or doubled file would show.
    EXPECT_EQ(names, (QStringList{"Neu_display.bak", "Neu_display.ini", "Neu_path.ini"}));
}

namespace {

// A host drive C: with a Std folder and a project; path files of a catalog in C:\catalogs.
class PathFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Maps the host's C: to the folder "c", so C:\Data\Std stands for c/Data/Std under the
        // environment's root. It comes first because the tests' host paths depend on it.
        environment.write_registry(json{{"drives", {{"C:", "c"}}}});
        // Kept without a trailing slash, unlike prj_folder and project, so the tests add one when
        // they compare it with a returned path.
        std_folder = environment.make_folder("c/Data/Std");
        prj_folder = environment.make_folder("c/Data/Prj") + "/";
        project = environment.make_folder("c/Projects/Haus.prj") + "/";
        environment.make_folder("c/catalogs");
        // This call creates the settings folder but not the file, so each test starts with a
        // missing path file.
        path_file = get_catalog_setting_path_file(environment.root() + "/c/catalogs/Maison.xml");
        ASSERT_FALSE(path_file.isEmpty());
        // A global that read() falls back on; 507 differs from the base value 83, so the results
        // show which of the two was used.
        attribut_default_obj.set_current(QStringLiteral("507"));
    }
    // Puts a fresh object in place of the global, so that 507 does not reach later tests.
    void TearDown() override { attribut_default_obj = AttributeDefault(); }

    // "2025" is the version to fall back on and the list holds the installed ones.
    CatalogPaths read() const
    {
        return read_catalog_paths_file(path_file, std_folder, prj_folder, "2025",
                                       {"2024", "2025", "2026"});
    }
    void write(const QByteArray &content)
    {
        QFile file(path_file);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    // A missing Backup folder gives an empty list as well, so empty means that nothing was backed
    // up.
    QStringList backups() const
    {
        return QDir(QFileInfo(path_file).path() + "/Backup").entryList(QDir::Files);
    }

    TestEnvironment environment;
    QString std_folder;
    QString prj_folder;
    QString project;
    QString path_file;
};

} // namespace

TEST_F(PathFiles, MissingFileIsWrittenWithTheDefaults)
{
    const CatalogPaths paths = read();
    EXPECT_EQ(paths.user_data_path, std_folder + "/");
    EXPECT_EQ(paths.tarvelo_version, "2025");
    EXPECT_EQ(paths.attribute_default, "507");
    // The returned folder is a local path with a trailing slash, while the file holds the host's
    // form without one, its backslashes doubled by JSON.
    EXPECT_EQ(file_bytes(path_file), "{\n  \"user_data_path\": \"C:\\\\Data\\\\Std\",\n"
                                     "  \"tarvelo_version\": \"2025\",\n"
                                     "  \"attribute_default\": \"507\"\n}");
    EXPECT_TRUE(backups().isEmpty());

    const CatalogPaths none =
        read_catalog_paths_file(QString(), std_folder, prj_folder, "2024", {});
    EXPECT_EQ(none.tarvelo_version, "2024");

    // Without a Std folder there is no folder to fall back on, and nothing to write.
    QFile::remove(path_file);
    // The file had to be removed first because the read at the start of this test created it.
    EXPECT_EQ(read_catalog_paths_file(path_file, QString(), prj_folder, "2025", {}).user_data_path,
              "");
    EXPECT_FALSE(QFileInfo::exists(path_file));
}

TEST_F(PathFiles, JsonFileIsReadAndLeftAsItIs)
{
    // The blanks around 570 are trimmed in the result only; the file keeps them, and its extra
    // key, byte for byte.
    const QByteArray content = R"({"user_data_path": "C:\\Projects\\Haus.prj",
        "tarvelo_version": "2026", "attribute_default": " 570 ", "note": "kept"})";
    write(content);
    CatalogPaths paths = read();
    EXPECT_EQ(paths.user_data_path, project);
    EXPECT_EQ(paths.tarvelo_version, "2026");
    EXPECT_EQ(paths.attribute_default, "570");
    EXPECT_EQ(file_bytes(path_file), content);

    // A version no longer installed, a folder that is gone and an odd code attribute.
    write(R"({"user_data_path": "C:\\Gone\\Old.prj", "tarvelo_version": "2023",
              "attribute_default": "12"})");
    // Each value falls back on its own: the folder to Std, the version to the given 2025, the
    // attribute to 83 and not to the current 507.
    paths = read();
    EXPECT_EQ(paths.user_data_path, std_folder + "/");
    EXPECT_EQ(paths.tarvelo_version, "2025");
    EXPECT_EQ(paths.attribute_default, "83");

    // No code attribute at all means the base one; the empty one means none.
    write(R"({"user_data_path": "", "tarvelo_version": "2024"})");
    EXPECT_EQ(read().attribute_default, "83");
    write(R"({"user_data_path": "", "tarvelo_version": "2024", "attribute_default": ""})");
    EXPECT_EQ(read().attribute_default, "");
    // None of these reads replaced the file, even where values had to fall back.
    EXPECT_TRUE(backups().isEmpty());
}

TEST_F(PathFiles, LegacyTwoLineFileIsRewrittenAsJson)
{
    // The old format holds the folder and the version, one per line, and no attribute. The current
    // default 507 fills the gap, whereas a JSON file without the attribute reads as 83.
    write("C:\\Projects\\Haus.prj\r\n2024\r\n");
    const QString old_name = environment.root() + "/old_path.ini";
    ASSERT_EQ(
        ::link(QFile::encodeName(path_file).constData(), QFile::encodeName(old_name).constData()),
        0);
    const CatalogPaths paths = read();
    EXPECT_EQ(paths.user_data_path, project);
    EXPECT_EQ(paths.tarvelo_version, "2024");
    EXPECT_EQ(paths.attribute_default, "507");
    EXPECT_EQ(file_bytes(path_file), "{\n  \"user_data_path\": \"C:\\\\Projects\\\\Haus.prj\",\n"
                                     "  \"tarvelo_version\": \"2024\",\n"
                                     "  \"attribute_default\": \"507\"\n}");
    // The old text is kept under the same file name in a Backup folder beside the file.
    EXPECT_EQ(backups(), QStringList{"Maison_path.ini"});
    EXPECT_EQ(file_bytes(QFileInfo(path_file).path() + "/Backup/Maison_path.ini"),
              "C:\\Projects\\Haus.prj\r\n2024\r\n");
    // The file was replaced whole, not rewritten in place: a hard link keeps the old text.
    EXPECT_EQ(file_bytes(old_name), "C:\\Projects\\Haus.prj\r\n2024\r\n");
}

TEST_F(PathFiles, DamagedFileIsReplacedByTheDefaults)
{
    // JSON that breaks off is not mistaken for the two-line format. The defaults replace it, but
    // the damaged text is backed up first.
    write("{\"user_data_path\": ");
    const CatalogPaths paths = read();
    EXPECT_EQ(paths.user_data_path, std_folder + "/");
    EXPECT_EQ(paths.tarvelo_version, "2025");
    EXPECT_EQ(json_parse(file_bytes(path_file))["tarvelo_version"], "2025");
    EXPECT_EQ(backups(), QStringList{"Maison_path.ini"});
}

TEST_F(PathFiles, StoredUserDataFolders)
{
    const QString standard = std_folder + "/";
    // The first line names the parent folder on the host, so the project Haus resolves to
    // C:\Projects\Haus.prj.
    environment.write_file("c/Data/Prj/Haus.prj", "C:\\Projects\nlink\nfile\n");
    const QString vxp = environment.write_file("c/elsewhere/Haus.vxp", "");
    // Haus.vxp leads to the project through the Haus.prj entry of the same base name; Lost.vxp has
    // no such entry and gives the Std folder. Other/Plain exists but is no project, so it gives
    // Std too. A trailing backslash does no harm.
    const struct
    {
        QString stored;
        QString expected;
    } cases[] = {
        {"", standard},
        {"C:\\Gone\\Haus.prj", standard},
        {"C:\\Data\\STD", standard},
        {environment.make_folder("c/Other/Plain"), standard},
        {"C:\\Projects\\Haus.prj\\", project},
        {vxp, project},
        {environment.write_file("c/elsewhere/Lost.vxp", ""), standard},
    };
    RecordedMessages recorded;
    for (const auto &entry : cases)
        EXPECT_EQ(check_user_datas_path(entry.stored, std_folder, prj_folder), entry.expected)
            << entry.stored.toStdString();
    // Falling back on the Std folder happens without a message.
    EXPECT_TRUE(recorded.isEmpty());
}

TEST_F(PathFiles, WriteRefusesMissingPieces)
{
    EXPECT_FALSE(write_catalog_paths_file(QString(), "C:\\Data\\Std", "2025", "83"));
    EXPECT_FALSE(write_catalog_paths_file(path_file, QString(), "2025", "83"));
    // A refused call leaves nothing behind, not even an empty file.
    EXPECT_FALSE(QFileInfo::exists(path_file));
    // The local project path is stored in the host's form without its trailing slash, and the
    // unknown attribute 999 is replaced by 83 instead of making the call fail.
    EXPECT_TRUE(write_catalog_paths_file(path_file, project, "2026", "999"));
    const json written = json_parse(file_bytes(path_file));
    EXPECT_EQ(written["user_data_path"], "C:\\Projects\\Haus.prj");
    EXPECT_EQ(written["attribute_default"], "83");
}
