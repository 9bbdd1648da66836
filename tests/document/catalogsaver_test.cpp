/*
 * Saves small catalog trees and compares the two XML files that result: the catalog itself, and a
 * display file holding the expanded and selected flags and the folder icons. Each test fills the
 * fixture's model, saves through a new saver, then reads the files back with the marker's date
 * neutralised, since that date differs from one save to the next. The tests cover which attribute
 * rows are written, how links are resolved, how names and dates are adapted, and the backups. The
 * last ones cover refused or failed saves, which must leave the old files alone and tell the user
 * why.
 */
#include "catalogfiles.h"
#include "tree/treerows.h"

#include "document/catalogsaver.h"

#include "foundation/apptext.h"
#include "foundation/attributedefault.h"
#include "foundation/elementkinds.h"
#include "foundation/maindatas.h"
#include "foundation/xmltools.h"
#include "support/languageguard.h"
#include "support/recordedmessages.h"
#include "support/testenvironment.h"

#include "tree/folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

namespace {

// The lines of a written document between the marker and the end, without the declaration
// and the root's opening line: what a small case is about.
QStringList body_lines(const QByteArray &content)
{
    QStringList lines = QString::fromUtf8(without_marker_date(content)).split('\n');
    // The final line break leaves an empty text at the end, which would upset the count below. For
    // an empty tree four lines remain: declaration, root opening, marker and root closing; mid(2,
    // 1) then gives the marker alone.
    lines.removeAll(QString());
    // Declaration, root opening and closing lines.
    return lines.mid(2, lines.size() - 3);
}

} // namespace

// Holds the model and the two target paths that the tests share. The display file's path is handed
// to the saver on its own, which lets a test point it somewhere that cannot be written.
class CatalogSaverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The code attribute's number is global state that the saver depends on. It is set before
        // each test and again in TearDown, because one test changes it to nothing and then to 507.
        attribut_default_obj.set_current("83");
        folder = environment.make_folder("catalogs") + "/";
        catalog_path = folder + "Maison.xml";
        display_path = environment.make_folder("catalogs/QLY_settings") + "/Maison_display.ini";
    }
    void TearDown() override { attribut_default_obj.set_current("83"); }

    // Builds a new saver for each call, so nothing is carried over between saves but the model and
    // the files. The expanded and selected lists hold the guids of tree items; excluded is the
    // number of a former code attribute to leave out. The result is told here, so that a failure
    // shows up in the recorded messages. True means that both files were written.
    bool save(const QStringList &expanded = {}, const QStringList &selected = {},
              const QString &excluded = QString())
    {
        CatalogSaver saver(&model, expanded, selected, &test_host_attributes(), catalog_path,
                           display_path, excluded);
        const CatalogSaver::Result result = saver.save();
        CatalogSaver::tell(result);
        return result.written;
    }
    QStringList catalog_lines() const { return body_lines(read_file(catalog_path)); }
    QStringList display_lines() const { return body_lines(read_file(display_path)); }

    // Members are destroyed in reverse order, so the environment outlives the recorded messages
    // and the model.
    TestEnvironment environment;
    RecordedMessages messages;
    CatalogModel model;
    QString folder;
    QString catalog_path;
    QString display_path;
};

TEST_F(CatalogSaverTest, EmptyTreeWritesOnlyTheMarkers)
{
    ASSERT_TRUE(save());
    // The root line is checked in two pieces around the Region's value, which follows the
    // interface language.
    const QByteArray catalog = read_file(catalog_path);
    EXPECT_TRUE(catalog.startsWith("<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n"
                                   "<TarveloCatalog xmlns:xsi=\"http://www.w3.org/2001/"
                                   "XMLSchema-instance\" Region=\""));
    EXPECT_TRUE(catalog.contains("\" version=\"1.0\" xsi:noNamespaceSchemaLocation=\"../Xsd/"
                                 "TarveloCatalog.xsd\">\n  <Node name=\"------------------- "));
    EXPECT_EQ(catalog_lines(), QStringList{"  <Node name=\"MARKER\"/>"});
    EXPECT_EQ(without_marker_date(read_file(display_path)),
              "<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n<Quillorie>\n"
              "  <Node name=\"MARKER\"/>\n</Quillorie>\n");
}

// The rules of the rows that are written, one small tree each: the lines of the material's
// GroupDef as written.
struct AttributeCase
{
    const char *title;
    // Rows added under the material "Mur", in this order; the order matters to the rules for
    // repeated numbers and for 349.
    NumberValues rows;
    // The Attribute lines alone, without indentation; the loop adds the eight spaces and the lines
    // around them.
    QStringList expected;
};

