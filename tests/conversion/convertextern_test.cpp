/*
 * Checks how ConvertExtern turns an XML library into a catalog tree, and what it reports when
 * parts of the XML cannot be kept. A test writes its XML through the fixture, runs the reader on
 * that path, then compares the tree flattened by tree_lines, the error lines and at times the
 * emitted signals. Attribute handling is table-driven: each AttributeCase becomes one component in
 * one folder, and its rows are compared in order. The remaining tests cover the kinds a parent
 * accepts, the older dialect, legacy formula names, message languages, unreadable files, entity
 * declarations and nesting depth.
 */
#include "readerrun.h"

#include "conversion/convertextern.h"
#include "conversion/readermessages.h"

#include "foundation/readlimits.h"
#include "foundation/translationfiles.h"

#include "tree/catalogmodel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// The root name goes into both the opening and the closing tag, so it has to be a bare element
// name without attributes. The body is inserted as it stands, so callers escape their own XML.
QByteArray library(const QByteArray &body, const QByteArray &root = "Synermi")
{
    return "<?xml version='1.0' encoding='UTF-8'?>\n<" + root + ">\n" + body + "</" + root + ">\n";
}

// A component holding the given Attribute elements, in a folder.
QByteArray component(const QByteArray &attributes, const QByteArray &unit = "")
{
    // The enclosing folder has an empty description but still gives two lines in the tree, its own
    // and its 207 row. RowsOfOneComponent counts on exactly these two.
    return "<Folder name=\"F\"><Component name=\"C\" description=\"\" unit=\"" + unit + "\">" +
           attributes + "</Component></Folder>";
}

// GoogleTest builds a new fixture for each test, so a change to the host, such as another version
// in host.datas, lasts until the end of that test and does not reach the next.
class ConvertExternTest : public ::testing::Test
{
protected:
    // Calls that keep the default name share one path, so a test that needs several files at the
    // same time has to name them.
    QString write(const QByteArray &content, const QString &name = "lib.xml")
    {
        return host.environment.write_file("lib/" + name, content);
    }
    // A new reader is built on each call, so a second read in the same test sees what was changed
    // in host.datas in between. The title given here is the one expected back in result.title.
    ReadResult read(const QString &path)
    {
        ConvertExtern reader(host.datas.get(), path, "Bible");
        return run_reader(reader);
    }
    ReadResult read_content(const QByteArray &content) { return read(write(content)); }

    SampleHost host;
};

} // namespace

// The tags are written as folder and MATERIAL on purpose: both are read despite their case. The
// rows do not follow the input: 110 is given after 2000 but comes out before it.
TEST_F(ConvertExternTest, CurrentDialectBuildsFoldersMaterialsAndComponents)
{
    const ReadResult result = read_content(
        library("<folder name=\"Murs\" description=\"Murs&#10;porteurs\">"
                "<MATERIAL name=\"M1\" description=\"Mur&#10;béton\" unit=\"m²\">"
                "<Attribute id=\"83\" value=\"ignored\"/><Attribute id=\"207\" value=\"ignored\"/>"
                "<Attribute id=\"2000\" value=\"texte\"/><Attribute id=\"110\" value=\"95\"/>"
                "<Component name=\"C1\" unit=\"m\"><Attribute id=\"267\" value=\"\"/></Component>"
                "</MATERIAL></folder>"));
    // With no errors to tell, errors_signal is not emitted; UnreadableFilesEndWithAnEmptyModel
    // shows the pair of signals.
    EXPECT_EQ(result.emitted, QStringList{"loading_completed"});
    EXPECT_EQ(result.title, "Bible");
    // The line break in a description is dropped for the folder but kept for the material.
    // Attributes 83 and 207 given in the XML leave no trace: the 207 row holds the description.
    // The empty 267 is filled according to the unit, @220@ for m here.
    EXPECT_EQ(tree_lines(result.model->root()),
              (QStringList{"Folder Murs [Mursporteurs]", "  @207 Mursporteurs",
                           "  Material M1 [Mur\nbéton]", "    @207 Mur\nbéton", "    @110 95",
                           "    @202 m² [1]", "    @2000 texte", "    Component C1", "      @207 ",
                           "      @202 m [2]", "      @267 @220@"}));
    // The name registries stay empty.
    EXPECT_TRUE(result.materials.isEmpty());
}

