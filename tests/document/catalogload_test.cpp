/*
 * Checks how a catalog file and its display file become a tree with its registries and error
 * texts, and how that tree is written back. Most tests assemble a catalog from small markup
 * helpers, write it into the sample host's folder, read it and compare the tree as indented lines.
 * Saving goes through the fixture's write and written, which blank the save marker's name. Tests
 * of the parameterized suite run twice, once parsing the file and once playing back the check's
 * events. The display file has to be on disk before the read, and the host's data is shared by all
 * the reads of one test.
 */
#include "catalogfiles.h"
#include "samplehost.h"

#include "document/catalogfilecheck.h"
#include "document/catalogload.h"
#include "document/catalogsaver.h"

#include "foundation/attributedefault.h"
#include "foundation/catalogcheck.h"
#include "foundation/catalognames.h"
#include "foundation/maindatas.h"
#include "foundation/readlimits.h"
#include "foundation/workpulse.h"
#include "support/recordedmessages.h"

#include "host/attributedatas.h"
#include "host/creation.h"

#include "tree/catalogmodel.h"
#include "tree/folder.h"
#include "tree/material.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Some tests swap the region by replacing the exact text Region="FR", so that attribute must keep
// this spelling here. The marker node gives no row in the tree: a catalog made of head and tail
// alone reads as empty.
const QByteArray head = "<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n"
                        "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n"
                        "<Node name=\"------------------- marker -------------------\"/>\n";
const QByteArray tail = "</TarveloCatalog>\n";

// A material with its code attribute and further attributes ("id=value" pairs).
QByteArray group(const QString &name, const QStringList &attributes = {},
                 const QByteArray &children = QByteArray())
{
    // The name goes in twice, as the Group's name and as the value of attribute 83, so both naming
    // rules give the same material. Nothing is escaped: a caller passes text that is already valid
    // in an attribute, such as "A &amp; B".
    QByteArray text = "<Group name=\"" + name.toUtf8() +
                      "\"><GroupDef><Attribute id=\"83\" value=\"" + name.toUtf8() + "\"/>";
    for (const QString &attribute : attributes) {
        // Only the first equals sign separates, so a value may hold others. "207=x" gives the id
        // 207 and the value x; every entry needs its equals sign.
        const int equal = attribute.indexOf('=');
        text += "<Attribute id=\"" + attribute.left(equal).toUtf8() + "\" value=\"" +
                attribute.mid(equal + 1).toUtf8() + "\"/>";
    }
    return text + "</GroupDef>" + children + "</Group>\n";
}

QByteArray position(const QString &name, const QStringList &attributes = {})
{
    QByteArray text = group(name, attributes);
    // This renames the opening and closing tags and GroupDef to PositionDef in one go. It would
    // change the word inside a name or a value too, so the arguments must not contain "Group".
    text.replace("Group", "Position");
    return text;
}

QByteArray folder(const QString &name, const QByteArray &children)
{
    // The children are markup and go in as they are, which lets folders, materials and links be
    // nested in one another by passing the result of one helper to the next.
    return "<Node name=\"" + name.toUtf8() + "\">" + children + "</Node>\n";
}

} // namespace

// Fixture that owns a sample host, its folder on disk and the recorded messages for one test. Each
// test gets its own instance, so attributes registered or icons listed in the host's data by one
// test do not reach the next.
class CatalogLoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The icon path is a global that outlives the test. It is saved before it is pointed at
        // the host's folder, and TearDown puts it back for the tests that follow.
        saved_icon_path = app_icon_path;
        app_icon_path = host.environment.make_folder("program/icons") + "/";
        // These are the two icons the display entries lead to: an entry whose icon is "pièce" is
        // expected to give icon_97.png, and one naming icon_12.png gives that file.
        host.environment.write_file("program/icons/icon_97.png", "png");
        host.environment.write_file("program/icons/icon_12.png", "png");
    }
    void TearDown() override { app_icon_path = saved_icon_path; }

    // A catalog "catalogs/<name>.xml" of that content; returns its path.
    QString catalog(const QByteArray &content, const QString &name = "Maison")
    {
        // With the default name the path is the same at each call, which is why ReadingRules
        // writes a case's content just before reading it.
        return host.environment.write_file("catalogs/" + name + ".xml", content);
    }
    QString display(const QByteArray &content, const QString &name = "Maison")
    {
        // The content is XML in spite of the ini extension. The name must be that of the catalog
        // followed by _display, in the QLY_settings folder beside it, for the read to take it up.
        return host.environment.write_file("catalogs/QLY_settings/" + name + "_display.ini",
                                           content);
    }
    ReadResult read(const QString &path)
    {
        // The title is "Maison" whatever the path, so a catalog read from another folder still
        // gets that title. The flag chooses between parsing the file and playing back the events
        // of the check.
        return read_catalog(host.datas.get(), path, "Maison", through_check);
    }
    // Writes a read tree into "<folder>/Maison.xml" and its display file.
    void write(const ReadResult &result, const QString &folder)
    {
        // Both folders are made before the save, the one for the display file inside the one for
        // the catalog.
        const QString root = host.environment.make_folder(folder);
        host.environment.make_folder(folder + "/QLY_settings");
        // The saver gets a plain pointer to the model, so the result must stay alive until the
        // save is done. The expanded and selected rows are passed as the read gave them, which is
        // what makes a read followed by a write an unedited save.
        CatalogSaver saver(result.model.get(), result.expanded, result.selected, host.datas.get(),
                           root + "/Maison.xml", root + "/QLY_settings/Maison_display.ini");
        CatalogSaver::tell(saver.save());
    }
    QByteArray written(const QString &relative) const
    {
        // The marker's name is already blanked in what this returns, so the expected bytes must go
        // through without_marker_date as well before they are compared.
        return without_marker_date(read_file(host.environment.root() + "/" + relative));
    }

    SampleHost host;
    RecordedMessages messages;
    QString saved_icon_path;
    // Plain tests keep false and parse the file; the parameterized suite sets it from its
    // parameter in SetUp, before the test's body runs.
    bool through_check = false;
};

// The same reading rules whether the reader parses the file itself or plays back the events of
// the check that comes before an open.
class CatalogReadingTest : public CatalogLoadTest, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        // This override hides the base one, so the icon path and the icon files are set up only
        // because it is called here.
        CatalogLoadTest::SetUp();
        through_check = GetParam();
    }
};

INSTANTIATE_TEST_SUITE_P(BothWays, CatalogReadingTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             // The text becomes part of the test's name, so a failure tells which
                             // of the two ways of reading broke.
                             return info.param ? "PlayingTheChecksEvents" : "ParsingTheFile";
                         });