TEST_F(CatalogSaverTest, AttributeRowsFollowTheFileRules)
{
    // The code attribute takes its value from the element's name, so a row 83 of "old name" still
    // gives "Mur". An empty 209 is written, while the empty 207, 252, 111 and 336 are not. What
    // 349 drops depends on position: rows standing before it stay, as in the third case, whereas
    // in the fourth it comes first with 5, so 346 and 347 go and 345 remains.
    const AttributeCase cases[] = {
        {"code attribute first, its own row and empty texts of the no-save list left out",
         {{"207", ""}, {"83", "old name"}, {"252", ""}, {"111", ""}, {"336", ""}, {"209", ""}},
         {R"(<Attribute id="83" value="Mur"/>)", R"(<Attribute id="209" value=""/>)"}},
        {"the first of two rows of one number wins",
         {{"346", "2"}, {"346", "5"}},
         {R"(<Attribute id="83" value="Mur"/>)", R"(<Attribute id="346" value="2"/>)"}},
        {"349 of 3 keeps only the colour of the rows after it",
         {{"346", "2"},
          {"345", "3"},
          {"347", "4"},
          {"349", "3"},
          {"346", "2"},
          {"345", "3"},
          {"347", "4"}},
         {R"(<Attribute id="83" value="Mur"/>)", R"(<Attribute id="346" value="2"/>)",
          R"(<Attribute id="345" value="3"/>)", R"(<Attribute id="347" value="4"/>)",
          R"(<Attribute id="349" value="3"/>)"}},
        {"349 of 5 keeps the line type, 9 keeps all",
         {{"349", "5"}, {"346", "2"}, {"345", "3"}, {"347", "4"}},
         {R"(<Attribute id="83" value="Mur"/>)", R"(<Attribute id="349" value="5"/>)",
          R"(<Attribute id="345" value="3"/>)"}},
        {"numbers the host does not define are written as they stand",
         {{"9999", "x"}, {"209", "Gros oeuvre"}},
         {R"(<Attribute id="83" value="Mur"/>)", R"(<Attribute id="9999" value="x"/>)",
          R"(<Attribute id="209" value="Gros oeuvre"/>)"}},
        {"formulas lose their line breaks and take the file form; user formulas are 1",
         {{"267", "Longueur*\r\nLargeur"}, {"5000", "Longueur*2"}, {"5001", "Longueur"}},
         {R"(<Attribute id="83" value="Mur"/>)", R"(<Attribute id="267" value="@1@*@2@"/>)",
          R"(<Attribute id="5000" value="1"/>)", R"(<Attribute id="5001" value="Longueur"/>)"}},
        {"values are escaped",
         {{"209", R"(a & b <c> "d" 'e')"}},
         {R"(<Attribute id="83" value="Mur"/>)",
          R"(<Attribute id="209" value="a &amp; b &lt;c&gt; &quot;d&quot; 'e'"/>)"}},
    };
    for (const AttributeCase &test : cases) {
        SCOPED_TRACE(test.title);
        // Without this the earlier cases' folders would still be in the tree and in the file.
        model.clear();
        model.appendRow(
            with_children(folder_row("Murs"), {with_attributes(material_row("Mur"), test.rows)}));
        ASSERT_TRUE(save());
        // The whole body is compared, not just the attributes, so a row written outside the
        // GroupDef would fail too.
        QStringList expected = {R"(  <Node name="MARKER"/>)", R"(  <Node name="Murs">)",
                                R"(    <Group name="Mur">)", R"(      <GroupDef>)"};
        for (const QString &line : test.expected)
            expected.append("        " + line);
        expected += QStringList{R"(      </GroupDef>)", R"(    </Group>)", R"(  </Node>)"};
        EXPECT_EQ(catalog_lines(), expected);
    }
}

TEST_F(CatalogSaverTest, ChoiceListsWriteThePlainIndex)
{
    // The index is kept beside the row's text, and it is the index that reaches the file, not
    // "Rouge". One that reads as a number is written plainly, so "05" gives 5 and "007" gives 7,
    // and "-1" keeps its sign. One that does not, such as "0x", is written as it stands.
    const struct
    {
        QString index;
        QString written; // empty: not written
    } cases[] = {{"05", "5"},  {"0", "0"},   {"007", "7"},   {"12", "12"},
                 {"-1", "-1"}, {"0x", "0x"}, {"abc", "abc"}, {"0v", "0v"}};
    for (const auto &test : cases) {
        SCOPED_TRACE(test.index.toStdString());
        model.clear();
        CatalogRow material = material_row("Mur");
        value_of(material)->appendRow(attribute_row("252", "Rouge", test.index));
        model.appendRow(with_children(folder_row("Murs"), {material}));
        ASSERT_TRUE(save());
        const QStringList lines = catalog_lines();
        const QString line = "        <Attribute id=\"252\" value=\"" + test.written + "\"/>";
        EXPECT_EQ(lines.contains(line), !test.written.isEmpty()) << lines.join('\n').toStdString();
        // Counting the lines of 252 as well catches a second row written with the text or the
        // unchanged index.
        EXPECT_EQ(lines.filter("id=\"252\"").size(), test.written.isEmpty() ? 0 : 1);
    }
}

