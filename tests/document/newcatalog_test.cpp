/*
 * Creates new catalogs through the document's files() and checks everything written: the catalog,
 * its path and display files in QLY_settings, and the copy kept in Backup. The path file and the
 * catalog are required, so if either cannot be written the call returns false and no new catalog
 * appears. The display file is optional, and its failure is only reported. The fixture collects
 * the messages for the user in questions, which shows whether a problem was told and how often.
 */
#include "documenttest.h"

#include "foundation/jsontools.h"
#include "support/filesizelimit.h"
#include "support/languageguard.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// "------------------- Dernier enregistrement : 13-12-2026 - 18:05:09 ------------------- "
const QString marker_pattern = QStringLiteral(
    "------------------- Dernier enregistrement : \\d\\d-\\d\\d-\\d{4} - \\d\\d:\\d\\d:\\d\\d "
    "------------------- ");

} // namespace

TEST_F(DocumentTest, NewCatalogAndItsSideFiles)
{
    LanguageGuard language("FR");
    const QString std_folder = host.data_root("2025") + "Std";
    const QString catalog = environment.root() + "/Cat/Neuf.xml";
    environment.make_folder("Cat");
    ASSERT_TRUE(document->files().catalog_create_new(catalog, std_folder, "2025", "570"));

    // The path file is read as JSON despite its .ini name.
    const auto paths = json_parse(read(environment.root() + "/Cat/QLY_settings/Neuf_path.ini"));
    EXPECT_EQ(json_text(paths["user_data_path"]),
              "C:\\ProgramData\\Veldramont\\Tarvelo\\2025\\Data\\Std");
    EXPECT_EQ(json_text(paths["tarvelo_version"]), "2025");
    EXPECT_EQ(json_text(paths["attribute_default"]), "570");

    // Matched as a pattern because the first node carries the date and time of saving, which
    // change with each run. The anchors at both ends still allow nothing before or after the
    // expected text.
    const QRegularExpression catalog_text(
        "^<\\?xml version='1.0' encoding='UTF-8'\\?>\n"
        "<TarveloCatalog xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" Region=\"FR\" "
        "version=\"1.0\" xsi:noNamespaceSchemaLocation=\"../Xsd/TarveloCatalog.xsd\">\n"
        "  <Node name=\"" +
        marker_pattern +
        "\"/>\n"
        "  <Node name=\"Nouveau dossier\"/>\n"
        "</TarveloCatalog>\n$");
    const QByteArray bytes = read(catalog);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF<?xml"));
    // The catalog starts with the three bytes of the UTF-8 byte order mark, which are dropped
    // because the pattern begins at "<?xml". The display file has no such mark and is matched
    // whole.
    const QString written = QString::fromUtf8(bytes.mid(3));
    EXPECT_TRUE(catalog_text.match(written).hasMatch()) << written.toStdString();

    const QRegularExpression display_text("^<\\?xml version='1.0' encoding='UTF-8'\\?>\n"
                                          "<Quillorie>\n"
                                          "  <Node name=\"" +
                                          marker_pattern +
                                          "\"/>\n"
                                          "  <Node name=\"Nouveau dossier\"/>\n"
                                          "</Quillorie>\n$");
    const QByteArray display_bytes =
        read(environment.root() + "/Cat/QLY_settings/Neuf_display.ini");
    EXPECT_TRUE(display_bytes.startsWith("<?xml"));
    const QString display = QString::fromUtf8(display_bytes);
    EXPECT_TRUE(display_text.match(display).hasMatch()) << display.toStdString();
    EXPECT_TRUE(questions.isEmpty());

    // The document itself is not switched to the new catalog.
    EXPECT_EQ(document->files().catalog_path, "");

    // A catalog already under that name keeps a copy.
    ASSERT_TRUE(document->files().catalog_create_new(catalog, std_folder, "2025", "83"));
    EXPECT_EQ(QDir(environment.root() + "/Cat/Backup").entryList(QDir::Files),
              QStringList{"Neuf.xml"});
}

TEST_F(DocumentTest, NewCatalogRefusals)
{
    const QString std_folder = host.data_root("2025") + "Std";
    // No path file can be written: nothing else is.
    const QString catalog = environment.root() + "/Cat/Neuf.xml";
    environment.make_folder("Cat");
    EXPECT_FALSE(document->files().catalog_create_new(catalog, QString(), "2025", "83"));
    EXPECT_FALSE(QFileInfo::exists(catalog));
    // Without a folder this call is refused as well, and neither refusal shows a message.
    EXPECT_FALSE(document->files().catalog_create_new_action("1.0", QString()));
    EXPECT_TRUE(questions.isEmpty());

    // A display file that cannot be written does not stop the creation; it is told, once.
    const QString display = environment.make_folder("Cat/QLY_settings/Neuf_display.ini");
    EXPECT_TRUE(document->files().catalog_create_new(catalog, std_folder, "2025", "83"));
    EXPECT_TRUE(QFileInfo(catalog).isFile());
    ASSERT_EQ(questions.size(), 1);
    // Only the start of the message is compared; the reason that follows the colon is left open.
    EXPECT_TRUE(
        questions.at(0).message.startsWith("Le fichier " + display + " n'a pas pu être écrit : "))
        << questions.at(0).message.toStdString();
}

TEST_F(DocumentTest, NewCatalogThatCannotBeWrittenIsReported)
{
    const QString catalog = environment.root() + "/Cat/Neuf.xml";
    environment.make_folder("Cat");
    // Room for the path file, not for the catalog.
    bool created = true;
    {
        // The limit has a block of its own, so that it no longer applies when the results are
        // checked.
        FileSizeLimit limit(200);
        created = document->files().catalog_create_new(catalog, host.data_root("2025") + "Std",
                                                       "2025", "83");
    }

    EXPECT_FALSE(created);
    // Nothing may stay under the catalog's name, not even the part that fitted within the limit.
    EXPECT_FALSE(QFileInfo::exists(catalog));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.at(0).message,
              "Le fichier " + catalog + " n'a pas pu être écrit : Le fichier est trop grand.");
}

// A catalog the user made read-only is not replaced, and its path file keeps what it held: the
// two go in place together or not at all.
TEST_F(DocumentTest, NewCatalogOverAReadOnlyOneLeavesItsPathFile)
{
    LanguageGuard language("FR");
    const QString std_folder = host.data_root("2025") + "Std";
    const QString catalog = environment.root() + "/Cat/Neuf.xml";
    environment.make_folder("Cat");
    ASSERT_TRUE(document->files().catalog_create_new(catalog, std_folder, "2025", "570"));
    const QString path_file = environment.root() + "/Cat/QLY_settings/Neuf_path.ini";
    const QByteArray catalog_before = read(catalog);
    // The second call passes 83 where the first passed 570, so a path file written in spite of the
    // refusal would differ from these bytes.
    const QByteArray path_file_before = read(path_file);
    // Takes away the write permission of the owner, which is how the catalog is made read-only.
    ASSERT_TRUE(QFile::setPermissions(catalog, QFile::ReadOwner | QFile::ReadGroup));

    EXPECT_FALSE(document->files().catalog_create_new(catalog, std_folder, "2025", "83"));
    QFile::setPermissions(catalog, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(read(catalog), catalog_before);
    EXPECT_EQ(read(path_file), path_file_before);
    // The refusal is told once, not once for each of the two files.
    EXPECT_EQ(questions.size(), 1);
}