// Material M comes first, so folder A takes materials and folder B is refused. C disappears with B
// without a message of its own, hence a single error.
TEST_F(ConvertExternTest, OneKindPerParent)
{
    const ReadResult result =
        read_content(library("<Folder name=\"A\"><Material name=\"M\"/><Folder name=\"B\"><Folder "
                             "name=\"C\"/></Folder></Folder>"));
    EXPECT_EQ(tree_lines(result.model->root(), false), (QStringList{"Folder A", "  Material M"}));
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_TRUE(result.errors.first().startsWith("Type d'élément impossible ici : Folder dans"))
        << result.errors.first().toStdString();
}

TEST_F(ConvertExternTest, FirstKindCountsEvenWhenDropped)
{
    // The nameless material fixes the kind of the folder: the component is refused.
    const ReadResult result =
        read_content(library("<Folder name=\"A\"><Material/><Component name=\"C\"/></Folder>"));
    EXPECT_EQ(tree_lines(result.model->root(), false), QStringList{"Folder A"});
    // One line is for the nameless material, the other for the component refused after it.
    EXPECT_EQ(result.errors.size(), 2);
}

// Unlike in a folder, the first child does not set the kind here: folder X comes first and is
// refused, yet component C after it is still read.
TEST_F(ConvertExternTest, MaterialHoldsOnlyComponents)
{
    const ReadResult result =
        read_content(library("<Folder name=\"A\"><Material name=\"M\"><Folder name=\"X\"/>"
                             "<Component name=\"C\"/></Material></Folder>"));
    EXPECT_EQ(tree_lines(result.model->root(), false),
              (QStringList{"Folder A", "  Material M", "    Component C"}));
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_TRUE(result.errors.first().startsWith("Type d'élément impossible ici : Folder dans"))
        << result.errors.first().toStdString();
}

// Empty rows mean that the component itself must be missing, not that it has no attributes; a kept
// component shows at least its 207 row. The errors are given by their beginnings, in the order
// they are reported.
struct AttributeCase
{
    // It becomes part of the GoogleTest name, so it must be unique and hold only letters, digits
    // and underscores.
    const char *name;
    QByteArray attributes;
    QByteArray unit;
    QStringList rows; // the component's attribute rows
    QStringList error_starts;
};

class ConvertExternAttributes : public ConvertExternTest,
                                public ::testing::WithParamInterface<AttributeCase>
{
};

TEST_P(ConvertExternAttributes, RowsOfOneComponent)
{
    const AttributeCase &test = GetParam();
    const ReadResult result = read_content(library(component(test.attributes, test.unit)));
    QStringList rows = tree_lines(result.model->root());
    // Folder line, its 207 row.
    rows = rows.mid(2);
    QStringList expected;
    // For a dropped component the expected list stays empty, so nothing may follow the two folder
    // lines.
    if (!test.rows.isEmpty()) {
        expected.append("  Component C");
        for (const QString &row : test.rows)
            expected.append("    " + row);
    }
    EXPECT_EQ(rows, expected);
    // This has to stop the test on a mismatch, because the loop below reads result.errors by the
    // index of the expected list.
    ASSERT_EQ(result.errors.size(), test.error_starts.size())
        << result.errors.join('|').toStdString();
    for (int i = 0; i < test.error_starts.size(); ++i)
        EXPECT_TRUE(result.errors.at(i).startsWith(test.error_starts.at(i)))
            << result.errors.at(i).toStdString();
}