TEST_F(CatalogSaverTest, CodeAttributeNoneOrChangedNamesTheElementsInTheFile)
{
    // The material has rows for both 83 and 507, while the component has none for 507. The second
    // save can thus show a value being replaced in one and a missing row being supplied in the
    // other.
    CatalogRow material =
        with_attributes(material_row("Mur"), {{"83", "Mur"}, {"507", "code"}, {"209", "x"}});
    value_of(material)->appendRow(
        with_attributes(component_row("Brique"), {{"83", "Brique"}, {"209", "y"}}));
    model.appendRow(with_children(folder_row("Murs"), {material}));

    // With no code attribute, no row gets special treatment: 83 and 507 are written from their own
    // values, in the order of the tree.
    attribut_default_obj.set_current("");
    ASSERT_TRUE(save());
    EXPECT_EQ(catalog_lines().filter("Attribute"),
              (QStringList{R"(        <Attribute id="83" value="Mur"/>)",
                           R"(        <Attribute id="507" value="code"/>)",
                           R"(        <Attribute id="209" value="x"/>)",
                           R"(          <Attribute id="83" value="Brique"/>)",
                           R"(          <Attribute id="209" value="y"/>)"}));

    // The code attribute changes from 83 to 507: the name takes 507's place, no 83 is left.
    attribut_default_obj.set_current("507");
    // Passing 83 as excluded is what removes the former code rows. The material's own 507 value,
    // "code", gives way to its name "Mur", and the component gets a 507 row holding "Brique".
    ASSERT_TRUE(save({}, {}, "83"));
    EXPECT_EQ(catalog_lines().filter("Attribute"),
              (QStringList{R"(        <Attribute id="507" value="Mur"/>)",
                           R"(        <Attribute id="209" value="x"/>)",
                           R"(          <Attribute id="507" value="Brique"/>)",
                           R"(          <Attribute id="209" value="y"/>)"}));
}

TEST_F(CatalogSaverTest, NoHostDefinitionsWritesNoAttribute)
{
    model.appendRow(
        with_children(folder_row("Murs"), {with_attributes(material_row("Mur"), {{"209", "x"}})}));
    CatalogSaver saver(&model, {}, {}, static_cast<TarveloDatas *>(nullptr), catalog_path,
                       display_path);
    // Without definitions even the code attribute is left out, so the GroupDef closes empty. The
    // save still succeeds and the tree's structure is kept.
    ASSERT_TRUE(saver.save().written);
    EXPECT_EQ(catalog_lines(), (QStringList{R"(  <Node name="MARKER"/>)", R"(  <Node name="Murs">)",
                                            R"(    <Group name="Mur">)", R"(      <GroupDef/>)",
                                            R"(    </Group>)", R"(  </Node>)"}));
}

TEST_F(CatalogSaverTest, FoldersCarryTheirDescriptionInNameAndComment)
{
    model.appendRow(folder_row("Murs", "Porteurs"));
    model.appendRow(folder_row("Murs"));
    model.appendRow(folder_row("Murs"));
    // The description is appended even when the name already ends with it, which gives "Sols --
    // Dalles -- Dalles". The two plain "Murs" folders above also stay alike: folders are not
    // renamed when their names repeat.
    model.appendRow(folder_row("Sols -- Dalles", "Dalles"));
    ASSERT_TRUE(save());
    EXPECT_EQ(catalog_lines(),
              (QStringList{R"(  <Node name="MARKER"/>)",
                           R"(  <Node name="Murs -- Porteurs" comment="Porteurs"/>)",
                           R"(  <Node name="Murs"/>)", R"(  <Node name="Murs"/>)",
                           R"(  <Node name="Sols -- Dalles -- Dalles" comment="Dalles"/>)"}));
    // The display file holds each folder's name without its description, so the first folder reads
    // "Murs" here and "Murs -- Porteurs" in the catalog.
    EXPECT_EQ(display_lines(),
              (QStringList{R"(  <Node name="MARKER"/>)",
                           R"(  <Node name="Murs" icon=":/Images/folder.png"/>)",
                           R"(  <Node name="Murs" icon=":/Images/folder.png"/>)",
                           R"(  <Node name="Murs" icon=":/Images/folder.png"/>)",
                           R"(  <Node name="Sols -- Dalles" icon=":/Images/folder.png"/>)"}));
}

