/*
 * Exports catalog trees to XML with ExportCatalog and checks what lands on disk: the tree a second
 * read gives, the exact bytes, the backup of a replaced file, and the message when writing fails.
 * Trees come either from a source file read through ConvertExtern or from rows built by hand with
 * the host's Creation object. Both ways, like the exporter, work on the same host data, which the
 * fixture holds for the length of a test.
 */
#include "readerrun.h"

#include "conversion/convertextern.h"
#include "conversion/exportcatalog.h"

#include "host/creation.h"

#include "support/recordedmessages.h"

#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Opened without text translation, so CR LF and the byte order mark stay visible to comparisons. A
// file that cannot be opened gives the same empty array as an empty one.
QByteArray file_content(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ExportCatalogTest : public ::testing::Test
{
protected:
    // The reader is given "Bible" even where the file's root element is Capmi; the round trip
    // expects no errors from that.
    ReadResult read(const QString &path)
    {
        ConvertExtern reader(host.datas.get(), path, "Bible");
        return run_reader(reader);
    }
    Creation &creation() { return *host.datas->creation_line; }
    // Appends an element row, then its attribute rows ("number=value").
    QStandardItem *add(QStandardItem *parent, const CatalogRow &row,
                       const QStringList &attributes = {})
    {
        // Each text is cut at its first '=': "202=m²" gives number 202 and value "m²", "336=" an
        // empty value. attribute_line takes the value before the number.
        for (const QString &attribute : attributes) {
            const int equal = attribute.indexOf('=');
            CatalogItem::from(row.first())
                ->appendRow(
                    creation().attribute_line(attribute.mid(equal + 1), attribute.left(equal)));
        }
        // Without a CatalogItem for the parent, the row goes in through the parent's model, so
        // that parent must already belong to one. Trees are therefore built from the top down.
        if (CatalogItem *item = CatalogItem::from(parent))
            item->appendRow(row);
        else
            static_cast<CatalogModel *>(parent->model())->appendRow(row);
        return row.first();
    }

    SampleHost host;
};

} // namespace

// Trees are compared, not bytes, so the layout is free to differ from the source. A value lost by
// the first read would be missing on both sides and go unnoticed here.
TEST_F(ExportCatalogTest, WrittenLibraryReadsBackIntoTheSameTree)
{
    // Covers escaped characters, a formula, zero values, a component without description or
    // attributes, and an empty folder.
    const QString source = host.environment.write_file(
        "lib/source.xml",
        "<?xml version='1.0'?>\n<Capmi>"
        "<Folder name=\"Murs\" description=\"Murs &amp; cloisons\"><Folder name=\"Béton\">"
        "<Component name=\"C1\" description=\"Bloc &quot;20&quot;\" unit=\"m²\">"
        "<Attribute id=\"110\" value=\"95\"/><Attribute id=\"267\" value=\"@229@*2\"/>"
        "<Attribute id=\"349\" value=\"0\"/><Attribute id=\"141\" value=\"0\"/>"
        "<Attribute id=\"118\" value=\"0\"/><Attribute id=\"2001\" value=\"1\"/>"
        "<Attribute id=\"2000\" value=\"texte\"/><Attribute id=\"300\" value=\"a\"/>"
        "</Component><Component name=\"C2\" unit=\"m\"/></Folder></Folder>"
        "<Folder name=\"Vide\"/></Capmi>\n");
    const ReadResult first = read(source);
    ASSERT_TRUE(first.errors.isEmpty()) << first.errors.join('|').toStdString();

    const QString target = host.environment.root() + "/lib/export.xml";
    ExportCatalog writer(first.model.get(), host.datas.get(), target, "Capmi");
    ASSERT_TRUE(writer.result());
    const ReadResult second = read(target);
    EXPECT_TRUE(second.errors.isEmpty()) << second.errors.join('|').toStdString();
    EXPECT_EQ(tree_lines(second.model->root()), tree_lines(first.model->root()));
}