// Some rows come from rules rather than from the input. An empty 267 becomes @229@ when the unit
// is m². Attribute 349 alone brings 141, 346, 345 and 347 with it. A 118 of 4 blanks the given
// 111, adds empty 252 and 336, and turns 600 from 1 to 0. In the sorted case 207 and 110 come
// first, then the rows that 209 and 231 bring, then 300 and 2000 by number. A lower-case attribute
// tag is skipped without an error, although folder tags are read in lower case.
INSTANTIATE_TEST_SUITE_P(
    Edges, ConvertExternAttributes,
    ::testing::Values(
        AttributeCase{"unit_without_267", "", "m²", {"@207 ", "@202 m² [1]"}, {}},
        AttributeCase{"empty_267_takes_unit_default",
                      "<Attribute id=\"267\" value=\"\"/>",
                      "m²",
                      {"@207 ", "@202 m² [1]", "@267 @229@"},
                      {}},
        AttributeCase{
            "layer_349_alone",
            "<Attribute id=\"349\" value=\"2\"/>",
            "",
            {"@207 ", "@141 STANDARD [0]", "@349 2", "@346 0.13 [1]", "@345 01 [1]", "@347 1 [1]"},
            {}},
        AttributeCase{"filling_type_4",
                      "<Attribute id=\"118\" value=\"4\"/><Attribute id=\"111\" value=\"7\"/>"
                      "<Attribute id=\"600\" value=\"1\"/>",
                      "",
                      {"@207 ", "@118 4", "@111 ", "@252 ", "@336 ", "@600 0"},
                      {}},
        AttributeCase{"base_then_groups_then_others_sorted",
                      "<Attribute id=\"2000\" value=\"b\"/><Attribute id=\"231\" value=\"R\"/>"
                      "<Attribute id=\"209\" value=\"3\"/><Attribute id=\"300\" value=\"a\"/>"
                      "<Attribute id=\"110\" value=\"95\"/>",
                      "",
                      {"@207 ", "@110 95", "@209 Menuiserie [3]", "@231 R [0]", "@235 SU [0]",
                       "@232 N [0]", "@266 1.000", "@233 SH [0]", "@264 1.000", "@300 a [5]",
                       "@2000 b"},
                      {}},
        AttributeCase{"attribute_without_number_drops_the_element",
                      "<Attribute id=\"110\" value=\"95\"/><Attribute value=\"x\"/>",
                      "",
                      {},
                      {"Numéro d'attribut manquant"}},
        AttributeCase{"repeated_number",
                      "<Attribute id=\"110\" value=\"95\"/><Attribute id=\"110\" value=\"5\"/>",
                      "",
                      {"@207 ", "@110 95"},
                      {"L'attribut 110 est donné deux fois pour « C » : seule sa première valeur "
                       "est gardée."}},
        AttributeCase{"number_unknown_to_the_host",
                      "<Attribute id=\"12345\" value=\"x\"/><Attribute id=\"300\" value=\"a\"/>",
                      "",
                      {"@207 ", "@300 a [5]"},
                      {"Attribut 12345 inconnu de Tarvelo ignoré"}},
        AttributeCase{"user_formula_takes_the_definition",
                      "<Attribute id=\"2001\" value=\"1\"/>",
                      "",
                      {"@207 ", "@2001 @220@*@221@"},
                      {}},
        AttributeCase{"attribute_written_in_lower_case_is_no_attribute",
                      "<attribute id=\"110\" value=\"95\"/>",
                      "",
                      {"@207 "},
                      {}}),
    [](const ::testing::TestParamInfo<AttributeCase> &info) { return info.param.name; });

TEST(ConvertExternLegacy, FormulaNames)
{
    // The lower-case mt_boden is replaced when MT_Boden stands in the same formula, but left alone
    // when it is the only name. XVOB_FlächeY shows that a name is also replaced inside a longer
    // word, and @220@*2 that a formula without old names comes back unchanged.
    const struct
    {
        QString formula;
        QString expected;
    } cases[] = {
        {"MT_Boden(1)+mt_boden(2)", "Obj_Floor(1)+Obj_Floor(2)"},
        {"mt_boden(2)", "mt_boden(2)"},
        {"MT_Wand(1)*MT_RoofLayer(2)", "Obj_Wall(1)*Obj_RoofLayer(2)"},
        {"XVOB_FlächeY", "X@81@Y"},
        {"@220@*2", "@220@*2"},
    };
    for (const auto &test : cases)
        EXPECT_EQ(ConvertExtern::formula_legacy_update(test.formula), test.expected)
            << test.formula.toStdString();
}