TEST_F(CatalogSaverTest, DisplayFileMirrorsTheTreeWithFlagsAndIcons)
{
    CatalogRow folder_a = folder_row("A");
    CatalogRow folder_b = folder_row("B");
    CatalogRow folder_c = folder_row("C");
    CatalogRow folder_d = folder_row("D");
    // Three kinds of icon path are covered. One inside the application's icon folder and one among
    // the built-in images are cut to the bare file name; any other path is written whole.
    static_cast<Folder *>(value_of(folder_b))->set_icon_path_str(app_icon_path + "icon_12.png");
    static_cast<Folder *>(value_of(folder_c))->set_icon_path_str(":/Images/material.png");
    static_cast<Folder *>(value_of(folder_d))->set_icon_path_str("/pictures/wall.png");
    CatalogRow material = with_attributes(material_row("Mur"), {{"209", "x"}});
    CatalogRow component = with_attributes(component_row("Brique"), {{"209", "y"}});
    CatalogRow link = link_row("Sol");
    value_of(material)->appendRow(component);
    value_of(material)->appendRow(link);
    value_of(folder_a)->appendRow(material);
    model.appendRow(folder_a);
    model.appendRow(folder_b);
    model.appendRow(folder_c);
    model.appendRow(folder_d);

    // Items are matched by guid, not by name. Brique is listed as expanded too, yet its line below
    // carries the selected flag alone.
    const QStringList expanded = {value_of(folder_a)->guid(), value_of(material)->guid(),
                                  value_of(component)->guid()};
    const QStringList selected = {value_of(component)->guid(), value_of(link)->guid(),
                                  value_of(folder_b)->guid()};
    ASSERT_TRUE(save(expanded, selected));
    // The attribute rows 209 leave no line here: this file holds folders, materials, components
    // and links. Folder A, whose icon was not set, gets the default one with its full resource
    // path.
    EXPECT_EQ(
        display_lines(),
        (QStringList{R"(  <Node name="MARKER"/>)",
                     R"(  <Node name="A" expanded="True" icon=":/Images/folder.png">)",
                     R"(    <Group name="Mur" expanded="True">)",
                     R"(      <Position name="Brique" selected="True"/>)",
                     R"(      <Link name="Sol" selected="True"/>)", R"(    </Group>)",
                     R"(  </Node>)", R"(  <Node name="B" selected="True" icon="icon_12.png"/>)",
                     R"(  <Node name="C" icon="material.png"/>)",
                     R"(  <Node name="D" icon="/pictures/wall.png"/>)"}));
}

// A material named by its components' names: each has one component per letter.
CatalogRow linked_material(const QString &name, const QStringList &components,
                           const QStringList &links = {})
{
    CatalogRow material = with_attributes(material_row(name), {{"209", name}});
    for (const QString &component : components)
        value_of(material)->appendRow(with_attributes(component_row(component), {{"209", "c"}}));
    // Links follow the components, which decides the order within a definition. A link row holds
    // just the target's name, so it may name a material that comes later in the tree or does not
    // exist.
    for (const QString &link : links)
        value_of(material)->appendRow(link_row(link));
    return material;
}

TEST_F(CatalogSaverTest, LinkBlockResolvesLinksRecursivelyInCodePointOrder)
{
    // é sorts after z, lower case after upper case.
    model.appendRow(with_children(
        folder_row("F"), {linked_material("béton", {"b1"}), linked_material("Zinc", {"z1", "z2"}),
                          linked_material("Sol", {"s1"}, {"Zinc"}), linked_material("Vide", {}),
                          linked_material("Maison", {}, {"Sol", "béton", "Vide", "Absent", "Mur"}),
                          linked_material("Mur", {"m1"}, {"Vide", "Absent", "Zinc"})}));
    ASSERT_TRUE(save());
    const QStringList lines = catalog_lines();
    EXPECT_EQ(lines.first(), "  <Links>");
    QStringList definitions;
    QString current;
    // Folds each definition into one text: its opening line, then the Position lines inside it.
    // Other lines, such as attributes, are skipped, and Position lines after the last definition
    // belong to the tree and are not collected.
    for (const QString &line : lines) {
        if (line.trimmed().startsWith("<LinkDef "))
            current = line.trimmed();
        else if (line.trimmed().startsWith("<Position "))
            current += ' ' + line.trimmed();
        else if (line == "    </LinkDef>")
            definitions.append(current);
    }
    // Definitions exist for materials that some link names, so Maison, which no link names, has
    // none. Sol holds its own s1, then z1 and z2 through its link to Zinc. Mur holds m1 alone:
    // Vide adds nothing, and the walk ends at the missing Absent before it reaches Zinc.
    EXPECT_EQ(definitions,
              (QStringList{// Absent has no material and Vide no component: no definition.
                           R"(<LinkDef name="Mur"> <Position name="m1">)",
                           R"(<LinkDef name="Sol"> <Position name="s1"> <Position name="z1">)"
                           R"( <Position name="z2">)",
                           R"(<LinkDef name="Zinc"> <Position name="z1"> <Position name="z2">)",
                           R"(<LinkDef name="béton"> <Position name="b1">)"}));
    // Copies are written whole, as the component itself.
    const int first_copy = lines.indexOf(R"(      <Position name="m1">)");
    EXPECT_EQ(
        lines.mid(first_copy, 5),
        (QStringList{R"(      <Position name="m1">)", R"(        <PositionDef>)",
                     R"(          <Attribute id="83" value="m1"/>)",
                     R"(          <Attribute id="209" value="c"/>)", R"(        </PositionDef>)"}));
    // The marker comes right after the link block, not at the top of the file as in a catalog
    // without links.
    EXPECT_EQ(lines.indexOf(R"(  <Node name="MARKER"/>)"), lines.indexOf("  </Links>") + 1);
}

