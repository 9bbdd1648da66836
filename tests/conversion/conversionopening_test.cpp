#include "fixturefiles.h"

#include "../document/documenttest.h"

#include "conversion/databasereaders.h"

#include "document/catalogfilecheck.h"
#include "document/converttemplate.h"

#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"

namespace {

// The catalog document converts databases with the readers of the kind table, as the main
// window hands them in.
class ConversionOpeningTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        for (const QString &loader : conversion_loaders()) {
            document->database_reader_set(
                loader, [loader](TarveloDatas *tarvelo, const QString &path, const QString &title) {
                    return make_conversion_reader(loader, tarvelo, path, title);
                });
        }
    }
};

TEST_F(ConversionOpeningTest, EachConvertibleKindBecomesANewCatalog)
{
    const QString zorv = environment.root() + "/bases/zorv/vw1.dbf";
    QDir().mkpath(environment.root() + "/bases/zorv");
    ASSERT_TRUE(write_zorv(zorv, {{"X", "R", "", "0", "", "Racine"},
                                  {"E", "F", "", "1", "Murs", "Murs"},
                                  {"P", "P1", "F", "1", "Brique", "Brique", "", "m2"}}));
    const QString velkor =
        environment.write_file("bases/velkor/chapters.KAT", "h\r\nh\r\nh\r\n01 Chapitre\r\n");
    environment.write_file("bases/velkor/01.KAT", "h\r\nh\r\nh\r\n011 Murs\r\n");
    environment.write_file("bases/velkor/011.KAT", "h\r\nh\r\nh\r\nM1 m2 Mur\r\n");
    const QString pendrix = environment.write_file(
        "bases/pendrix.xml",
        "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
        "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet><Table>"
        "<Row ss:StyleID=\"PENDRIX_STYLE_H2\"><Cell><Data>01</Data></Cell>"
        "<Cell><Data>Element</Data></Cell><Cell><Data>Rohbau</Data></Cell></Row>"
        "<Row ss:StyleID=\"PENDRIX_STYLE_H3\"><Cell><Data>E1</Data></Cell>"
        "<Cell><Data>Element</Data></Cell><Cell><Data>Wand</Data></Cell></Row>"
        "<Row ss:StyleID=\"PENDRIX_STYLE_Default\"><Cell><Data>P1</Data></Cell>"
        "<Cell><Data>Position</Data></Cell><Cell><Data>Stein</Data></Cell></Row>"
        "</Table></Worksheet></Workbook>");
    const struct
    {
        QString loader;
        QString database;
        QString material;
    } cases[] = {{"ZORV", zorv, "<Group name=\"Murs\">"},
                 {"VELKOR", velkor, "<Group name=\"M1\">"},
                 {"PENDRIX", pendrix, "<Group name=\"E1\">"}};
    for (const auto &test : cases) {
        SCOPED_TRACE(test.loader.toStdString());
        const QString path = environment.root() + "/New/" + test.loader + ".xml";
        document->catalog_load_start(path, test.loader, test.database);
        ASSERT_NE(document->catalog_model(), nullptr);
        EXPECT_EQ(document->catalog_model()->rowCount(), 1);
        ASSERT_TRUE(document->files().catalog_save_action());
        EXPECT_TRUE(read(path).contains(test.material.toUtf8())) << read(path).toStdString();
    }
    EXPECT_TRUE(questions.isEmpty());
}

} // namespace

namespace {

// A database text holding what XML cannot hold (a line break of a spreadsheet cell comes as a
// vertical tab) made a new catalog that could not be opened again: the conversion makes it
// storable and says so once.
TEST_F(ConversionOpeningTest, ControlCharactersOfADatabaseBecomeWhatXmlHolds)
{
    const QString velkor =
        environment.write_file("bases/velkor/chapters.KAT", "h\r\nh\r\nh\r\n01 Chapitre\r\n");
    environment.write_file("bases/velkor/01.KAT", "h\r\nh\r\nh\r\n011 Murs\r\n");
    environment.write_file("bases/velkor/011.KAT",
                           "h\r\nh\r\nh\r\nM1 m2 Mur\vporteur\x0c banch\xc3\xa9\r\n");
    const QString path = environment.root() + "/New/VELKOR.xml";
    document->catalog_load_start(path, "VELKOR", velkor);
    ASSERT_NE(document->catalog_model(), nullptr);
    QStringList told;
    for (const Question &question : qAsConst(questions)) {
        if (question.message.contains("ne peut pas contenir"))
            told.append(question.details);
    }
    ASSERT_EQ(told.size(), 1) << questions.size();
    EXPECT_TRUE(told.first().contains("Mur\nporteur banché")) << told.first().toStdString();
    const QStandardItem *chapter = document->catalog_model()->item(0);
    ASSERT_TRUE(chapter && chapter->rowCount() > 0);
    const QStandardItem *walls = chapter->child(chapter->rowCount() - 1);
    ASSERT_TRUE(walls && walls->rowCount() > 0);
    EXPECT_EQ(CatalogItem::from(walls->child(walls->rowCount() - 1))
                  ->get_attribute_value_by_number("207")
                  .toStdString(),
              "Mur\nporteur banch\xc3\xa9");
    EXPECT_FALSE(read(path).contains('\v'));
    EXPECT_FALSE(catalog_file_verdict(path).kind.isEmpty());
}

// A work whose code is made only of what XML cannot hold has no code once stored: the new
// catalog would be saved with it and open without it. The conversion leaves it out and says
// so; the works beside it come.
TEST_F(ConversionOpeningTest, AWorkWithoutACodeIsLeftOutAndTold)
{
    const QString velkor =
        environment.write_file("bases/velkor/chapters.KAT", "h\r\nh\r\nh\r\n01 Chapitre\r\n");
    environment.write_file("bases/velkor/01.KAT", "h\r\nh\r\nh\r\n011 Murs\r\n");
    environment.write_file("bases/velkor/011.KAT",
                           "h\r\nh\r\nh\r\nM1 m2 Mur porteur\r\n\x01\x02 m2 Mur sans code\r\n");
    const QString path = environment.root() + "/New/VELKOR.xml";
    document->catalog_load_start(path, "VELKOR", velkor);
    ASSERT_NE(document->catalog_model(), nullptr);
    QStringList told;
    for (const Question &question : qAsConst(questions)) {
        if (question.message.contains("sans code"))
            told.append(question.details);
    }
    ASSERT_EQ(told.size(), 1) << questions.size();
    EXPECT_TRUE(told.first().contains("Mur sans code")) << told.first().toStdString();
    QStringList works;
    const QStandardItem *chapter = document->catalog_model()->item(0);
    ASSERT_TRUE(chapter && chapter->rowCount() > 0);
    const QStandardItem *walls = chapter->child(chapter->rowCount() - 1);
    for (int row = 0; walls && row < walls->rowCount(); ++row) {
        if (CatalogItem::is_kind(walls->child(row), ItemKind::material))
            works.append(walls->child(row)->text());
    }
    EXPECT_EQ(works, QStringList({"M1"}));
    EXPECT_FALSE(read(path).contains("Mur sans code"));
}

} // namespace