// The same content is read twice, so the version in host.datas is the only difference between the
// two results.
TEST_F(ConvertExternTest, LegacyNamesKeptForVersion2022)
{
    // Without a unit the component gets no 202 row, which leaves 76 as the last line of the tree
    // for the checks below.
    const QByteArray content = library(component("<Attribute id=\"76\" value=\"MT_Boden(1)\"/>"));
    EXPECT_EQ(tree_lines(read_content(content).model->root()).last(), "    @76 Obj_Floor(1)");
    host.datas->version_tarvelo_current = "2022";
    EXPECT_EQ(tree_lines(read_content(content).model->root()).last(), "    @76 MT_Boden(1)");
}

// The name is split at its first " - ": "01" stays the name and "Murs - porteurs" becomes the
// description. Folder and component names come from the name attribute, but the description and
// unit of K1 are child elements.
TEST_F(ConvertExternTest, OlderDialect)
{
    const ReadResult result = read_content(library(
        "<Dossier name=\"01 - Murs - porteurs\">"
        "<Dossier name=\"A\"/><Composant name=\"K1\"><description>Bloc&#10;béton</description>"
        "<Unité>m²</Unité></Composant><Dossier name=\"B\"/><Composant name=\"K2\"/>"
        "<Composant name=\"K3\"/></Dossier>",
        "GIMI"));
    EXPECT_TRUE(result.errors.isEmpty()) << result.errors.join('|').toStdString();
    // A folder holds one kind, so components standing beside folders are moved into a folder made
    // from the first of them, K1, with its name and description. K2 and K3 join it there, even
    // though folder B stands between K1 and K2. The line break in the description becomes a space,
    // and the unit m² brings both a 202 row and a 267 row.
    EXPECT_EQ(
        tree_lines(result.model->root()),
        (QStringList{"Folder 01 [Murs - porteurs]", "  @207 Murs - porteurs", "  Folder A",
                     "    @207 ", "  Folder K1 [Bloc béton]", "    @207 Bloc béton",
                     "    Component K1 [Bloc béton]", "      @207 Bloc béton", "      @202 m² [1]",
                     "      @267 @229@", "    Component K2", "      @207 ", "    Component K3",
                     "      @207 ", "  Folder B", "    @207 "}));
}

// One Dossier below the root is enough for the older dialect, even after a Folder and under the
// default root name. Folder X is then reported and left out.
TEST_F(ConvertExternTest, RootWithDossierAndFolderReadsTheOlderDialect)
{
    const ReadResult result = read_content(
        library("<Folder name=\"X\"/><Dossier name=\"D\"><Composant/></Dossier><!-- note -->"));
    EXPECT_EQ(tree_lines(result.model->root(), false), QStringList{"Folder D"});
    // Putting the second and third errors into their own expected list fixes the count at three
    // and the full text of the first. Their beginnings are checked below, and value() gives an
    // empty string instead of failing when a line is absent.
    EXPECT_EQ(result.errors,
              (QStringList{"Une balise « Folder » se trouve là où seules des balises de dossier et "
                           "de composant sont lues : elle est ignorée.",
                           result.errors.value(1), result.errors.value(2)}));
    EXPECT_TRUE(result.errors.value(1).startsWith("Le nom du composant n'est pas un texte"));
    EXPECT_TRUE(result.errors.value(2).startsWith("La balise n'est pas un texte"));
}

// The folder inside Other must not surface: an unknown element is skipped with all it holds. The
// loop accepts the three beginnings in whatever order they come.
TEST_F(ConvertExternTest, UnexpectedContentGivesErrorLines)
{
    const ReadResult result = read_content(library(
        "<!-- comment --><?pi x?><Folder description=\"no name\"/><Folder name=\"F\">"
        "<Component description=\"no name\"/></Folder><Other><Folder name=\"hidden\"/></Other>"));
    EXPECT_EQ(tree_lines(result.model->root(), false), QStringList{"Folder F"});
    ASSERT_EQ(result.errors.size(), 4);
    for (const QString &error : result.errors)
        EXPECT_TRUE(error.startsWith("La balise n'est pas un texte") ||
                    error.startsWith("Dossier sans nom ignoré") ||
                    error.startsWith("Élément sans nom ignoré"))
            << error.toStdString();
}

