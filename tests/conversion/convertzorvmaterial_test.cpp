/*
 * Checks what ConvertZorvMaterial makes of dBASE tables by comparing the tree and the messages it
 * leaves with expected texts. Most tests list their rows, which write_zorv puts into a table in
 * the fixture's folder; the memo tests copy a ready-made table there. run_reader then runs the
 * reader and gathers the model, the errors and the emitted signals in a ReadResult, and tree_lines
 * flattens the model into indented lines that can be compared as a list. Many expected errors are
 * the full French wording with a record number, so rewording a message or adding a row above the
 * faulty one changes the expectation.
 */
#include "fixturefiles.h"
#include "readerrun.h"

#include "conversion/convertzorvmaterial.h"
#include "conversion/readermessages.h"

#include "foundation/readlimits.h"
#include "platform/hostpath.h"

#include "tree/catalogmodel.h"

#include <QFile>
#include <QTextCodec>

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture object for each test, so host and folder are not shared between
// tests, only between the readings inside one test.
class ConvertZorvMaterialTest : public ::testing::Test
{
protected:
    // The folder comes from the host, which is already built when this body runs because it is a
    // member.
    ConvertZorvMaterialTest() { folder = host.environment.make_folder(QStringLiteral("zorv")); }

    // Writes the rows to a table and reads it back. Repeated calls in one test use the same path,
    // so each table has to replace the one before it. A failed write is reported without ending
    // the call, because GoogleTest's ASSERT macros need a function that returns void.
    ReadResult read(const QVector<ZorvRow> &rows)
    {
        const QString table = folder + QStringLiteral("/VW1.DBF");
        EXPECT_TRUE(write_zorv(table, rows));
        ConvertZorvMaterial reader(host.datas.get(), table, QStringLiteral("Articles"));
        return run_reader(reader);
    }

    // Owns the datas whose raw pointer the readers receive, so it has to outlive them. The readers
    // are locals of read() or of a test body, which end first.
    SampleHost host;
    QString folder;
};

// First row of the tables listed in this file, hence record 1 in the messages; the row after it is
// record 2. Rows at the top level name their parent with an empty identifier, not with the R given
// here.
const ZorvRow root = {"X", "R", "", "0", "", "Racine"};

// The description is built from the name, so an expected line such as "Folder A [Desc A]" shows
// that both texts came from the same row.
ZorvRow folder_row(const char *cid, const char *pid, const char *srt, const char *name)
{
    return {"E", cid, pid, srt, name, QByteArray("Desc ") + name};
}
ZorvRow position(const char *cid, const char *pid, const char *srt, const char *name)
{
    return {"P", cid, pid, srt, name, QByteArray("Desc ") + name};
}
// A link gives the name of its target where the other rows hold their own name. The reader looks
// for a material of that name, and the description stays empty.
ZorvRow link(const char *cid, const char *pid, const char *srt, const char *target)
{
    return {"V", cid, pid, srt, target, ""};
}
// The name is left empty, so the reader has to make one from the parent: a comment under F is
// called " -------- F --------", with a leading space that shows as a double space in the expected
// lines.
ZorvRow comment(const char *cid, const char *pid, const char *srt, const char *text)
{
    return {"B", cid, pid, srt, "", text};
}

struct RestructureCase
{
    // Told by SCOPED_TRACE when an expectation fails, as all the cases share the same checks.
    const char *name;
    QVector<ZorvRow> rows;
    // One line per element, indented by two spaces for each level, with the description in
    // brackets.
    QStringList tree;
    // Empty when the reading has to stay silent, even if it leaves rows out.
    QStringList errors;
};