TEST_F(CatalogSaverTest, LinkBlockStopsAtALoopOrAMissingTarget)
{
    // A links to B, B to A: each definition holds what comes before the walk returns.
    model.appendRow(with_children(
        folder_row("F"), {linked_material("A", {"a1"}, {"B"}), linked_material("B", {"b1"}, {"A"}),
                          linked_material("C", {}, {"Absent", "A"}),
                          linked_material("D", {}, {"D"}), linked_material("E", {}, {"C"})}));
    ASSERT_TRUE(save());
    const QString catalog = QString::fromUtf8(read_file(catalog_path));
    // Gives the Position lines of one definition. The list is empty both when there is no
    // definition and when it holds no component, so the checks on D and Absent below also search
    // for the opening text itself.
    const auto definition = [&catalog](const QString &name) {
        const int start = catalog.indexOf("<LinkDef name=\"" + name + "\"");
        if (start < 0)
            return QStringList();
        const QString block = catalog.mid(start, catalog.indexOf("</LinkDef>", start) - start);
        QStringList names;
        for (const QString &line : block.split('\n'))
            if (line.trimmed().startsWith("<Position "))
                names.append(line.trimmed());
        return names;
    };
    // From A the walk takes a1, follows the link to B, takes b1 and stops on meeting A again. From
    // B it goes the other way round, so the same two components come out in the opposite order.
    EXPECT_EQ(definition("A"), (QStringList{R"(<Position name="a1">)", R"(<Position name="b1">)"}));
    EXPECT_EQ(definition("B"), (QStringList{R"(<Position name="b1">)", R"(<Position name="a1">)"}));
    // The walk from C stops at the missing material, before A's components.
    EXPECT_EQ(definition("C"), QStringList());
    // D is the target of its own link, but it has no component and the walk meets D again at once,
    // so nothing is collected.
    EXPECT_EQ(definition("D"), QStringList());
    EXPECT_FALSE(catalog.contains("<LinkDef name=\"D\""));
    EXPECT_FALSE(catalog.contains("<LinkDef name=\"Absent\""));
}

TEST_F(CatalogSaverTest, MaterialsWithoutComponentsGiveNoLinkBlock)
{
    model.appendRow(with_children(folder_row("F"),
                                  {linked_material("A", {}, {"B"}), linked_material("B", {}, {"C"}),
                                   linked_material("C", {})}));
    // A leads to B and B to C, but no component is reached on the way. The Links element is then
    // left out altogether instead of being written empty.
    ASSERT_TRUE(save());
    EXPECT_EQ(catalog_lines().first(), R"(  <Node name="MARKER"/>)");
    EXPECT_FALSE(read_file(catalog_path).contains("Links"));
}

TEST_F(CatalogSaverTest, SameNamedMaterialsGetDistinctNamesInTheFileOnly)
{
    model.appendRow(with_children(
        folder_row("F"), {linked_material("Mur", {"m1"}), linked_material("Mur", {"m2"}),
                          linked_material("Mur", {"m3"}), linked_material("Mur - 1x", {}),
                          linked_material("Mur - 2", {}), linked_material("Sol", {}, {"Mur"})}));
    ASSERT_TRUE(save());
    // The first Mur keeps its name and the second becomes "Mur - 1". The third skips 2, because a
    // material further down is really called "Mur - 2", and becomes "Mur - 3". "Mur - 1x" is a
    // different name and does not block 1.
    const QStringList groups = catalog_lines().filter("<Group ");
    EXPECT_EQ(groups,
              (QStringList{R"(    <Group name="Mur">)", R"(    <Group name="Mur - 1">)",
                           R"(    <Group name="Mur - 3">)", R"(    <Group name="Mur - 1x">)",
                           R"(    <Group name="Mur - 2">)", R"(    <Group name="Sol">)"}));
    // The code attribute carries the name given in the file; the display entry too.
    EXPECT_TRUE(catalog_lines().contains(R"(        <Attribute id="83" value="Mur - 3"/>)"));
    // The filter matches opening lines alone, since a closing line starts with "</Group"; six
    // lines mean one for each material.
    EXPECT_EQ(display_lines().filter("<Group").size(), 6);
    EXPECT_TRUE(display_lines().contains(R"(    <Group name="Mur - 3">)"));
    // The tree keeps its names; links resolve to the first material of the name.
    EXPECT_EQ(model.item(0)->child(2)->text(), "Mur");
    // Sol's link says "Mur", which three materials bear in the tree. Its definition holds m1, the
    // component of the first.
    EXPECT_TRUE(
        read_file(catalog_path).contains("<LinkDef name=\"Mur\">\n      <Position name=\"m1\">"));
}

