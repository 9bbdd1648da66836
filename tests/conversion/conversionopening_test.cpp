#include "fixturefiles.h"

#include "../document/documenttest.h"
#include "../document/samplehost.h"

#include "conversion/databasereaders.h"

#include "document/catalogfilecheck.h"
#include "document/converttemplate.h"

#include "foundation/attributetables.h"
#include "foundation/itemroles.h"
#include "host/attributedatas.h"
#include "support/languageguard.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"

#include <QDir>
#include <QStandardItemModel>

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

namespace {

// Definitions of the host's versions, which a conversion loads: 202 a text, 208 a date, 209 a
// fixed list.
void define_attributes(HostBuilder &host)
{
    const QByteArray definitions =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<AttributeDefinitionCollection>\n"
        "<AttributeDefinition><Ifnr>202</Ifnr><Uid>u202</Uid><Text>Unité</Text><Datatype>C</"
        "Datatype>"
        "<Group>6</Group><TextBox/></AttributeDefinition>\n"
        "<AttributeDefinition><Ifnr>208</Ifnr><Uid>u208</Uid><Text>Date de révision</Text>"
        "<Datatype>D</Datatype><Group>4</Group><TextBox/></AttributeDefinition>\n"
        "<AttributeDefinition><Ifnr>209</Ifnr><Uid>u209</Uid><Text>Corps "
        "d'état</Text><Datatype>I</Datatype>"
        "<Group>6</Group><Enumeration><Item><Key>0</Key><Value>Gros œuvre</Value></Item>"
        "<Item><Key>1</Key><Value>Charpente</Value></Item></Enumeration>"
        "</AttributeDefinition>\n</AttributeDefinitionCollection>\n";
    for (const QString version : {"2025", "2026"})
        host.write_file("ProgramData/Veldramont/Tarvelo/" + version +
                            "/Etc/Xml/AttributeDefinitionCollection_Tarvelo_fr.xml",
                        definitions);
}

// The element row of that name below `parent`, at any depth.
const QStandardItem *element_named(const QStandardItem *parent, const QString &name)
{
    for (int row = 0; parent != nullptr && row < parent->rowCount(); ++row) {
        const QStandardItem *child = parent->child(row);
        if (!CatalogItem::is_element(child))
            continue;
        if (child->text() == name)
            return child;
        if (const QStandardItem *below = element_named(child, name))
            return below;
    }
    return nullptr;
}

QString attribute_of(const QStandardItem *element, const QString &number, int column)
{
    for (int row = 0; element != nullptr && row < element->rowCount(); ++row) {
        const QStandardItem *number_cell = element->child(row, col_cat_number);
        if (number_cell != nullptr && number_cell->text() == number &&
            CatalogItem::is_kind(element->child(row, col_cat_value), ItemKind::attribute))
            return element->child(row, column)->text();
    }
    return QStringLiteral("<none>");
}

// The details of the questions whose message holds `words`.
QStringList told(const QList<Question> &questions, const QString &words)
{
    QStringList details;
    for (const Question &question : questions) {
        if (question.message.contains(words))
            details.append(question.details);
    }
    return details;
}

// A database's fields through the conversion, its save and the next open: a fixed list's field
// that starts with "0" and is no number is written as it stands, one holding a control character
// is cleaned (the list's hidden index included) and shows its entry, and dates follow the rule
// of a library add: a day takes the catalog's order, a date that names no day is left out and
// told. The new catalog is written and read back as the conversion showed it.
TEST_F(ConversionOpeningTest, WhatADatabaseBringsIsCleanedSavedAndReadBack)
{
    const LanguageGuard language{"FR"};
    define_attributes(host);
    const QString zorv = environment.root() + "/bases/zorv/vw1.dbf";
    QDir().mkpath(environment.root() + "/bases/zorv");
    ASSERT_TRUE(
        write_zorv(zorv, {{"X", "R", "", "0", "", "Racine"},
                          {"E", "F", "", "1", "Murs", "Murs"},
                          {"P", "P1", "F", "1", "Brique", "Brique", "31/02/2026", "m2", "0v"},
                          {"P", "P2", "F", "2", "Bloc", "Bloc", "2026-02-15", "m2", "1\x01"},
                          {"P", "P3", "F", "3", "Dalle", "Dalle", "15/02/2026", "m2", "0"}}));
    const QString path = environment.root() + "/New/ZORV.xml";
    document->catalog_load_start(path, "ZORV", zorv);
    QStringList asked;
    for (const Question &question : qAsConst(questions))
        asked.append(question.message);
    ASSERT_NE(document->catalog_model(), nullptr) << asked.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(document->files().catalog_path, path) << asked.join(QLatin1Char('\n')).toStdString();
    ASSERT_NE(datas->attributes_dict.value("209"), nullptr);
    ASSERT_EQ(datas->attributes_dict.value("209")->option, code_attr_combo_int);
    ASSERT_EQ(datas->attributes_dict.value("208")->option, code_attr_date);
    EXPECT_EQ(told(questions, "ne peut pas contenir").size(), 1);
    const QStringList dates = told(questions, "aucun jour du calendrier");
    EXPECT_EQ(dates.size(), 1);
    EXPECT_TRUE(dates.join(QLatin1Char('\n')).contains("208 = 31/02/2026"))
        << dates.join(QLatin1Char('\n')).toStdString();

    const struct
    {
        const char *name;
        QString number;
        QString shown;
        QString index; // empty: not a fixed list
    } expected[] = {
        {"Brique", "209", QString::fromUtf8("Index non valide\xc2\xa0!"), "0v"},
        {"Bloc", "209", "Charpente", "1"},
        {"Dalle", "209", "Gros œuvre", "0"},
        {"Brique", "208", "", ""},
        {"Bloc", "208", "15/02/2026", ""},
        {"Dalle", "208", "15/02/2026", ""},
    };
    const ReadResult next_open = read_catalog(datas.get(), path, "ZORV");
    ASSERT_NE(next_open.model, nullptr);
    for (const QStandardItem *tree :
         {document->catalog_model()->invisibleRootItem(), next_open.model->invisibleRootItem()}) {
        for (const auto &test : expected) {
            SCOPED_TRACE(std::string(test.name) + " " + test.number.toStdString());
            const QStandardItem *element = element_named(tree, test.name);
            ASSERT_NE(element, nullptr);
            EXPECT_EQ(attribute_of(element, test.number, col_cat_value), test.shown);
            if (!test.index.isEmpty()) {
                EXPECT_EQ(attribute_of(element, test.number, col_cat_index), test.index);
            }
        }
    }
}

} // namespace