TEST_F(ConvertZorvMaterialTest, TheArticleTreeIsRestructuredIntoLegalLevels)
{
    // Description given to a comment that has no text of its own.
    const QString dashes(50, QLatin1Char('-'));
    // In the second case F holds folder G beside two positions, so these move to a new folder F
    // with a material F, where p1 (sort index 3) comes before p2 (2). In the third case the
    // folders of F are leaves: a new material F comes first and lists m1a and p, while M1 keeps
    // its own m1a. Names are compared without case, so the material of "WALL" becomes "WALL - 1"
    // while its folder keeps "WALL". Some rows vanish without a message: the unknown type Z, the
    // row e whose last value is true, and early, whose parent is read after it.
    const RestructureCase cases[] = {
        {"leaf folders become materials, wrapped into folders under the root",
         {root, folder_row("A", "", "1", "A"), folder_row("B", "", "2", "B"),
          position("b1", "B", "1", "b1")},
         {"Folder A [Desc A]", "  Material A [Desc A]", "Folder B [Desc B]",
          "  Material B [Desc B]", "    Component b1 [Desc b1]"},
         {}},
        {"positions beside folders go to a new folder, in reverse order",
         {root, folder_row("F", "", "1", "F"), folder_row("G", "F", "1", "G"),
          folder_row("H", "G", "1", "H"), position("p1", "F", "3", "p1"),
          position("p2", "F", "2", "p2")},
         {"Folder F [Desc F]", "  Folder G [Desc G]", "    Material H [Desc H]",
          "  Folder F [Desc F]", "    Material F [Desc F]", "      Component p1 [Desc p1]",
          "      Component p2 [Desc p2]"},
         {}},
        {"positions beside leaf folders go to a new first material with theirs",
         {root, folder_row("F", "", "1", "F"), folder_row("M1", "F", "1", "M1"),
          position("m1a", "M1", "1", "m1a"), folder_row("M2", "F", "2", "M2"),
          position("p", "F", "3", "p")},
         {"Folder F [Desc F]", "  Material F [Desc F]", "    Component m1a [Desc m1a]",
          "    Component p [Desc p]", "  Material M1 [Desc M1]", "    Component m1a [Desc m1a]",
          "  Material M2 [Desc M2]"},
         {}},
        {"comments among materials become materials, renamed by the registry",
         {root, folder_row("F", "", "1", "F"), folder_row("A", "F", "1", "A"),
          comment("c1", "F", "2", "Note"), comment("c2", "F", "3", "")},
         {"Folder F [Desc F]", "  Material A [Desc A]", "  Material  -------- F -------- [Note]",
          "  Material  -------- F -------- - 1 [" + dashes + "]"},
         {}},
        {"a comment among positions becomes a component",
         {root, folder_row("F", "", "1", "F"), position("p", "F", "1", "p"),
          comment("c", "F", "2", "")},
         {"Folder F [Desc F]", "  Material F [Desc F]", "    Component p [Desc p]",
          "    Component  -------- F -------- [" + dashes + "]"},
         {}},
        {"a component under the root is refused",
         {root, position("p", "", "1", "p"), folder_row("A", "", "2", "A")},
         {"Folder A [Desc A]", "  Material A [Desc A]"},
         {"Enregistrement 2 : le composant p est placé à la racine de la base, où seuls des "
          "dossiers peuvent se trouver ; il est ignoré."}},
        {"a root of links and comments cannot stand at the top level",
         {root, link("l", "", "1", "Target"), comment("c", "", "2", "Note")},
         {},
         {reader_misplaced_at_top("Target"),
          reader_misplaced_at_top(" -------- -------- --------")}},
        {"material names are unique regardless of case",
         {root,
          folder_row("w1", "", "1", "Wall"),
          folder_row("w2", "", "2", "WALL"),
          {"E", "n1", "", "3", "", ""},
          {"E", "n2", "", "4", "", ""}},
         {"Folder Wall [Desc Wall]", "  Material Wall [Desc Wall]", "Folder WALL [Desc WALL]",
          "  Material WALL - 1 [Desc WALL]", "Folder ", "  Material No code", "Folder ",
          "  Material No code - 1"},
         {}},
        {"sort index -1, decimals and unknown types",
         {root,
          folder_row("F", "", "1", "F"),
          position("a", "F", "-1", "a"),
          position("b", "F", "1.5", "b"),
          {"Z", "z", "F", "2", "z", "z"},
          position("c", "F", "3", "c"),
          position("d", "F", "4", "d"),
          {"P", "e", "F", "5", "e", "e", "", "", "", "", "", true}},
         {"Folder F [Desc F]", "  Material F [Desc F]", "    Component c [Desc c]",
          "    Component d [Desc d]"},
         {"Enregistrement 3 : son numéro d'ordre (champ VWSRT) vaut -1, qui écarte un "
          "enregistrement ; il est ignoré.",
          "Enregistrement 4 : le champ VWSRT manque ou ne contient pas un nombre entier ; "
          "l'enregistrement est ignoré."}},
        {"records whose parent is read later stay out, loops are taken out",
         {root, position("early", "late", "1", "early"), folder_row("late", "", "1", "late"),
          folder_row("A", "", "2", "A"), folder_row("B", "A", "1", "B"),
          folder_row("A", "B", "1", "A")},
         {"Folder late [Desc late]", "  Material late [Desc late]", "Folder A [Desc A]",
          "  Material B [Desc B]"},
         {reader_own_parent("A")}},
    };
    for (const RestructureCase &test : cases) {
        SCOPED_TRACE(test.name);
        const ReadResult result = read(test.rows);
        // The next line dereferences the model, so a missing one ends the whole test, including
        // the cases still to run.
        ASSERT_TRUE(result.model);
        // The false argument leaves the attribute lines (@207, @202 and so on) out, so these cases
        // check only structure, names and descriptions.
        EXPECT_EQ(tree_lines(result.model->root(), false), test.tree);
        EXPECT_EQ(joined(result.errors), joined(test.errors));
    }
}