TEST_F(CatalogSaverTest, BackupsOfBothFilesBeforeEachSave)
{
    model.appendRow(folder_row("F"));
    // Nothing existed before the first save, so there is nothing to copy and no Backup folder is
    // made.
    ASSERT_TRUE(save());
    EXPECT_FALSE(QDir(folder + "Backup").exists());
    const QByteArray first_catalog = read_file(catalog_path);
    const QByteArray first_display = read_file(display_path);

    model.appendRow(folder_row("G"));
    ASSERT_TRUE(save());
    // The copies hold what stood on disk before the second save, that is the files without folder
    // G. Each goes to a Backup folder beside its own original.
    EXPECT_EQ(read_file(folder + "Backup/Maison.xml"), first_catalog);
    EXPECT_EQ(read_file(folder + "QLY_settings/Backup/Maison_display.ini"), first_display);

    // The newest copy has the plain name and the one before it moves to " - 01". After this third
    // save Maison.xml holds the second save's file, and "Maison - 01.xml" the first.
    ASSERT_TRUE(save());
    EXPECT_EQ(read_file(folder + "Backup/Maison - 01.xml"), first_catalog);
    EXPECT_EQ(QDir(folder + "Backup").entryList(QDir::Files).size(), 2);
    EXPECT_EQ(QDir(folder + "QLY_settings/Backup").entryList(QDir::Files).size(), 2);
    // Saving without change writes the same file apart from the marker's date.
    EXPECT_EQ(without_marker_date(read_file(catalog_path)),
              without_marker_date(read_file(folder + "Backup/Maison.xml")));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(CatalogSaverTest, FailedCatalogWriteLeavesBothOldFilesAndTellsTheUser)
{
    model.appendRow(folder_row("F"));
    ASSERT_TRUE(save());
    const QByteArray old_catalog = read_file(catalog_path);
    const QByteArray old_display = read_file(display_path);

    // Twenty more folders make the new catalog far longer than the old one, so it is sure to pass
    // the limit set below.
    for (int number = 0; number < 20; ++number)
        model.appendRow(folder_row(QString("Folder %1").arg(number)));
    // A file-size limit above the old files and below the new catalog fails the catalog's
    // write, for every user.
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    // Going past the limit raises SIGXFSZ, which ends the process by default. Once the signal is
    // ignored, the write returns an error that the saver can handle.
    const auto previous_handler = signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    // Ten bytes above the larger old file. The soft limit alone is lowered, because a process
    // without privileges may raise it again up to the hard limit but could not restore a lowered
    // hard limit.
    limited.rlim_cur = rlim_t(qMax(old_catalog.size(), old_display.size()) + 10);
    setrlimit(RLIMIT_FSIZE, &limited);
    // The result is kept and checked later, so that the limit, which holds for the whole process,
    // is lifted before anything else is read or reported.
    const bool result = save();
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, previous_handler);

    EXPECT_FALSE(result);
    EXPECT_EQ(read_file(catalog_path), old_catalog);
    EXPECT_EQ(read_file(display_path), old_display);
    // A refused save adds no copy to the backups.
    EXPECT_FALSE(QFileInfo::exists(folder + "Backup/Maison.xml"));
    EXPECT_EQ(messages.size(), 1);
    // Hidden files are listed too, so a temporary file left behind by the failed write would be
    // noticed.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Maison.xml"});
}