TEST_P(CatalogReadingTest, RichCatalogReadsAndWritesBackAsExpected)
{
    const QString path = catalog(fixture("rich/Maison.xml"));
    display(fixture("rich/QLY_settings/Maison_display.ini"));
    const ReadResult result = read(path);
    ASSERT_TRUE(result.model);
    EXPECT_EQ(result.title, "Maison");
    // Errors and unknown numbers each add their own signal after loading_completed. This catalog
    // has both, so all three are expected, in that order.
    EXPECT_EQ(result.emitted,
              (QStringList{"loading_completed", "errors_signal", "number_error_signal"}));
    // The texts follow the order in which the elements are met, with the link loops at the end. A
    // holds a link to B and B one to A, so the same loop is told twice, once from each of its
    // materials.
    EXPECT_EQ(
        result.errors,
        (QStringList{
            "L'attribut « 12a » de l'élément « Mur \"béton\" 'banché' » est ignoré : son numéro "
            "n'est pas un nombre entier. Corrigez-le dans le fichier pour qu'il soit lu.",
            "L'ouvrage « ENDUIT » dans le dossier « Finitions » porte le nom d'un autre ouvrage du "
            "catalogue (aux majuscules près) : il est renommé « ENDUIT - 1 ». Donnez-lui un autre "
            "nom si celui-ci ne convient pas.",
            "L'élément « Sans numéro » dans le dossier « Finitions » est ignoré avec tout ce qu'il "
            "contient : l'un de ses attributs n'a pas de numéro. Donnez-lui son numéro (id) dans "
            "le fichier pour que l'élément soit lu.",
            "Un élément sans nom dans le dossier « Finitions » est ignoré avec tout ce qu'il "
            "contient : son code (l'attribut 83) est vide ou absent. Donnez-lui un code dans le "
            "fichier pour qu'il soit lu.",
            "L'élément « Sans attributs » dans le dossier « Finitions » est ignoré avec tout ce "
            "qu'il contient : il n'a aucun attribut. Donnez-lui au moins son code (l'attribut 83) "
            "dans le fichier pour qu'il soit lu.",
            "Un dossier sans nom au premier niveau du catalogue est ignoré avec tout ce qu'il "
            "contient : donnez-lui un nom dans le fichier pour qu'il soit lu.",
            "Liens : Boucle détéctée : B -> A -> B", "Liens : Boucle détéctée : A -> B -> A"}));
    EXPECT_EQ(result.numbers, (QStringList{"9999", "55002"}));
    // The two numbers are listed together but registered differently: 9999 gets a numbered
    // "Attribut inconnu" name, while 55002 is marked as an import number.
    EXPECT_EQ(host.datas->attributes_dict.value("9999")->name, "Attribut inconnu (1)");
    EXPECT_TRUE(host.datas->attributes_dict.value("55002")->import_number);

    // Expansion and selection from the display file (older forms included), and the renamed
    // duplicate.
    EXPECT_EQ(names_of(*result.model, result.expanded),
              (QStringList{"Folder Gros œuvre", "Folder Murs", "Material Mur \"béton\" 'banché'",
                           "Folder Murs", "Material ENDUIT - 1"}));
    EXPECT_EQ(
        names_of(*result.model, result.selected),
        (QStringList{"Component Béton", "Link Enduit", "Material Enduit", "Material ENDUIT - 1"}));
    // A folder without an icon of its own adds the default folder image, so the list holds one
    // path per folder and may repeat a value.
    EXPECT_EQ(host.datas->icon_list,
              (QStringList{app_icon_path + "icon_97.png", ":/Images/folder.png",
                           app_icon_path + "icon_12.png", ":/Images/folder.png"}));
    EXPECT_EQ(host.datas->surface_list, QStringList{"\\\\Brique rouge"});

    // Registries; the orphan material rebuilt from the link block is in none.
    EXPECT_EQ(result.materials, (QStringList{"Mur \"béton\" 'banché'", "Cloison", "Enduit",
                                             "Peinture", "ENDUIT - 1", "A", "B"}));
    EXPECT_EQ(result.links, (QStringList{"Enduit", "Peinture", "B", "A"}));
    // Names are kept here in upper case, accents included, so that a material can be found
    // whatever the case of the name. "Cloison" and "Peinture" are in the material list but hold no
    // links, and so are not here.
    EXPECT_EQ(result.materials_with_links,
              (QStringList{"MUR \"BÉTON\" 'BANCHÉ'", "ENDUIT", "A", "B"}));
    // The false leaves out the attribute rows and keeps the elements, indented by two spaces a
    // level. The folder "Lien" for orphan materials comes after those of the file, which is why
    // the last line is a component two levels below it.
    const QStringList elements = tree_lines(result.model->invisibleRootItem(), false);
    EXPECT_EQ(elements.last(), "    Component Eau");
    EXPECT_TRUE(elements.contains("Folder Lien"));
    EXPECT_TRUE(elements.contains("      Link Enduit [Enduit de façade]"));

    write(result, "out");
    // The expected file is a fixture of its own, not the input: ignored elements are gone from it
    // and the renamed duplicate has its new name.
    EXPECT_EQ(written("out/Maison.xml"), without_marker_date(fixture("rich/expected/Maison.xml")));
    EXPECT_EQ(written("out/QLY_settings/Maison_display.ini"),
              without_marker_date(fixture("rich/expected/QLY_settings/Maison_display.ini")));

    // What this program wrote reads back and writes again unchanged.
    QDir().rename(host.environment.root() + "/out", host.environment.root() + "/again");
    const ReadResult again = read(host.environment.root() + "/again/Maison.xml");
    // Only the loops are left to tell. The first save wrote the renamed material under its new
    // name and left out what had been ignored, so reading that output finds none of those faults
    // again.
    EXPECT_EQ(again.errors, (QStringList{"Liens : Boucle détéctée : B -> A -> B",
                                         "Liens : Boucle détéctée : A -> B -> A"}));
    write(again, "out");
    // The second output is held against the same expected file as the first, so a save that
    // drifted a little at each round would be caught here.
    EXPECT_EQ(written("out/Maison.xml"), without_marker_date(fixture("rich/expected/Maison.xml")));
    EXPECT_EQ(written("out/QLY_settings/Maison_display.ini"),
              without_marker_date(fixture("rich/expected/QLY_settings/Maison_display.ini")));
    EXPECT_TRUE(messages.isEmpty());
}

// The sample catalog and its display file, opened and saved with no edit, keep every byte but
// the date of the last-save marker.
TEST_F(CatalogLoadTest, TheSampleCatalogSavedWithoutAnEditKeepsItsBytes)
{
    const QString sample = QStringLiteral(QUILLORY_SAMPLE "/C/Users/demo/Documents/Catalogues/");
    const QByteArray catalog_bytes = read_file(sample + "Vitrine Quillory.xml");
    const QByteArray display_bytes =
        read_file(sample + "QLY_settings/Vitrine Quillory_display.ini");
    // The sample's bytes are stored under the name "Maison", as the read and the expected output
    // paths use that name. Both files have to be renamed together or the display state would not
    // be found.
    display(display_bytes);
    const ReadResult result = read(catalog(catalog_bytes));
    ASSERT_TRUE(result.model);
    write(result, "out");
    // The comparison is with the sample's own bytes. Anything the reader dropped or the saver laid
    // out differently, down to the spacing, would show.
    EXPECT_EQ(written("out/Maison.xml"), without_marker_date(catalog_bytes));
    EXPECT_EQ(written("out/QLY_settings/Maison_display.ini"), without_marker_date(display_bytes));
    EXPECT_TRUE(messages.isEmpty());
}