// Rows may carry more values than the helpers above fill in. The eleventh, MUR-01, takes the place
// of the name F on both the folder and the material made from it.
TEST_F(ConvertZorvMaterialTest, AttributesOfMaterialsAndComponents)
{
    // Follow the values into the lines: "CAD.@215@:4" gives component p the line "@215 4", while
    // "CAD.@267@:5" on the folder adds no line, and both components show an empty @267. Row q has
    // no unit and no long text, so it gets neither @202 nor @208. The byte B2 is the ² of
    // windows-1252, so "m\xB2" must come out as "m²".
    const ReadResult result =
        read({root,
              {"E", "F", "", "1", "F", "Mur", "Long", "m\xB2", "", "CAD.@267@:5", "MUR-01"},
              {"P", "p", "F", "1", "p", "Brique", "Brique pleine", "m3", "", "CAD.@215@:4"},
              {"P", "q", "F", "2", "q", "B\x81rut", "", "", "", ""}});
    EXPECT_EQ(tree_lines(result.model->root()),
              (QStringList{"Folder MUR-01 [Mur]", "  @207 Mur", "  Material MUR-01 [Mur]",
                           "    @207 Mur", "    @202 m² [1]", "    @208 Long",
                           "    Component p [Brique]", "      @207 Brique", "      @202 m3 [6]",
                           "      @208 Brique pleine", "      @215 4", "      @267 ",
                           "    Component q [Brut]", "      @207 Brut", "      @267 "}));
    // The byte windows-1252 leaves undefined is left out, and told.
    EXPECT_EQ(result.errors,
              QStringList{"Le champ VWKTX de la table VW1.DBF contient des caractères que son jeu "
                          "de caractères (windows-1252) ne définit pas, la première fois à "
                          "l'enregistrement 4 : ils sont laissés de côté. Corrigez ces textes "
                          "dans le programme qui a écrit la table."})
        << result.errors.join('\n').toStdString();
    // The list of materials holds the final name, and holds it once although the folder bears it
    // too.
    EXPECT_EQ(result.materials, QStringList{"MUR-01"});
}

// A Zorv database saved on a Russian Windows: its language driver byte names windows-1251.
TEST_F(ConvertZorvMaterialTest, TextsAreReadInTheCodePageTheTableNames)
{
    const QString table = folder + QStringLiteral("/VW1.DBF");
    // The same five bytes are also valid in windows-1252, where they read "Ñòåíà" without any
    // error. Only the comparison of the tree below can therefore tell that the right code page was
    // used.
    const QByteArray wall =
        QTextCodec::codecForName("windows-1251")->fromUnicode(QString::fromUtf8("Стена"));
    ASSERT_TRUE(write_zorv(table, {root, {"E", "F", "", "1", "F", wall}}, 0xC9));
    ConvertZorvMaterial reader(host.datas.get(), table, QStringLiteral("Articles"));
    const ReadResult result = run_reader(reader);
    EXPECT_TRUE(result.errors.isEmpty()) << joined(result.errors);
    EXPECT_EQ(tree_lines(result.model->root(), false),
              (QStringList{QString::fromUtf8("Folder F [Стена]"),
                           QString::fromUtf8("  Material F [Стена]")}));
}