// The host reads a catalog's dates (attributes of the date kind) in the order of its Region: day
// first for FR, month first for every other. A catalog read under one Region and saved under
// another has each date that the former Region reads written in the order of the latter, so
// that it names the same day; texts of other kinds, and dates that the former Region does not
// read, are written as they stand, and the user learns which dates could not be read.
TEST_F(CatalogSaverTest, DatesKeepTheirDayWhenTheRegionChanges)
{
    LanguageGuard language("FR");
    // Under FR, 02/06/2026 is 2 June, which EN writes as 06/02/2026. A text is told when the
    // former Region cannot read it: 2/6/2026 lacks its zeros, 31/02/2026 is no real day, and
    // 12/24/2026 would need a month 24 under FR. From EN to DE the order stays month first, so
    // even 2/6/2026 passes without a message.
    const struct
    {
        const char *read;      // the Region the rows were read under ("" for another source)
        const char *interface; // the language of the save, whose Region is written
        const char *value;     // of 303, a date
        const char *written;
        // Whether the save shows a warning about dates it could not read.
        bool told;
    } cases[] = {
        {"FR", "EN", "02/06/2026", "06/02/2026", false},
        {"FR", "DE", "13/06/2026", "06/13/2026", false},
        {"EN", "FR", "06/02/2026", "02/06/2026", false},
        {"DE", "FR", "12/31/2026", "31/12/2026", false},
        {"FR", "EN", "", "", false},
        // Not a date of the former Region: left as it stands, and told.
        {"FR", "EN", "2/6/2026", "2/6/2026", true},
        {"FR", "EN", "31/02/2026", "31/02/2026", true},
        {"FR", "EN", "12/24/2026", "12/24/2026", true},
        {"EN", "FR", "24/12/2026", "24/12/2026", true},
        {"FR", "EN", "à définir", "à définir", true},
        {"FR", "EN", " 02/06/2026", " 02/06/2026", true},
        // Both Regions write the same order, or the rows came from elsewhere: nothing changes.
        {"EN", "DE", "06/02/2026", "06/02/2026", false},
        {"EN", "DE", "2/6/2026", "2/6/2026", false},
        {"FR", "FR", "02/06/2026", "02/06/2026", false},
        {"", "EN", "02/06/2026", "02/06/2026", false},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(std::string(test.read) + " -> " + test.interface + " " + test.value);
        app_text.set_language(test.interface);
        model.clear();
        // The Region belongs to the model, not to its rows, and tells the saver in which order the
        // dates were read.
        model.set_region(test.read);
        // The same text goes into three attributes, but just 303 is of the date kind. 304 and 209
        // must come out unchanged even when the text looks like a date.
        CatalogRow material = with_attributes(
            material_row("Mur"), {{"303", test.value}, {"304", test.value}, {"209", test.value}});
        // A second date, one level deeper, shows that components are converted too and that both
        // unread dates share one warning.
        value_of(material)->appendRow(
            with_attributes(component_row("Brique"), {{"83", "Brique"}, {"303", test.value}}));
        model.appendRow(with_children(folder_row("Murs"), {material}));
        // The model and the messages serve all the cases; a warning left from the previous one
        // would spoil the count below.
        messages.clear();
        ASSERT_TRUE(save());
        const QString written = QString::fromUtf8(test.written).toHtmlEscaped();
        const QString kept = QString::fromUtf8(test.value).toHtmlEscaped();
        // The filter takes in both 303 and 304. Indentation is stripped because the component's
        // row stands deeper than the material's.
        EXPECT_EQ(catalog_lines()
                      .filter("Attribute id=\"30")
                      .replaceInStrings(QRegularExpression("^ +"), ""),
                  (QStringList{"<Attribute id=\"303\" value=\"" + written + "\"/>",
                               "<Attribute id=\"304\" value=\"" + kept + "\"/>",
                               "<Attribute id=\"303\" value=\"" + written + "\"/>"}));
        EXPECT_TRUE(
            catalog_lines().contains("        <Attribute id=\"209\" value=\"" + kept + "\"/>"));
        ASSERT_EQ(messages.size(), test.told ? 1 : 0);
        if (test.told) {
            const QString date = "« " + QString::fromUtf8(test.value) + " »";
            // Details follow the tree, the material before its component, each with the element's
            // name and the attribute's number.
            const QStringList lines = {date + " (Mur, attribut 303)",
                                       date + " (Brique, attribut 303)"};
            EXPECT_EQ(messages.at(0).details.toStringList(), lines);
            const QString message = messages.at(0).message;
            EXPECT_TRUE(message.startsWith("2 dates ne sont pas écrites dans l'ordre ") &&
                        message.contains("du catalogue : " + lines.join(", ") + ". "))
                << message.toStdString();
        }
    }
}

// The warning's sentence names the first dates that could not be read, so that the user knows
// which to look for without unfolding the details, which list them all.
TEST_F(CatalogSaverTest, TheUnreadDatesWarningNamesTheFirstDates)
{
    LanguageGuard language("EN");
    model.set_region("FR");
    const CatalogRow walls = folder_row("Murs");
    QStringList lines;
    // Day first, "1/13/2026" to "5/13/2026" would fall in a month 13, so none of the five can be
    // read under FR.
    for (int day = 1; day <= 5; ++day) {
        const QString name = QString("Mur %1").arg(day);
        const QString value = QString("%1/13/2026").arg(day);
        value_of(walls)->appendRow(with_attributes(material_row(name), {{"303", value}}));
        lines.append("« " + value + " » (" + name + ", attribut 303)");
    }
    model.appendRow(walls);
    ASSERT_TRUE(save());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).details.toStringList(), lines);
    const QString message = messages.at(0).message;
    // The sentence names three of the five dates and counts the rest, hence "2 autres"; the
    // details above list all five.
    EXPECT_TRUE(message.startsWith("5 dates ne sont pas écrites dans l'ordre ") &&
                message.contains("du catalogue : " + lines.mid(0, 3).join(", ") +
                                 " et 2 autres. Elles sont enregistrées telles quelles"))
        << message.toStdString();
}

// A saver writes nothing until its save is called, and tells nothing itself: its caller shows
// what the save returns.
TEST_F(CatalogSaverTest, TheSaveWaitsForItsCallAndLeavesTheMessagesToItsCaller)
{
    model.appendRow(folder_row("F"));
    // The display file's folder is a file: its write fails once the catalog is written.
    CatalogSaver saver(&model, {}, {}, &test_host_attributes(), catalog_path,
                       catalog_path + "/Maison_display.ini");
    // Building the saver has not touched the disk yet.
    EXPECT_FALSE(QFileInfo::exists(catalog_path));
    const CatalogSaver::Result result = saver.save();
    // The two flags differ here: the catalog reached the disk, but written also needs the display
    // file. A failed display file does not undo the catalog.
    EXPECT_TRUE(result.catalog_written);
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.failures.size(), 1);
    EXPECT_TRUE(QFileInfo(catalog_path).isFile());
    // The failure is known at this point but sits in the result; a message appears once tell is
    // called.
    EXPECT_TRUE(messages.isEmpty());
    CatalogSaver::tell(result);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).message, result.failures.first());
}