// Each message is one sentence of the interface language, the names between its own quotes.
TEST_F(ConvertExternTest, MessagesNameThePlaceBetweenTheLanguagesQuotes)
{
    // Two errors at different depths: a nameless folder, whose message names its parent, and a
    // material dropped for an attribute without a number, whose message names both the material
    // and its folder.
    const QByteArray content = library("<Folder name=\"Murs\"><Folder description=\"x\"/></Folder>"
                                       "<Folder name=\"Dalles\"><Material name=\"Dalle\">"
                                       "<Attribute value=\"1\"/></Material></Folder>");
    // The texts are compared whole, so the French no-break spaces inside the quotes and before the
    // colon count, as do the low and high quotes in German.
    const struct
    {
        const char *language;
        QStringList errors;
    } languages[] = {
        {"FR",
         {QString::fromUtf8("Dossier sans nom ignoré dans «\u00a0Murs\u00a0»"),
          QString::fromUtf8("Numéro d'attribut manquant\u00a0: «\u00a0Dalle\u00a0» ignoré dans "
                            "«\u00a0Dalles\u00a0»")}},
        {"EN",
         {"Unnamed folder skipped in \"Murs\"",
          "Attribute number missing: \"Dalle\" skipped in \"Dalles\""}},
        {"DE",
         {QString::fromUtf8("Ordner ohne Namen in „Murs“ übersprungen"),
          QString::fromUtf8("Attributnummer fehlt: „Dalle“ in „Dalles“ übersprungen")}},
    };
    for (const auto &language : languages) {
        SCOPED_TRACE(language.language);
        QTranslator translator;
        // French is the language of the texts in the code, so it runs without a translator.
        if (QString::fromLatin1(language.language) != "FR") {
            ASSERT_TRUE(load_translation(translator, QString::fromLatin1(language.language)));
            QCoreApplication::installTranslator(&translator);
        }
        const ReadResult result = read_content(content);
        // The application would otherwise keep using this translator for later reads. For French
        // nothing was installed, and removing it then has no effect.
        QCoreApplication::removeTranslator(&translator);
        EXPECT_EQ(result.errors.join('\n').toStdString(), language.errors.join('\n').toStdString());
    }
}

TEST_F(ConvertExternTest, UnreadableFilesEndWithAnEmptyModel)
{
    // Malformed, missing and zero-length files must all end the same way. The two written files
    // need their own names because both are written before the first read.
    const QStringList paths = {write("<Folder name=", "broken.xml"),
                               host.environment.root() + "/missing.xml", write("", "empty.xml")};
    for (const QString &path : paths) {
        const ReadResult result = read(path);
        // A model is expected even when nothing could be read, and the next line dereferences it.
        ASSERT_TRUE(result.model) << path.toStdString();
        EXPECT_EQ(result.model->rowCount(), 0);
        // The end of loading is announced before the errors.
        EXPECT_EQ(result.emitted, (QStringList{"loading_completed", "errors_signal"}));
        ASSERT_EQ(result.errors.size(), 1);
        EXPECT_EQ(result.errors.first(), reader_no_root(path));
    }
}

TEST_F(ConvertExternTest, EntityBombIsRefused)
{
    QByteArray entities = "<!ENTITY a0 \"laughs\">";
    // Each level refers ten times to the one below, so a1 stands for 10 copies of a0 and a9 for
    // 10^9. With six letters in a0, the folder name would expand to six billion characters.
    for (int level = 1; level < 10; ++level) {
        QByteArray value;
        for (int i = 0; i < 10; ++i)
            value += "&a" + QByteArray::number(level - 1) + ";";
        entities += "<!ENTITY a" + QByteArray::number(level) + " \"" + value + "\">";
    }
    const QByteArray bomb = "<?xml version='1.0'?>\n<!DOCTYPE Synermi [" + entities +
                            "]>\n<Synermi><Folder name=\"&a9;\"/></Synermi>\n";
    const ReadResult result = read_content(bomb);
    EXPECT_EQ(result.model->rowCount(), 0);
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_TRUE(result.errors.first().startsWith("Le fichier ")) << joined(result.errors);
}