// Small catalogs for the rules of reading, each with the tree it gives (elements only) and its
// error texts.
struct ReadCase
{
    const char *title;
    // Markup placed between head and tail, so its elements stand directly under the catalog's
    // root.
    QByteArray body;
    QStringList tree;
    // An empty list also means that errors_signal must not be emitted.
    QStringList errors;
};

TEST_P(CatalogReadingTest, ReadingRules)
{
    // The sentence names the folder "F", so a case using it must put its duplicates directly in a
    // folder of that name.
    const auto renamed = [](const QString &name, const QString &new_name) {
        return "L'ouvrage « " + name +
               " » dans le dossier « F » porte le nom d'un autre ouvrage "
               "du catalogue (aux majuscules près) : il est renommé « " +
               new_name + " ». Donnez-lui un autre nom si celui-ci ne convient pas.";
    };
    // Duplicates are found without regard to case. A name ending in digits counts up: the second
    // "Mur09" becomes "Mur10", and "mur99", which clashes with "Mur99", becomes "mur100", one
    // digit wider. Other names get " - 1". A folder's name loses its last part only when it ends
    // with the description twice: "Sols -- Dalles -- Dalles" is shortened, "Toits -- Tuiles"
    // described as "Ardoises" is not.
    const ReadCase cases[] = {
        {"only the marker", "", {}, {}},
        {"names differing in case",
         folder("F", group("Wall") + group("WALL")),
         {"Folder F", "  Material Wall", "  Material WALL - 1"},
         {renamed("WALL", "WALL - 1")}},
        {"trailing numbers go up, keeping their width",
         folder("F", group("Mur09") + group("Mur09") + group("Mur99") + group("mur99")),
         {"Folder F", "  Material Mur09", "  Material Mur10", "  Material Mur99",
          "  Material mur100"},
         {renamed("Mur09", "Mur10"), renamed("mur99", "mur100")}},
        {"an empty code attribute hides the name",
         folder("F", "<Group name=\"Named\"><GroupDef><Attribute id=\"83\" value=\"\"/>"
                     "</GroupDef></Group>"),
         {"Folder F"},
         {"Un élément sans nom dans le dossier « F » est ignoré avec tout ce qu'il contient : "
          "son code (l'attribut 83) est vide ou absent. Donnez-lui un code dans le fichier pour "
          "qu'il soit lu."}},
        {"an attribute without id takes the element and its children",
         folder("F", "<Group name=\"G\"><GroupDef><Attribute value=\"1\"/></GroupDef>" +
                         position("C") + "<Link name=\"X\"/></Group>" + group("H")),
         {"Folder F", "  Material H"},
         {"L'élément « G » dans le dossier « F » est ignoré avec tout ce qu'il contient : l'un "
          "de ses attributs n'a pas de numéro. Donnez-lui son numéro (id) dans le fichier pour "
          "que l'élément soit lu."}},
        {"a folder ending with its description once more",
         "<Node name=\"Sols -- Dalles -- Dalles\" comment=\"Dalles\"/>"
         "<Node name=\"Murs -- \"/><Node name=\"Toits -- Tuiles\" comment=\"Ardoises\"/>",
         {"Folder Sols -- Dalles [Dalles]", "Folder Murs -- ", "Folder Toits -- Tuiles [Ardoises]"},
         {}},
        {"a component directly in a folder, unknown tags, comments and a nameless link",
         folder("F", "<!-- note -->" + position("C") + "<Other/><Link/>"),
         {"Folder F", "  Component C"},
         {"Un lien sans nom dans le dossier « F » est ignoré : donnez-lui dans le fichier le nom "
          "de l'ouvrage qu'il désigne."}},
        {"a component or a link holds no element: what the file nests in them is not read",
         folder("F", group("M", {},
                           "<Position name=\"C\"><PositionDef><Attribute id=\"83\" value=\"C\"/>"
                           "</PositionDef>" +
                               group("N") + position("D") +
                               "<Link name=\"X\"/></Position><Link name=\"L\">" + group("O") +
                               position("E") + "<Link name=\"Y\"/></Link>")),
         {"Folder F", "  Material M", "    Component C", "    Link L"},
         {}},
        {"links accepted under any element",
         folder("F", "<Links><LinkDef name=\"Absent\">" + position("P") + "</LinkDef></Links>"),
         {"Folder F", "Folder Lien", "  Material Absent", "    Component P"},
         {}},
    };
    for (const ReadCase &test : cases) {
        SCOPED_TRACE(test.title);
        const ReadResult result = read(catalog(head + test.body + tail));
        ASSERT_TRUE(result.model);
        EXPECT_EQ(tree_lines(result.model->invisibleRootItem(), false), test.tree);
        EXPECT_EQ(result.errors, test.errors);
        // The signal and the list must agree in both directions, so that a window is neither
        // opened for nothing nor left out when there is something to tell.
        EXPECT_EQ(result.emitted.contains("errors_signal"), !test.errors.isEmpty());
        EXPECT_FALSE(result.emitted.contains("number_error_signal"));
    }
}

TEST_F(CatalogLoadTest, RenamedDuplicatesAreExpandedAndSelected)
{
    const ReadResult result =
        read(catalog(head + folder("F", group("Wall") + group("WALL")) + tail));
    // No display file is written in this test, so the two lists come from the renaming alone. The
    // first "Wall" kept its name and is in neither.
    EXPECT_EQ(names_of(*result.model, result.expanded), QStringList{"Material WALL - 1"});
    EXPECT_EQ(names_of(*result.model, result.selected), QStringList{"Material WALL - 1"});
}

TEST_F(CatalogLoadTest, UnknownNumbersAreRegisteredOnceAndKept)
{
    QByteArray materials;
    // A hundred attributes bear just two unknown numbers, so a reader registering a number at each
    // meeting would show up in the list below.
    for (int index = 0; index < 50; ++index)
        materials += group(QString("M%1").arg(index), {"8888=v", "7777=w"});
    const ReadResult result = read(catalog(head + folder("F", materials) + tail));
    // Numbers are listed in the order they are first met, and that order also numbers their names:
    // 8888 is "Attribut inconnu (1)" although it is the higher of the two.
    EXPECT_EQ(result.numbers, (QStringList{"8888", "7777"}));
    EXPECT_EQ(result.emitted, (QStringList{"loading_completed", "number_error_signal"}));
    EXPECT_EQ(host.datas->attributes_dict.value("8888")->name, "Attribut inconnu (1)");
    EXPECT_EQ(host.datas->attributes_dict.value("7777")->name, "Attribut inconnu (2)");
    EXPECT_EQ(host.datas->attributes_dict.value("8888")->option, "Unknown");
    const QStringList lines = tree_lines(result.model->invisibleRootItem());
    // Every material keeps its own value of the unknown attribute; registering the number once
    // does not drop the later ones.
    EXPECT_EQ(lines.filter("@8888 v").size(), 50);
    // 7777 sorts before 8888 among the other attributes.
    EXPECT_LT(lines.indexOf("    @7777 w"), lines.indexOf("    @8888 v"));
}