// The reader names a material or a component by its code and drops one whose code is empty
// with everything it holds: the writer never writes one. The save is refused, telling where
// the element stands, and the file stays as it was.
TEST_F(CatalogSaverTest, AnElementWithoutANameRefusesTheSave)
{
    model.appendRow(with_children(folder_row("F"), {material_row("Mur")}));
    ASSERT_TRUE(save());
    // The material's parent is the folder and the component's is the material, so the message must
    // name the nearest container in each case. The parent pointers stay valid through the loop,
    // because just the last row added is removed.
    const struct
    {
        const char *title;
        QStandardItem *parent;
        CatalogRow row;
        const char *place;
    } cases[] = {
        {"material", model.item(0), with_attributes(material_row(""), {{"207", "Sans code"}}),
         "dans le dossier «\u00a0F\u00a0»"},
        {"component", model.item(0)->child(0), component_row(""),
         "dans l'ouvrage «\u00a0Mur\u00a0»"},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.title);
        // Read again for each case: every save writes its time into the file.
        const QByteArray old_catalog = read_file(catalog_path);
        messages.clear();
        // The parent takes over the row's items and removeRow deletes them later, so each row in
        // the table can be used once.
        test.parent->appendRow(test.row);
        EXPECT_FALSE(save());
        EXPECT_EQ(read_file(catalog_path), old_catalog);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages.at(0).message.toStdString(),
                  QString("Un élément sans nom %1 ne peut pas être enregistré\u00a0: le "
                          "catalogue ne pourrait pas le relire. Le catalogue n'est pas enregistré, "
                          "le fichier %2 reste tel qu'il était\u00a0; donnez un nom à cet élément.")
                      .arg(test.place, catalog_path)
                      .toStdString());
        // Once named, it is written and read back.
        test.parent->child(test.parent->rowCount() - 1)->setText("Nommé");
        // The refusal came from the empty name alone: with a text set, the same element is saved.
        EXPECT_TRUE(save());
        EXPECT_TRUE(read_file(catalog_path).contains("name=\"Nommé\""));
        // The tree goes back to F and Mur before the next case, and the save after it brings the
        // file back in step with the tree.
        test.parent->removeRow(test.parent->rowCount() - 1);
        ASSERT_TRUE(save());
    }
}

// A value holding what XML cannot hold (a vertical tab, a form feed, a zero character) made a
// file the program's own reader refuses, its backup left alone to open; a zero character cut
// the value short. The save is refused, naming the element, and the file stays as it was.
TEST_F(CatalogSaverTest, AValueXmlCannotHoldRefusesTheSaveAndNamesTheElement)
{
    model.appendRow(with_children(folder_row("F"), {material_row("Mur")}));
    ASSERT_TRUE(save());
    // Read once for all the cases, since no save succeeds inside the loop and the files must keep
    // these exact bytes.
    const QByteArray old_catalog = read_file(catalog_path);
    const QByteArray old_display = read_file(display_path);
    const struct
    {
        const char *title;
        // The row with the zero character passes its length, 5, to fromUtf8; without it the text
        // would end at "ab" and hold nothing forbidden.
        CatalogRow row;
        // The name the message should give. For the folder it is "Murs", without the form feed
        // that the name itself contains.
        const char *element;
        const char *character;
    } cases[] = {
        {"vertical tab in a value",
         with_attributes(material_row("Banche"), {{"209", QString::fromUtf8("Béton\vbanché")}}),
         "Banche", "U+000B"},
        {"zero character in a value",
         with_attributes(material_row("Banche"), {{"209", QString::fromUtf8("ab\0cd", 5)}}),
         "Banche", "U+0000"},
        {"form feed in a folder's name", folder_row("Murs\f"), "Murs", "U+000C"},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.title);
        messages.clear();
        model.item(0)->appendRow(test.row);
        EXPECT_FALSE(save());
        EXPECT_EQ(read_file(catalog_path), old_catalog);
        // The display file must stay too, although the fault lies in what the catalog would hold.
        EXPECT_EQ(read_file(display_path), old_display);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages.at(0).message.toStdString(),
                  QString("L'élément « %1 » contient un caractère qu'un fichier XML ne peut pas "
                          "contenir (%2) : le catalogue n'est pas enregistré, le fichier %3 reste "
                          "tel qu'il était.")
                      .arg(test.element, test.character, catalog_path)
                      .toStdString());
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Maison.xml"});
        // Left in place, this row would make the next case fail for the wrong character, and the
        // final save would be refused as well.
        model.item(0)->removeRow(model.item(0)->rowCount() - 1);
    }
    // With the offending rows gone the same model saves again, so a refusal does not block later
    // saves.
    EXPECT_TRUE(save());
}