TEST_F(ConvertZorvMaterialTest, OrphanLinksAreRemovedAndLoopsReported)
{
    // The link "a" is removed although a material A exists: links match names by exact case,
    // unlike the check for unique names. Removing the links leaves component p and the other
    // folder as they were.
    const ReadResult orphans = read({root, folder_row("F", "", "1", "F"),
                                     position("p", "F", "1", "p"), link("l1", "F", "2", "Missing"),
                                     link("l2", "F", "3", "a"), folder_row("A", "", "2", "A")});
    EXPECT_EQ(tree_lines(orphans.model->root(), false),
              (QStringList{"Folder F [Desc F]", "  Material F [Desc F]", "    Component p [Desc p]",
                           "Folder A [Desc A]", "  Material A [Desc A]"}));
    EXPECT_EQ(orphans.errors,
              (QStringList{"Le lien « Missing » de « F » est retiré : la base ne contient aucun "
                           "ouvrage de ce nom.",
                           "Le lien « a » de « F » est retiré : la base ne contient aucun "
                           "ouvrage de ce nom."}))
        << joined(orphans.errors);

    // A links to C, B to A and C to B. A message starts at the target of a link and goes on to the
    // material that holds it: the link in A gives C -> A, then B holds A and C holds B, hence "C
    // -> A -> B -> C". Each of the three links gets its own message, and all three stay in the
    // tree.
    const ReadResult loop = read({root, folder_row("A", "", "1", "A"), link("la", "A", "1", "C"),
                                  folder_row("B", "", "2", "B"), link("lb", "B", "1", "A"),
                                  folder_row("C", "", "3", "C"), link("lc", "C", "1", "B")});
    EXPECT_EQ(tree_lines(loop.model->root(), false),
              (QStringList{"Folder A [Desc A]", "  Material A [Desc A]", "    Link C",
                           "Folder B [Desc B]", "  Material B [Desc B]", "    Link A",
                           "Folder C [Desc C]", "  Material C [Desc C]", "    Link B"}));
    EXPECT_EQ(loop.errors, (QStringList{"Liens : Boucle détéctée : C -> A -> B -> C",
                                        "Liens : Boucle détéctée : A -> B -> C -> A",
                                        "Liens : Boucle détéctée : B -> C -> A -> B"}));
    // Both lists follow the order of the rows: the targets here, the materials that hold them
    // below.
    EXPECT_EQ(loop.links, (QStringList{"C", "A", "B"}));
    EXPECT_EQ(loop.materials_with_links, (QStringList{"A", "B", "C"}));
}

// A table cut short (a copy that failed on the way) keeps the records before the cut, with the
// error of the record that could not be read.
TEST_F(ConvertZorvMaterialTest, ATruncatedTableKeepsTheRecordsReadBeforeTheCut)
{
    const QString table = folder + QStringLiteral("/VW1.DBF");
    ASSERT_TRUE(write_zorv(
        table, {root, folder_row("F", "", "1", "Murs"), position("p1", "F", "1", "Brique"),
                position("p2", "F", "2", "Bloc"), position("p3", "F", "3", "Pierre")}));
    // The table as written, whatever the case of its name.
    QFile cut(HostPath::child(folder, QStringLiteral("VW1.DBF")));
    // Twenty bytes off the end reach into the last record, Pierre, and leave Bloc whole. Without
    // the cut the test would read a complete table, so a failure here ends it.
    ASSERT_TRUE(cut.resize(cut.size() - 20));
    ConvertZorvMaterial reader(host.datas.get(), table, QStringLiteral("Articles"));
    // Starts as true so that the false expected below can only come from run_reader.
    bool done = true;
    const ReadResult result = run_reader(reader, &done);
    EXPECT_FALSE(done) << "the reading stopped";
    ASSERT_TRUE(result.model);
    EXPECT_EQ(
        tree_lines(result.model->root(), false),
        (QStringList{"Folder Murs [Desc Murs]", "  Material Murs [Desc Murs]",
                     "    Component Brique [Desc Brique]", "    Component Bloc [Desc Bloc]"}));
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_TRUE(result.errors.first().startsWith("L'enregistrement 5 de la table VW1.DBF ne peut "
                                                 "pas être lu"))
        << joined(result.errors);
}

