#include "document/catalogfilecheck.h"

#include "support/testenvironment.h"

#include <gtest/gtest.h>

namespace {

// A catalog of `folders` folders: past the parser's first chunk when there are many.
QByteArray catalog_bytes(int folders, const QByteArray &end = "</TarveloCatalog>\n")
{
    QByteArray bytes = "<?xml version='1.0' encoding='UTF-8'?>\n"
                       "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n";
    for (int folder = 0; folder < folders; ++folder)
        bytes += "  <Node name=\"Dossier " + QByteArray::number(folder) + "\" comment=\"Murs\"/>\n";
    return bytes + end;
}

} // namespace

TEST(CatalogFileCheck, OnlyWellFormedCatalogsFromStartToEndPass)
{
    struct Case
    {
        const char *name;
        QByteArray content;
        const char *error; // empty: accepted; "*": any error text
    };
    const Case cases[] = {
        {"small.xml", catalog_bytes(1), ""},
        {"big.xml", catalog_bytes(20000), ""},
        {"bom.xml", "\xEF\xBB\xBF" + catalog_bytes(2), ""},
        {"cut.xml", catalog_bytes(20000, "  <Node name=\"x\""), "*"},
        {"mismatch.xml", catalog_bytes(20000, "</Catalog>\n"), "*"},
        {"other.xml", "<?xml version='1.0'?>\n<Quillorie><Node name=\"a\"/></Quillorie>\n",
         "not a catalog"},
        {"other_broken.xml", "<Quillorie><Node name=\"a\">", "not a catalog"},
        {"empty.xml", "", "*"},
        {"text.xml", "Tarvelo catalog", "*"},
    };
    TestEnvironment environment;
    for (const Case &test : cases) {
        const QString path = environment.write_file(QString::fromLatin1(test.name), test.content);
        const QString error = catalog_file_error(path);
        if (qstrcmp(test.error, "*") == 0)
            EXPECT_FALSE(error.isEmpty()) << test.name;
        else
            EXPECT_EQ(error.toStdString(), test.error) << test.name;
    }
    EXPECT_EQ(catalog_file_error(environment.root() + "/missing.xml").toStdString(),
              "file not found");
    EXPECT_EQ(catalog_file_error(environment.root()).toStdString(), "file not found");
    EXPECT_EQ(catalog_file_error(QString()).toStdString(), "file not found");
}

TEST(CatalogFileCheck, ParserMessageNamesTheLine)
{
    TestEnvironment environment;
    const QString path = environment.write_file(
        "broken.xml", catalog_bytes(3, "  <Node name=\"a\"></Group>\n</TarveloCatalog>\n"));
    const QString error = catalog_file_error(path);
    EXPECT_TRUE(error.endsWith("(line 6)")) << error.toStdString();
}