TEST_F(CatalogLoadTest, CodeAttributeUnknownToTheHostNamesNothing)
{
    // Makes 575 the code attribute before the read, a number the sample host does not define.
    attribut_default_obj.set_current("575");
    const ReadResult result = read(
        catalog(head +
                folder("F", "<Group name=\"Mur\"><GroupDef><Attribute id=\"575\" value=\"code\"/>"
                            "</GroupDef></Group>") +
                tail));
    EXPECT_EQ(result.numbers, QStringList{"575"});
    // The material takes its Group name "Mur" and not the value "code", because the code attribute
    // is unknown. That value is still kept, as an ordinary row under 575.
    EXPECT_EQ(tree_lines(result.model->invisibleRootItem()),
              (QStringList{"Folder F", "  @207 ", "  Material Mur", "    @207 ", "    @575 code"}));
}

TEST_P(CatalogReadingTest, FormulasFollowTheHostVersionAndTheRegion)
{
    // The formula puts three things side by side: a function name in its exact case, the same in
    // lower case, and an attribute written by its name. Each case below shows which of them is
    // converted.
    const QByteArray body =
        folder("F", group("M", {"267=MT_Wand(1)+mt_wand(2)+@Longueur@", "2001=1"}));
    const struct
    {
        QString version;
        QByteArray region;
        QString formula;
        QString user_formula;
    } cases[] = {
        {"2025", "FR", "Obj_Wall(1)+mt_wand(2)+@220@", "@220@*@221@"},
        {"2022", "FR", "MT_Wand(1)+mt_wand(2)+@220@", "@220@*@221@"},
        // Names of another language are left to the formula check.
        {"2025", "DE", "Obj_Wall(1)+mt_wand(2)+@Longueur@", "@220@*@221@"},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE((test.version + " " + test.region).toStdString());
        // The host's version and the catalog's region are both inputs of the conversion, so they
        // are set before the read. The host is shared by the cases, and each one sets its version
        // again.
        host.datas->version_tarvelo_current = test.version;
        QByteArray content = head + body + tail;
        content.replace("Region=\"FR\"", "Region=\"" + test.region + "\"");
        const ReadResult result = read(catalog(content));
        const QStringList lines = tree_lines(result.model->invisibleRootItem());
        EXPECT_TRUE(lines.contains("    @267 " + test.formula)) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.contains("    @2001 " + test.user_formula));
        EXPECT_EQ(host.datas->formula_convert_name, test.region == "FR");
    }
}

TEST_P(CatalogReadingTest, RegionGbStandsForEnglish)
{
    // Puts the language at EN for this test, so that region GB has to be matched with a code
    // spelled differently.
    LanguageGuard english("EN");
    QByteArray content = head + tail;
    content.replace("Region=\"FR\"", "Region=\"GB\"");
    read(catalog(content));
    EXPECT_TRUE(host.datas->formula_convert_name);
    // The space after the attribute goes with it. The root then has no region at all, and names
    // are still converted as for the current language.
    content.replace("Region=\"GB\" ", "");
    read(catalog(content));
    EXPECT_TRUE(host.datas->formula_convert_name);
}

TEST_F(CatalogLoadTest, LinkBlockUnderVersion2022WarnsOncePerBlock)
{
    host.datas->version_tarvelo_current = "2022";
    const QByteArray links = "<Links><LinkDef name=\"M\"/></Links>";
    // One block stands directly under the root and the other inside the folder, which makes two
    // warnings. Both define the existing material "M", so the warning does not depend on a
    // material being absent.
    read(catalog(head + links + folder("F", group("M") + links) + tail));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages.at(0).message.startsWith(
        "Ce catalogue utilise des liens et ne sont pas compatible avec Tarvelo 2022\n"));
}

TEST_F(CatalogLoadTest, OrphanMaterialShowsTheLinksThatNameIt)
{
    const ReadResult result = read(
        catalog(head + "<Links><LinkDef name=\"Absent\">" + position("P") + "</LinkDef></Links>" +
                folder("F", group("A", {}, "<Link name=\"Absent\"/>") +
                                group("B", {}, "<Link name=\"Absent\"/>")) +
                tail));
    // Row 0 is the folder "F" of the file; the one holding the orphans is added after it.
    const QStandardItem *orphan_folder = result.model->item(1);
    ASSERT_NE(orphan_folder, nullptr);
    EXPECT_EQ(orphan_folder->text(), "Lien");
    // Child 0 of a folder is its description row, the 207, so the first material is child 1.
    const auto *orphan = dynamic_cast<const Material *>(orphan_folder->child(1));
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(orphan->text(), "Absent");
    // Both links are read after the block that defines "Absent", and the rebuilt material still
    // counts the two of them.
    EXPECT_EQ(orphan->used_by_links_count(), 2);
    // It can be shown and counted, but its name stays out of the material registry, like the
    // orphan of the rich catalog.
    EXPECT_FALSE(result.materials.contains("Absent"));
}

// Three sibling folders of one name against the display entries of that name.
TEST_P(CatalogReadingTest, DisplayEntriesOfSameNamedSiblings)
{
    const QByteArray body = folder("Murs", group("A")) + folder("Murs", group("B")) +
                            folder("Murs", group("C")) + folder("Sols", group("D"));
    // The catalog is written once and read for every case; only the display file changes between
    // the reads.
    const QString path = catalog(head + body + tail);
    const struct
    {
        const char *title;
        QByteArray entries;
        QStringList expanded;
        QStringList selected;
        QStringList icons;
    } cases[] = {
        {"two entries: the third folder has none and its rows match the parent's entries",
         "<Node name=\"Murs\" expanded=\"True\" icon=\"pièce\"><Group name=\"A\" "
         "selected=\"True\"/>"
         "</Node><Node name=\"Murs\" selected=\"True\" icon=\"icon_12.png\"/>"
         "<Group name=\"C\" selected=\"True\"/><Node name=\"Sols\" expanded=\"True\"/>",
         {"Folder Murs", "Folder Sols"},
         {"Material A", "Folder Murs", "Material C"},
         {"icon_97.png", "icon_12.png"}},
        {"one entry serves all three",
         "<Node name=\"Murs\" expanded=\"True\" icon=\"pièce\"><Group name=\"A\" "
         "selected=\"True\"/>"
         "</Node>",
         {"Folder Murs", "Folder Murs", "Folder Murs"},
         {"Material A"},
         {"icon_97.png", "icon_97.png", "icon_97.png"}},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.title);
        // The icon list belongs to the host's data and grows from one read to the next, so it is
        // emptied to hold this case's icons only.
        host.datas->icon_list.clear();
        display("<Quillorie>" + test.entries + "</Quillorie>");
        const ReadResult result = read(path);
        EXPECT_EQ(names_of(*result.model, result.expanded), test.expanded);
        EXPECT_EQ(names_of(*result.model, result.selected), test.selected);
        // Only the file names are compared, which keeps the host's folder out of the expected
        // values.
        QStringList icons;
        for (const QString &icon : host.datas->icon_list)
            icons.append(icon.mid(icon.lastIndexOf('/') + 1));
        EXPECT_EQ(icons, test.icons);
        // The folders without an entry keep the default icon.
        const auto *third = dynamic_cast<const Folder *>(result.model->item(2));
        ASSERT_NE(third, nullptr);
        // Three expected icons mean that the single entry served the third folder too. With two,
        // that folder had no entry and shows the default image.
        EXPECT_EQ(third->icon_path_str(), test.icons.size() == 3 ? app_icon_path + "icon_97.png"
                                                                 : QString(":/Images/folder.png"));
    }
}