TEST_F(ConvertExternTest, ExternalEntitiesAreNotLoaded)
{
    // The file really exists, so its text being absent from the tree cannot come from a path that
    // leads nowhere.
    const QString secret = host.environment.write_file("secret.txt", "SECRET");
    const QByteArray content = "<?xml version='1.0'?>\n<!DOCTYPE Synermi [<!ENTITY s SYSTEM \"" +
                               secret.toUtf8() +
                               "\">]>\n<Synermi><Folder name=\"A\" "
                               "description=\"x\">&s;</Folder></Synermi>\n";
    const ReadResult result = read_content(content);
    // Only the absence of the text is checked, in every line of the tree; whether folder A is kept
    // is left open.
    for (const QString &line : tree_lines(result.model->root()))
        EXPECT_FALSE(line.contains("SECRET"));
}

TEST_F(ConvertExternTest, LibraryDeclaringEntitiesIsRefused)
{
    // One entity used in many names and values kept the reader busy for minutes at 400 MB.
    QFile corpus(
        QStringLiteral(QUILLORY_FIXTURES "/../fuzz/corpus/readerxml/failed-library-entities.xml"));
    ASSERT_TRUE(corpus.open(QIODevice::ReadOnly));
    // The first byte of the corpus file is left out, and the rest is written as the library.
    const ReadResult refused = read_content(corpus.readAll().mid(1));
    ASSERT_TRUE(refused.model);
    EXPECT_EQ(refused.model->rowCount(), 0);
    ASSERT_EQ(refused.errors.size(), 1);
    EXPECT_TRUE(refused.errors.first().startsWith("Le fichier "))
        << refused.errors.first().toStdString();

    // One short entity used once is refused as well, so the declaration decides and not the size
    // after expansion. The document is spelled out because library() leaves no room for a DOCTYPE
    // before the root.
    const ReadResult small =
        read_content("<?xml version='1.0'?>\n<!DOCTYPE Synermi [<!ENTITY m \"Mur\">]>\n<Synermi>"
                     "<Folder name=\"&m;\"/></Synermi>\n");
    EXPECT_EQ(small.model->rowCount(), 0);
    EXPECT_EQ(small.errors.size(), 1);
}

// Folders nested as deep as libxml2 reads (256 levels below the root) made a tree no catalog
// holds: a part dragged from the library into a catalog left it unreadable once saved.
TEST_F(ConvertExternTest, FoldersDeeperThanACatalogGoesAreLeftOut)
{
    // Both cases reach 256 levels below the root: 254 folders, a material and a component, or 255
    // folders and a component.
    const struct
    {
        const char *dialect;
        int levels; // as many as libxml2 reads, with what the deepest one holds
        QByteArray open;
        QByteArray close;
        QByteArray deepest;
    } cases[] = {
        {"current", 254, "<Folder name=\"F\">", "</Folder>",
         "<Material name=\"M\"><Component name=\"C\"/></Material>"},
        {"older", 255, "<Dossier name=\"F\">", "</Dossier>", "<Composant name=\"K\"/>"},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.dialect);
        const ReadResult result = read_content(library(
            test.open.repeated(test.levels) + test.deepest + test.close.repeated(test.levels)));
        // The tree is cut at the same depth for both dialects, although their innermost parts
        // differ.
        EXPECT_EQ(element_depth(result.model->root()), tree_depth_limit - 2);
        // The part that goes too deep is reported once, not once for each level left out. Other
        // messages are filtered away and do not affect the count.
        const QStringList deeper = result.errors.filter("plus de 253 niveaux");
        EXPECT_EQ(deeper.size(), 1) << joined(result.errors);
    }
}