TEST_F(ExportCatalogTest, FileLayoutAndAttributeRules)
{
    CatalogModel model;
    // The line break must come out as &#10;, since an XML parser turns a raw one inside an
    // attribute into a blank.
    QStandardItem *folder = add(model.root(), creation().folder_line("Murs", "Murs\nporteurs"));
    // The material gets no element: its components appear directly under the folder, and its own
    // attribute 300 is left out.
    QStandardItem *material = add(folder, creation().material_line("M1", "Ouvrage"), {"300=m"});
    // Attribute 202 becomes the unit of the component. 349 and 347 are written as they are, 2004
    // is written as 1 in place of its formula, and 346, 345, 12345 and the empty 336 are absent.
    add(material, creation().component_line("C1", "Bloc"),
        {"202=m²", "349=3", "346=5", "345=2", "347=4", "336=", "12345=x", "2004=@220@"});
    add(material, creation().component_line("C2"));
    // A link leaves no trace in the file.
    add(material, creation().link_line("M9"));

    const QString target = host.environment.root() + "/export.xml";
    ExportCatalog writer(&model, host.datas.get(), target, "Progemi");
    ASSERT_TRUE(writer.result());
    EXPECT_EQ(file_content(target),
              "\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8' standalone='no'?>\r\n"
              "<Progemi>\r\n"
              "  <Folder name=\"Murs\" description=\"Murs&#10;porteurs\">\r\n"
              "    <Component name=\"C1\" description=\"Bloc\" unit=\"m²\">\r\n"
              "      <Attribute id=\"349\" value=\"3\"/>\r\n"
              "      <Attribute id=\"347\" value=\"4\"/>\r\n"
              "      <Attribute id=\"2004\" value=\"1\"/>\r\n"
              "    </Component>\r\n"
              "    <Component name=\"C2\" description=\"\" unit=\"\"/>\r\n"
              "  </Folder>\r\n"
              "</Progemi>\r\n");
}

TEST_F(ExportCatalogTest, ExistingFileIsBackedUp)
{
    const QString target = host.environment.write_file("out/lib.xml", "old");
    CatalogModel model;
    add(model.root(), creation().folder_line("A"));
    ExportCatalog writer(&model, host.datas.get(), target, "Extern");
    ASSERT_TRUE(writer.result());
    // The old content moves to a Backup folder beside the target, under the same file name; the
    // test does not create that folder.
    EXPECT_EQ(file_content(host.environment.root() + "/out/Backup/lib.xml"), "old");
    EXPECT_TRUE(file_content(target).contains("<Folder name=\"A\""));
}

TEST_F(ExportCatalogTest, FailureIsToldAndLeavesNoFile)
{
    CatalogModel model;
    add(model.root(), creation().folder_line("A"));
    // A file that cannot be written is named in the message with the reason.
    const struct
    {
        QString path;
        // Written as the root element, so it must be a valid XML name: neither a leading digit nor
        // an empty text will do.
        QString brand;
        QString message;
    } cases[] = {
        {host.environment.root() + "/missing/folder/lib.xml", "Extern",
         "Le fichier " + host.environment.root() +
             "/missing/folder/lib.xml n'a pas pu "
             "être écrit : Le fichier ou le dossier n'existe pas."},
        {host.environment.root() + "/bad.xml", "1 not a name", "Une erreur est survenue. : "},
        {host.environment.root() + "/empty.xml", "", "Une erreur est survenue. : "}};
    for (const auto &test : cases) {
        // Made anew for each case and before the writer, so the count of one covers this export
        // alone.
        RecordedMessages messages;
        ExportCatalog writer(&model, host.datas.get(), test.path, test.brand);
        EXPECT_FALSE(writer.result());
        ASSERT_EQ(messages.size(), 1);
        // Only the start is compared, as the last two cases leave the reason after the colon open.
        EXPECT_TRUE(messages.at(0).message.startsWith(test.message))
            << messages.at(0).message.toStdString();
        // Matters most for the two bad names, whose folder exists and could have kept a
        // half-written file.
        EXPECT_FALSE(QFile::exists(test.path));
    }
}