TEST_F(CatalogLoadTest, UnreadableFilesGiveAnEmptyTreeAndOneError)
{
    const struct
    {
        const char *title;
        QString path;
    } cases[] = {
        {"not XML", catalog("<TarveloCatalog><Node name=\"a\"></TarveloCatalog>")},
        // Read as far as the fault, yet nothing of it is kept.
        {"broken after good elements",
         catalog(head + folder("F", group("A", {}, "<Link name=\"B\"/>")) + "<Node name=\"G\">" +
                 group("B") + "</Group>" + tail)},
        {"missing", host.environment.root() + "/catalogs/Absent.xml"},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.title);
        const ReadResult result = read(test.path);
        // A failed read still gives a model, with no rows, so a caller can use the result without
        // testing for null first.
        ASSERT_TRUE(result.model);
        EXPECT_EQ(result.model->rowCount(), 0);
        EXPECT_TRUE(result.materials.isEmpty());
        EXPECT_TRUE(result.links.isEmpty());
        EXPECT_TRUE(result.expanded.isEmpty());
        // Stops here on any other count, since the next check takes the first element of the list.
        ASSERT_EQ(result.errors.size(), 1);
        // Which file, in a sentence; the parser's and the system's words stay in the log.
        EXPECT_TRUE(result.errors.first().startsWith(
            "Le catalogue " + QDir::toNativeSeparators(test.path) + " ne peut pas être "))
            << result.errors.first().toStdString();
        // The end of loading is told even when the read fails, followed by the errors; a listener
        // waiting for loading_completed is not left waiting.
        EXPECT_EQ(result.emitted, (QStringList{"loading_completed", "errors_signal"}));
    }
    // A broken display file only loses the display state.
    display("<Quillorie><Node");
    const ReadResult result = read(catalog(head + folder("F", group("A")) + tail));
    EXPECT_EQ(tree_lines(result.model->invisibleRootItem(), false),
              (QStringList{"Folder F", "  Material A"}));
    EXPECT_TRUE(result.errors.isEmpty());
}

// The names a reader registers are those of the tree it builds, which keeps them: two catalogs
// read one after the other keep each their own.
TEST_F(CatalogLoadTest, EachTreeReadKeepsItsOwnRegistries)
{
    // The reader is used directly here, because the registries are reached through its model. Both
    // readers work on the same host data and stay alive together to the end of the test.
    CatalogLoad first(
        host.datas.get(),
        catalog(head + folder("F", group("A", {}, "<Link name=\"B\"/>") + group("B")) + tail),
        "Maison");
    ASSERT_TRUE(first.run());
    CatalogLoad second(host.datas.get(), catalog(head + folder("G", group("C")) + tail), "Atelier");
    ASSERT_TRUE(second.run());
    // The first tree's names are looked at after the second read is done. Registries shared
    // through the host's data would show "C" here, or have lost "A" and "B".
    const CatalogNames &names = first.model()->catalog_names();
    EXPECT_EQ(names.material_list, (QStringList{"A", "B"}));
    EXPECT_EQ(names.material_upper_list, (QStringList{"A", "B"}));
    EXPECT_EQ(names.link_list, QStringList{"B"});
    EXPECT_EQ(names.material_with_link_list, QStringList{"A"});
    EXPECT_EQ(first.materials(), names.material_list.names());
    const CatalogNames &other = second.model()->catalog_names();
    // The second catalog has no links, so its two link lists must be empty and hold nothing of the
    // first one's "B" and "A".
    EXPECT_EQ(other.material_list, QStringList{"C"});
    EXPECT_EQ(other.material_upper_list, QStringList{"C"});
    EXPECT_TRUE(other.link_list.isEmpty());
    EXPECT_TRUE(other.material_with_link_list.isEmpty());
}

TEST_F(CatalogLoadTest, ConversionFlagEmptiesTheRowFactoryCache)
{
    const QString path = catalog(head + folder("F", group("A", {"209=1"})) + tail);
    // This read fills the row factory's cache, without which the checks on its size below would
    // prove nothing.
    read(path);
    Creation *factory = host.datas->creation_line;
    ASSERT_GT(factory->value_cache_size(), 0);
    {
        // Building a reader without the flag leaves the cache as it is. The block ends this
        // reader's life before the next one is made.
        CatalogLoad reader(host.datas.get(), path, "Maison");
        EXPECT_GT(factory->value_cache_size(), 0);
    }
    // The constructor alone empties the cache: run is not called in this test.
    CatalogLoad converting(host.datas.get(), path, "Maison", true);
    EXPECT_EQ(factory->value_cache_size(), 0);
}

TEST_P(CatalogReadingTest, EscapedTextsAndNestedFoldersReadAsWritten)
{
    // Two attributes carry a prefix next to a plain one of the same local name, q:name beside name
    // and q:id beside id. Only the plain ones may be read, or the material would be named "ignoré"
    // and attribute 310 would become 1.
    const QByteArray body =
        "<Node name=\"Gros &amp; second &#38; &lt;œuvre&gt;\" comment=\"a &quot;b&quot; &#233;\">"
        "<Node name=\"Intérieur\">" +
        group("A &amp; B", {"207=x &lt; y &amp;&amp; z", "310=l&apos;eau&#9;&#38;&#38; co"}) +
        "<Group xmlns:q=\"urn:q\" q:name=\"ignoré\" name=\"C\"><GroupDef>"
        "<Attribute id=\"83\" value=\"C &#38;\"/><Attribute q:id=\"1\" id=\"310\" value=\"&amp;\"/>"
        "</GroupDef></Group>"
        "</Node><Node name=\"Vide\"/></Node>";
    const ReadResult result = read(catalog(head + body + tail));
    ASSERT_TRUE(result.model);
    // Named entities and character references both give their character, and doubled ones stay
    // doubled: "&#38;&#38;" reads as two ampersands. The folder's comment shows twice, as the
    // description in brackets and as its 207 row.
    EXPECT_EQ(tree_lines(result.model->invisibleRootItem()),
              QStringList({"Folder Gros & second & <œuvre> [a \"b\" é]", "  @207 a \"b\" é",
                           "  Folder Intérieur", "    @207 ", "    Material A & B [x < y && z]",
                           "      @207 x < y && z", "      @310 l'eau\t&& co", "    Material C &",
                           "      @207 ", "      @310 &", "  Folder Vide", "    @207 "}));
    EXPECT_TRUE(result.errors.isEmpty()) << result.errors.join("\n").toStdString();
}