// A table written by LibreOffice Calc from a sheet whose long-text column is titled "VWLTX,M":
// its long texts (one past the 254 bytes a character field holds) live in VWMEMO.dbt.
class ZorvMemoTest : public ConvertZorvMaterialTest
{
protected:
    // Copies the table into the test's folder, with or without its memo file, and returns the path
    // to read. QFile::copy does not overwrite, so a second call in the same folder would fail.
    QString copy_fixture(bool with_memo)
    {
        const QString source = QStringLiteral(QUILLORY_FIXTURES "/conversion/VWMEMO.");
        EXPECT_TRUE(QFile::copy(source + "dbf", folder + "/VWMEMO.dbf"));
        if (with_memo)
            EXPECT_TRUE(QFile::copy(source + "dbt", folder + "/VWMEMO.dbt"));
        return folder + "/VWMEMO.dbf";
    }
    // The long text (208) of every element that has one, as "<element>: <text>".
    static QStringList long_texts(const ReadResult &result)
    {
        // An attribute line belongs to the last element line above it, so the element is
        // remembered from line to line. Its name is the second word, "01.01" in "Material 01.01
        // [...]"; a name with a space would be cut there. The five characters of "@208 " are then
        // skipped to keep the text alone.
        QStringList texts;
        QString element;
        for (const QString &line : tree_lines(result.model->root())) {
            const QString trimmed = line.trimmed();
            if (!trimmed.startsWith('@'))
                element = trimmed.section(' ', 1, 1);
            else if (trimmed.startsWith("@208 "))
                texts.append(element + ": " + trimmed.mid(5));
        }
        return texts;
    }
};

TEST_F(ZorvMemoTest, LongTextsAreReadFromTheMemoFile)
{
    ConvertZorvMaterial reader(host.datas.get(), copy_fixture(true), QStringLiteral("Memo"));
    const ReadResult result = run_reader(reader);
    EXPECT_TRUE(result.errors.isEmpty()) << joined(result.errors);
    const QString long_text = QString::fromUtf8(
        "Maçonnerie en blocs de béton creux de 20 cm, montés au mortier bâtard dosé à 350 kg, "
        "joints de 1 cm réglés au fer, chaînages verticaux aux angles et aux jonctions, "
        "compris coupes, arases, réservations et nettoyage du chantier en fin de journée ; "
        "l'ouvrage est réceptionné après contrôle de l'aplomb et de la planéité (tolérance 5 "
        "mm).");
    const QStringList texts = long_texts(result);
    EXPECT_TRUE(texts.contains("01.01: " + long_text)) << joined(texts);
    EXPECT_TRUE(texts.contains(QString::fromUtf8("01.02: Enduit de façade « gratté »")))
        << joined(texts);
    // A run of nine zeros would mean that the number of a memo block was taken for the text
    // itself.
    for (const QString &text : texts)
        EXPECT_FALSE(text.contains("000000000")) << text.toStdString();
}

TEST_F(ZorvMemoTest, AMissingMemoFileIsToldAndNoBlockNumberIsRead)
{
    ConvertZorvMaterial reader(host.datas.get(), copy_fixture(false), QStringLiteral("Memo"));
    const ReadResult result = run_reader(reader);
    EXPECT_EQ(result.errors,
              QStringList{"Le fichier VWMEMO.dbt des textes longs de la table VWMEMO.dbf est "
                          "introuvable : ces textes restent vides. Placez-le à côté de la table."});
    ASSERT_TRUE(result.model);
    // Losing the memo file costs the long texts only: the elements must still be in the tree.
    EXPECT_GT(result.model->rowCount(), 0);
    for (const QString &text : long_texts(result))
        EXPECT_FALSE(text.contains("000000000")) << text.toStdString();
}

TEST_F(ConvertZorvMaterialTest, AnUnreadableTableGivesAnEmptyTree)
{
    ConvertZorvMaterial reader(host.datas.get(), folder + QStringLiteral("/missing.dbf"),
                               QStringLiteral("Articles"));
    const ReadResult result = run_reader(reader);
    ASSERT_TRUE(result.model);
    EXPECT_EQ(result.model->rowCount(), 0);
    // A failed reading still announces its end, and does so before the errors, so whoever waits
    // for the completion is not left waiting.
    EXPECT_EQ(result.emitted, (QStringList{"loading_completed", "errors_signal"}));
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_TRUE(result.errors.first().startsWith("La table " + folder +
                                                 "/missing.dbf est "
                                                 "introuvable"))
        << result.errors.first().toStdString();
}

} // namespace

TEST_F(ConvertZorvMaterialTest, FoldersDeeperThanACatalogGoesAreLeftOut)
{
    // Parent identifiers can chain folders without end: each level was a call deeper, and
    // each node looked through all the nodes above it.
    const ReadResult result = read(zorv_folder_chain(300));
    EXPECT_EQ(element_depth(result.model->root()), tree_depth_limit);
    EXPECT_TRUE(result.errors.contains(reader_too_deep("f253")))
        << result.errors.join("\n").toStdString();
}