// Line breaks written as character references are part of the values: the description cell
// and its 207 row agree, and a save without an edit writes them back as read.
TEST_P(CatalogReadingTest, LineBreaksInValuesAreKeptAndWrittenBackAsRead)
{
    // Written as references, these characters survive; XML turns a raw line break or tab inside an
    // attribute value into a space. The values hold a lone line feed, a carriage return with a
    // line feed, a tab and a lone carriage return, so each form is covered.
    const QByteArray material =
        group("M", {"207=Ligne 1&#10;Ligne 2&#13;&#10;fin", "310=a&#10;b&#9;c&#13;d"});
    const ReadResult result = read(catalog(head + folder("F", material) + tail));
    ASSERT_TRUE(result.model);
    EXPECT_EQ(tree_lines(result.model->invisibleRootItem()),
              QStringList({"Folder F", "  @207 ", "  Material M [Ligne 1\nLigne 2\r\nfin]",
                           "    @207 Ligne 1\nLigne 2\r\nfin", "    @310 a\nb\tc\rd"}));
    write(result, "out");
    const QByteArray output = written("out/Maison.xml");
    // The pair stays two references on writing, &#13;&#10;, and is not reduced to a single line
    // break.
    EXPECT_TRUE(
        output.contains("<Attribute id=\"207\" value=\"Ligne 1&#10;Ligne 2&#13;&#10;fin\"/>"))
        << output.toStdString();
    EXPECT_TRUE(output.contains("<Attribute id=\"310\" value=\"a&#10;b&#9;c&#13;d\"/>"))
        << output.toStdString();
}

// A text pasted from a file that began with a byte order mark begins with U+FEFF: the names
// and values holding one keep it at every open, and a save writes them back as read.
TEST_P(CatalogReadingTest, ALeadingByteOrderMarkStaysInNamesAndValues)
{
    const QString mark(QChar(0xFEFF));
    // Attribute 207 begins with two marks, so a reader stripping just one would still be noticed,
    // and 310 holds nothing but a mark, which must not turn into an empty value.
    const QByteArray body =
        folder(mark + "Murs", group(mark + "M", {"207=" + mark + mark + "Mur", "310=" + mark}));
    const QStringList tree = {"Folder " + mark + "Murs", "  @207 ",
                              "  Material " + mark + "M [" + mark + mark + "Mur]",
                              "    @207 " + mark + mark + "Mur", "    @310 " + mark};
    const ReadResult result = read(catalog(head + body + tail));
    ASSERT_TRUE(result.model);
    EXPECT_EQ(tree_lines(result.model->invisibleRootItem()), tree);
    write(result, "out");
    const QByteArray output = written("out/Maison.xml");
    // EF BB BF are the UTF-8 bytes of U+FEFF. The hexadecimal escape ends at the M, which is no
    // hexadecimal digit.
    EXPECT_TRUE(output.contains("<Node name=\"\xEF\xBB\xBFMurs\">")) << output.toStdString();
    EXPECT_TRUE(output.contains("value=\"\xEF\xBB\xBF\xEF\xBB\xBFMur\"/>")) << output.toStdString();
    // Reads the file just saved, to show that the marks survive a whole round and not only the
    // first open.
    const ReadResult again = read(host.environment.root() + "/out/Maison.xml");
    ASSERT_TRUE(again.model);
    EXPECT_EQ(tree_lines(again.model->invisibleRootItem()), tree);
}

// libxml2 reports namespace slips as errors without clearing the file's well-formedness, and
// they touch nothing the catalog holds: the open, its reading of the check's events and the
// library's own parse read the same tree.
TEST_P(CatalogReadingTest, NamespaceSlipsReadAsTheCheckLetThemThrough)
{
    // The slips are a namespace address with a space in it, a prefix q that is never declared, an
    // attribute name ending at its colon, and an address with a backquote. The shared head is not
    // used because the root needs its own declarations.
    const QByteArray content =
        "<?xml version='1.0' encoding='UTF-8'?>\n"
        "<TarveloCatalog xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance x\" Region=\"FR\" "
        "version=\"1.0\" xsi:noNamespaceSchemaLocation=\"../Xsd/TarveloCatalog.xsd\">\n"
        "<Node name=\"F\" q:comment=\"x\" xsi:=\"y\">\n" +
        group("M", {"202=m"}) +
        "<Group name=\"N\" xmlns:b=\"a`b\"><GroupDef><Attribute id=\"83\" value=\"N\"/>"
        "<Attribute id=\"207\" value=\"d\" xsi:type=\"t\"/></GroupDef></Group>\n"
        "</Node>\n" +
        tail;
    const QString path = catalog(content);
    // The check has to accept the file with no error and recognize its kind; the reader is then
    // held to the same answer by the tree below.
    const CatalogFileVerdict verdict = catalog_file_verdict(path);
    EXPECT_EQ(verdict.error.toStdString(), "");
    EXPECT_EQ(verdict.kind, catalog_kind_xml_o);
    const ReadResult result = read(path);
    ASSERT_TRUE(result.model);
    // The description "d" is read although its Attribute also has a prefixed type attribute, and
    // the folder shows no description, as q:comment is not its comment.
    EXPECT_EQ(tree_lines(result.model->invisibleRootItem(), false),
              QStringList({"Folder F", "  Material M", "  Material N [d]"}));
    EXPECT_TRUE(result.errors.isEmpty()) << result.errors.join("\n").toStdString();
}

// Bytes the declared encoding cannot decode once made libxml2 stop there without an error, as
// if the file ended: the catalog opened cut short. It is refused, by the check and the reader.
TEST_P(CatalogReadingTest, BytesOutsideTheDeclaredEncodingAreRefused)
{
    QByteArray body;
    for (int index = 0; index < 5000; ++index)
        body += folder("Dossier " + QString::number(index), QByteArray());
    const QByteArray content = "<?xml version='1.0' encoding='windows-1252'?>\n"
                               "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n" +
                               body + "<Node name=\"Cloisons \x81\"/>\n" + tail;
    const QString path = catalog(content);
    const CatalogFileVerdict verdict = catalog_file_verdict(path);
    EXPECT_EQ(verdict.kind, QString());
    EXPECT_EQ(verdict.reason.toStdString(),
              "Le fichier n'est pas un XML bien formé : octets hors de l'encodage déclaré "
              "(windows-1252) à la ligne 5003.");
    const ReadResult result = read(path);
    ASSERT_TRUE(result.model);
    // None of the 5,000 good folders before the bad byte may remain, or the catalog would look
    // complete while being cut short.
    EXPECT_EQ(result.model->rowCount(), 0);
    EXPECT_EQ(result.errors, QStringList{"Le catalogue " + QDir::toNativeSeparators(path) +
                                         " ne peut pas être lu. " + verdict.reason});
}

// A document type whose attribute list repeats a value is a validity slip libxml2 reports
// through another path than its parse errors: the check and the reader both crashed on it.
// The file is well-formed: it opens, its document type told as not kept.
TEST_P(CatalogReadingTest, ADocumentTypeRepeatingAnEnumeratedValueOpens)
{
    const QString path = catalog(fixture("doctype-repeated-enumeration.xml"));
    const CatalogFileVerdict verdict = catalog_file_verdict(path);
    EXPECT_EQ(verdict.error.toStdString(), "");
    EXPECT_EQ(verdict.kind, catalog_kind_xml_o);
    // The file opens, yet the verdict tells what a save would not carry over, with the line where
    // it stands.
    EXPECT_TRUE(verdict.unkept.contains("déclaration de type de document (la première à la "
                                        "ligne 2)"))
        << verdict.unkept.toStdString();
    const ReadResult result = read(path);
    ASSERT_TRUE(result.model);
    EXPECT_EQ(tree_lines(result.model->invisibleRootItem(), false),
              QStringList({"Folder Murs", "  Material Mur"}));
    EXPECT_TRUE(result.errors.isEmpty()) << result.errors.join("\n").toStdString();
}

// A notation declared without a system or a public identifier is no XML: libxml2 and xmllint
// refuse the file. The check and the reader refuse it too, naming its line.
TEST_P(CatalogReadingTest, ANotationWithoutIdentifierIsRefused)
{
    const QByteArray content = "<?xml version='1.0' encoding='UTF-8'?>\n"
                               "<!DOCTYPE TarveloCatalog [\n<!NOTATION x >\n]>\n"
                               "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n" +
                               folder("F", group("M")) + tail;
    const QString path = catalog(content);
    const CatalogFileVerdict verdict = catalog_file_verdict(path);
    EXPECT_EQ(verdict.kind, QString());
    EXPECT_EQ(verdict.reason.toStdString(),
              "Le fichier n'est pas un XML bien formé\u00a0: erreur à la ligne 3.");
    const ReadResult result = read(path);
    ASSERT_TRUE(result.model);
    EXPECT_EQ(result.model->rowCount(), 0);
    // The reader's error is the path followed by the check's own reason, word for word, so the
    // user is told the same thing by both.
    EXPECT_EQ(result.errors, QStringList{"Le catalogue " + QDir::toNativeSeparators(path) +
                                         " ne peut pas être lu. " + verdict.reason});

    // With its identifier the notation is well-formed: the catalog opens.
    QByteArray named = content;
    // Only the identifier is added. The rest of the catalog is the same, which shows that it was
    // the notation alone that made the file refused.
    named.replace("<!NOTATION x >", "<!NOTATION x SYSTEM \"image/jpeg\">");
    const QString named_path = catalog(named);
    EXPECT_EQ(catalog_file_verdict(named_path).kind, catalog_kind_xml_o);
    const ReadResult opened = read(named_path);
    ASSERT_TRUE(opened.model);
    EXPECT_EQ(tree_lines(opened.model->invisibleRootItem(), false),
              QStringList({"Folder F", "  Material M"}));
}

TEST_F(CatalogLoadTest, EntitiesOfADocumentTypeAreNotRead)
{
    // Catalogs hold no document type: one whose values use its entities is refused, with the
    // check's sentence, by the check before an open and by the reader alike.
    const QByteArray content = "<?xml version='1.0' encoding='UTF-8'?>\n"
                               "<!DOCTYPE TarveloCatalog [<!ENTITY e \"Béton\">]>\n"
                               "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n" +
                               folder("F", group("M", {"207=x &e; y"})) + tail;
    const QString path = catalog(content);
    EXPECT_EQ(catalog_file_error(path).toStdString(), "Entity 'e' not defined (line 4)");
    const ReadResult result = read(path);
    ASSERT_TRUE(result.model);
    EXPECT_EQ(result.model->rowCount(), 0);
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_EQ(result.errors.first().toStdString(),
              ("Le catalogue " + QDir::toNativeSeparators(path) +
               " ne peut pas être lu. Le fichier utilise à la ligne 4 l'entité « &e; », qu'il "
               "déclare lui-même : l'éditeur ne lit pas les entités déclarées dans un fichier.")
                  .toStdString());
}

TEST_P(CatalogReadingTest, NestingPastTheDepthLimitIsRefusedBeforeAnythingWalksIt)
{
    // 100,000 nested materials overflowed the stack; 100,000 nested folders took hours, each
    // row walking up all the folders above it.
    const auto nested = [](const QByteArray &element, int levels) {
        // All the opening tags come first and then as many closing ones, so each element lies
        // inside the one before. The names n0, n1 and so on keep the levels distinct.
        QByteArray body;
        for (int level = 0; level < levels; ++level)
            body += "<" + element + " name=\"n" + QByteArray::number(level) + "\">";
        for (int level = 0; level < levels; ++level)
            body += "</" + element + ">";
        return body;
    };
    // The root counts as a level: catalog_depth_limit folders below it make one too many, while
    // one folder fewer is accepted further down. The Group case is nested in a folder, so the
    // limit holds across kinds of elements.
    const struct
    {
        const char *title;
        QByteArray body;
    } refused[] = {
        {"100,000 folders", nested("Node", 100000)},
        {"100,000 materials", folder("F", nested("Group", 100000))},
        {"one level too many", nested("Node", catalog_depth_limit)},
    };
    for (const auto &test : refused) {
        SCOPED_TRACE(test.title);
        const QString path = catalog(head + test.body + tail);
        // The check before an open refuses the file by itself; the reader's refusal is tested
        // after it.
        EXPECT_EQ(catalog_file_error(path), depth_refusal());
        const ReadResult result = read(path);
        ASSERT_TRUE(result.model);
        EXPECT_EQ(result.model->rowCount(), 0);
        EXPECT_EQ(result.errors,
                  QStringList{"Le catalogue " + QDir::toNativeSeparators(path) +
                              " ne peut pas être lu. " + catalog_file_verdict(path).reason});
    }
    // The root and 255 folders: as deep as a catalog goes.
    const QString deepest = catalog(head + nested("Node", catalog_depth_limit - 1) + tail);
    EXPECT_EQ(catalog_file_error(deepest), QString());
    const ReadResult result = read(deepest);
    ASSERT_TRUE(result.model);
    // One row at the top is right here, as every other folder lies below it.
    EXPECT_EQ(result.model->rowCount(), 1);
    EXPECT_TRUE(result.errors.isEmpty()) << result.errors.join("\n").toStdString();
}

TEST_F(CatalogLoadTest, DisplayFileDeclaringEntitiesIsNotRead)
{
    // Its entity, used in every entry, was expanded again at each read of each entry: the
    // catalog opens without the display state, as with any display file that cannot be read.
    const QString path = catalog(head + folder("F", group("A") + group("B")) + tail);
    // The entries are shared by both display files of this test, which differ only in the document
    // type and in how the folder's name is written.
    const QByteArray entries = "<Node name=\"F\" expanded=\"True\" selected=\"True\">"
                               "<Group name=\"A\" selected=\"True\"/></Node></Quillorie>";
    display("<?xml version='1.0'?>\n<Quillorie>" + entries);
    const ReadResult plain = read(path);
    EXPECT_EQ(plain.expanded.size(), 1);
    // The folder "F" and its material "A" are both selected. This first read shows that the
    // entries work, so the empty lists further down can only come from the refusal.
    EXPECT_EQ(plain.selected.size(), 2);

    QByteArray declaring = entries;
    // The folder's name is now written through the entity. Expanded, it would give "F" and match
    // the folder as before.
    declaring.replace("\"F\"", "\"&f;\"");
    display("<?xml version='1.0'?>\n<!DOCTYPE Quillorie [<!ENTITY f \"F\">]>\n<Quillorie>" +
            declaring);
    const ReadResult result = read(path);
    ASSERT_TRUE(result.model);
    EXPECT_EQ(tree_lines(result.model->invisibleRootItem(), false),
              (QStringList{"Folder F", "  Material A", "  Material B"}));
    // Neither list may hold a part of the state: the display file is dropped as a whole, and
    // without an error for the user.
    EXPECT_TRUE(result.expanded.isEmpty());
    EXPECT_TRUE(result.selected.isEmpty());
    EXPECT_TRUE(result.errors.isEmpty());
}

TEST_F(CatalogLoadTest, CatalogTooLargeToHoldIsRefusedBeforeItIsRead)
{
    // The content is a good catalog, so that only the file's size can be the reason for the
    // refusal.
    const QString path = catalog(head + folder("F", group("A")) + tail);
    QFile file(path);
    // Sparse: nothing of it is written to disk.
    ASSERT_TRUE(file.resize(xml_file_size_limit + 1));
    // The refusal must not be empty, for an empty text would mean the file is accepted and the
    // comparisons below would then prove nothing about the limit.
    const QString too_large = file_size_refusal(path);
    ASSERT_FALSE(too_large.isEmpty());
    EXPECT_EQ(catalog_file_error(path), too_large);
    const ReadResult result = read(path);
    ASSERT_TRUE(result.model);
    EXPECT_EQ(result.model->rowCount(), 0);
    EXPECT_EQ(result.errors, QStringList{"Le catalogue " + QDir::toNativeSeparators(path) +
                                         " ne peut pas être lu. " + too_large});
}

// Room values keep the form the file gave them, codes or positions in the code lists, when
// nothing was edited.
TEST_F(CatalogLoadTest, RoomValuesWriteBackAsTheFileHoldsThem)
{
    const struct
    {
        const char *title;
        QStringList values; // 231, 232, 233, 235
    } cases[] = {
        {"codes", {"R", "N", "NH", "SU 2"}},
        {"other codes", {"bc", "L", "SH", "SD"}},
        {"positions", {"0", "1", "3", "4"}},
        {"other positions", {"5", "2", "0", "2"}},
    };
    // In the same order as each case's values, since both lists are read with one index.
    const QStringList numbers = {"231", "232", "233", "235"};
    // Finds the four room attributes and leaves out 83 and the others. The first group gives the
    // number, the second the value as it stands in the file.
    static const QRegularExpression room_attribute(
        "<Attribute id=\"(23[1235])\" value=\"([^\"]*)\"/>");
    for (const auto &test : cases) {
        SCOPED_TRACE(test.title);
        QStringList attributes;
        QStringList expected;
        for (int index = 0; index < numbers.size(); ++index) {
            attributes.append(numbers.at(index) + "=" + test.values.at(index));
            expected.append(numbers.at(index) + " " + test.values.at(index));
        }
        const ReadResult result =
            read(catalog(head + folder("F", group("Bureau", attributes) + "\n") + tail));
        ASSERT_TRUE(result.model);
        write(result, "out");
        const QString output = QString::fromUtf8(written("out/Maison.xml"));
        QStringList found;
        auto matches = room_attribute.globalMatch(output);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            found.append(match.captured(1) + " " + match.captured(2));
        }
        // The numbers are already ascending in the expected list, so sorting the found ones makes
        // the check independent of the order in which the attributes are written.
        found.sort();
        EXPECT_EQ(found, expected) << output.toStdString();
    }
}

// A big catalog's read tells how far it is (the busy window's bar fills "n sur N"), whether it
// plays back the events of the open's check or parses a file too big for them to be kept.
TEST_P(CatalogReadingTest, TheReadTellsHowFarItIs)
{
    QByteArray materials;
    // At about 130 bytes each, these materials come to some 2.6 million bytes, above the 2,097,152
    // asked for below.
    for (int material = 0; material < 20000; ++material)
        materials += group("Ouvrage " + QString::number(material), {"202=m²"});
    const QString path = catalog(head + folder("F", materials) + tail);
    ASSERT_GT(QFile(path).size(), 2 * 1024 * 1024);
    // How far the work said it was at each call of the beat's handler, while it said so.
    QVector<std::pair<qint64, qint64>> told;
    WorkPulse::set_handler([&told] {
        // A total of zero means that the work has not said how much there is to do, so there is
        // nothing a bar could show.
        if (WorkPulse::total() > 0)
            told.append({WorkPulse::done(), WorkPulse::total()});
    });
    const ReadResult result = read(path);
    // The handler refers to a local list and is removed right after the read, before a failing
    // assertion could leave the test and destroy that list.
    WorkPulse::set_handler(nullptr);
    ASSERT_TRUE(result.model);
    // The last material is there, so the progress was told by a read that went to the end of the
    // file.
    EXPECT_EQ(result.model->elements_named("Ouvrage 19999").size(), 1);
    ASSERT_FALSE(told.isEmpty()) << "a total for the bar";
    // Part of the work, then more of it, up to the end.
    const auto rising =
        std::adjacent_find(told.cbegin(), told.cend(), [](const auto &former, const auto &next) {
            // Two neighbouring records count only if their total is the same: when the total
            // changes, a larger number done says nothing about the bar moving forward.
            return next.second == former.second && next.first > former.first;
        });
    EXPECT_NE(rising, told.cend()) << "the bar's value rises";
    // Doubling avoids a division: 600 done of 1,000 gives 1,200 and passes, 400 gives 800 and
    // fails. The last record need not be the full total, since the beat may not fall exactly at
    // the end.
    EXPECT_GE(told.last().first * 2, told.last().second) << "past half of it at the end";
}
