// The example files that the library manuals show, each read as the library window reads it:
// its kind detected, then the library reader of that kind, without an error and into the tree
// that the manual describes.

#include "readertest.h"

#include "conversion/bddtypedetection.h"
#include "conversion/databasereaders.h"

#include "document/converttemplate.h"

#include "foundation/databasekinds.h"

#include <QDir>
#include <QFileInfo>

namespace {

// What one example file must give at each stage: `kind` and `title` are checked against the
// detection, `tree` against the reader's result. The cases are filled by position, so the order of
// the members matters.
struct ExampleCase
{
    // Becomes the last part of the gtest name, so it must be unique among the cases and hold only
    // letters, digits and underscores.
    const char *name;
    // Bare file name inside the examples folder, spelled exactly as on disk, since EachIsRead
    // compares it with the directory listing.
    QString file;
    // Follows the contents rather than the suffix: .xml files appear below both as bdd_type_extern
    // and as bdd_type_xml, while .xlsx and .csv files share bdd_type_excel.
    QString kind;
    // The title found by the detection, which is then handed to the reader. For several files it
    // is the file name with capitals, as "liste-elements.xlsx" gives "Liste-Elements"; VWDEMO.DBF
    // gives "Tarif Plâtrerie 2026" instead.
    QString title;
    // One line per element or attribute, indented by two spaces per level, with an element's
    // attributes one level below it. In "      @506 68.50" the six spaces put attribute 506 under
    // a material at level two. An empty value still leaves the space after the number, as in "@207
    // ", and that space counts in the comparison.
    QStringList tree;
};

// The list is built once, on the first call, and lives until the program ends, so the references
// to it and to its cases stay valid. The tests, their number and their names are all taken from
// this one list.
const QList<ExampleCase> &example_cases()
{
    // Values are compared as text, so prices keep the digits expected here: "41.00", "214.5" and
    // "24.900" are all different forms that must come out exactly. A value may hold a line break,
    // as "Longueur 3 m\nen bottes de 10" in the CSV case, and still be a single entry. In the
    // catalog with links, the Link line repeats the description of the material it names but has
    // no attribute lines of its own, even though that material comes later in the tree.
    static const QList<ExampleCase> cases = {
        {"XmlLibrary",
         "bibliotheque-fournitures.xml",
         bdd_type_extern,
         QString::fromUtf8("Fournitures"),
         {QString::fromUtf8("Folder Revêtements de sol [Sols souples et carrelages]"),
          "  @207 Sols souples et carrelages",
          "  Folder Parquets",
          "    @207 ",
          QString::fromUtf8("    Material Parquet chêne massif [Parquet chêne 14 mm, pose collée]"),
          QString::fromUtf8("      @207 Parquet chêne 14 mm, pose collée"),
          QString::fromUtf8("      @202 m² [1]"),
          "      @209 Cloisons [2]",
          "      @506 68.50",
          "      @2000 Finition vernie",
          QString::fromUtf8("      Component Lames chêne 14 mm [Lames choix rustique]"),
          "        @207 Lames choix rustique",
          QString::fromUtf8("        @202 m² [1]"),
          "        @267 @229@*1.05",
          QString::fromUtf8("      Component Colle parquet [Colle polyuréthane]"),
          QString::fromUtf8("        @207 Colle polyuréthane"),
          "        @202 kg [4]",
          "        @267 @229@*1.2",
          "  Folder Carrelages",
          "    @207 ",
          QString::fromUtf8("    Material Carrelage grès 45x45"),
          "      @207 ",
          QString::fromUtf8("      @202 m² [1]"),
          "      @303 15/03/2026",
          "      @506 41.00",
          "      Component Carreaux 45x45",
          "        @207 ",
          QString::fromUtf8("        @202 m² [1]"),
          "        @267 @229@*1.1",
          QString::fromUtf8("Folder Peintures [Peintures intérieures]"),
          QString::fromUtf8("  @207 Peintures intérieures"),
          "  Material Peinture murale velours [Deux couches sur impression]",
          "    @207 Deux couches sur impression",
          QString::fromUtf8("    @202 m² [1]"),
          "    @118 3",
          "    @111 8 [8]",
          "    @252 ",
          "    @336 ",
          "    Component Impression",
          "      @207 ",
          QString::fromUtf8("      @202 m² [1]"),
          "      @267 @229@"}},
        {"XmlOlderForm",
         "ancien-format.xml",
         bdd_type_extern,
         QString::fromUtf8("Tarif"),
         {"Folder Quincaillerie [Fixations et ferrures]", "  @207 Fixations et ferrures",
          QString::fromUtf8("  Component Vis 4x40 [Vis bois tête fraisée, boîte de 200]"),
          QString::fromUtf8("    @207 Vis bois tête fraisée, boîte de 200"), "    @202 u [6]",
          "    @267 1", "  Component Cheville 8 mm [Cheville nylon]", "    @207 Cheville nylon",
          "    @202 u [6]", "    @267 1"}},
        {"CatalogWithLinks",
         "catalogue-liens.xml",
         bdd_type_xml,
         QString::fromUtf8("Catalogue-Liens"),
         {QString::fromUtf8("Folder Maçonnerie [Murs et mortiers]"), "  @207 Murs et mortiers",
          QString::fromUtf8("  Material Mur parpaings 20 cm [Maçonnerie de blocs creux]"),
          QString::fromUtf8("    @207 Maçonnerie de blocs creux"),
          QString::fromUtf8("    @202 m² [1]"), "    Component Bloc creux 20x20x50", "      @207 ",
          "      @202 u [6]", "      @267 @229@*10",
          QString::fromUtf8("    Link Mortier de pose [Mortier bâtard dosé à 350 kg]"),
          QString::fromUtf8("  Material Mortier de pose [Mortier bâtard dosé à 350 kg]"),
          QString::fromUtf8("    @207 Mortier bâtard dosé à 350 kg"),
          QString::fromUtf8("    @202 m³ [0]"), "    Component Ciment CEM II", "      @207 ",
          "      @202 kg [4]", "      @267 @223@*350"}},
        {"ElementList",
         "liste-elements.xlsx",
         bdd_type_excel,
         QString::fromUtf8("Liste-Elements"),
         {QString::fromUtf8("Folder Menuiseries intérieures [Portes et placards]"),
          "  @207 Portes et placards",
          QString::fromUtf8(
              "  Material Bloc-porte 83x204 [Bloc-porte âme alvéolaire, huisserie bois]"),
          QString::fromUtf8("    @207 Bloc-porte âme alvéolaire, huisserie bois"), "    @202 u [6]",
          "    @506 214.5", "    Component Porte isoplane 83x204", "      @207 ",
          "      @202 u [6]", "      @267 1", QString::fromUtf8("    Component Ensemble béquilles"),
          "      @207 ", "      @202 u [6]", "      @267 1",
          "  Material Placard coulissant 2 vantaux", "    @207 ", "    @202 u [6]",
          "    @303 15/03/2026"}},
        {"PriceColumns",
         "prix-colonnes.xlsx",
         bdd_type_excel,
         QString::fromUtf8("Prix-Colonnes"),
         {"Folder prix-colonnes", "  @207 ",
          QString::fromUtf8("  Component PLI-18 [Panneau contreplaqué 18 mm]"),
          QString::fromUtf8("    @207 Panneau contreplaqué 18 mm"),
          QString::fromUtf8("    @202 m² [1]"),
          QString::fromUtf8("    @208 Classe 2, collage extérieur"), "    @506 24.900",
          "  Component OSB-12 [Panneau OSB 3 12 mm]", "    @207 Panneau OSB 3 12 mm",
          QString::fromUtf8("    @202 m² [1]"), "    @208 ", "    @506 8.750",
          "  Component LAM-45 [Lambourde sapin 45x70]", "    @207 Lambourde sapin 45x70",
          "    @202 m [2]", QString::fromUtf8("    @208 Traitée classe 2"), "    @506 3.100"}},
        {"CsvUtf8",
         "prix-fournisseur.csv",
         bdd_type_excel,
         QString::fromUtf8("Prix-Fournisseur"),
         {"Folder prix-fournisseur", "  @207 ",
          "  Material ISO-LV100 [Isolant laine de verre 100 mm]",
          "    @207 Isolant laine de verre 100 mm", QString::fromUtf8("    @202 m² [1]"),
          "    @208 Rouleau 1,20 x 5,40 m", "    @506 7.90",
          QString::fromUtf8("  Material PLA-BA13 [Plaque de plâtre BA13]"),
          QString::fromUtf8("    @207 Plaque de plâtre BA13"), QString::fromUtf8("    @202 m² [1]"),
          "    @208 Plaque 1,20 x 2,50 m; bords amincis", "    @506 4.65",
          QString::fromUtf8("  Material RAIL-48 [Rail \"R48\" métallique]"),
          QString::fromUtf8("    @207 Rail \"R48\" métallique"), "    @202 m [2]",
          "    @208 Longueur 3 m\nen bottes de 10", "    @506 1.95"}},
        {"CsvWindows1252Tabs",
         "quincaillerie-1252.csv",
         bdd_type_excel,
         QString::fromUtf8("Quincaillerie-1252"),
         {"Folder quincaillerie-1252", "  @207 ", "  Material VIS-440 [Vis bois 4x40]",
          "    @207 Vis bois 4x40", "    @202 u [6]", "    @506 0.05",
          "  Material CHE-08 [Cheville nylon 8 mm]", "    @207 Cheville nylon 8 mm",
          "    @202 u [6]", "    @506 0.09",
          QString::fromUtf8("  Material EQU-90 [Équerre d'assemblage 90]"),
          QString::fromUtf8("    @207 Équerre d'assemblage 90"), "    @202 u [6]",
          "    @506 1.20"}},
        {"DbaseWithMemo",
         "VWDEMO.DBF",
         bdd_type_zorv,
         QString::fromUtf8("Tarif Plâtrerie 2026"),
         {QString::fromUtf8("Folder PLA [Plâtrerie]"),
          QString::fromUtf8("  @207 Plâtrerie"),
          "  Material CLO72 [Cloison 72/48]",
          "    @207 Cloison 72/48",
          QString::fromUtf8("    @202 m² [1]"),
          "    @203 38.50",
          QString::fromUtf8("    @208 Cloison à ossature métallique, une plaque BA13 de chaque "
                            "côté, isolant laine minérale 45 mm."),
          "    Component BA13 [Plaque BA13]",
          "      @207 Plaque BA13",
          QString::fromUtf8("      @202 m² [1]"),
          "      @203 4.65",
          QString::fromUtf8("      @208 Plaque de plâtre standard 12,5 mm."),
          "      @267 ",
          "    Component R48 [Rail 48]",
          "      @207 Rail 48",
          "      @202 m [2]",
          "      @203 1.95",
          "      @267 ",
          "    Component M48 [Montant 48]",
          "      @207 Montant 48",
          "      @202 m [2]",
          "      @203 2.35",
          "      @267 "}},
    };
    return cases;
}

// ReaderTest is already a gtest fixture, so only the parameter interface is added. The parameter
// is a position in example_cases() rather than the case itself, which keeps it a plain int that
// gtest can print.
class HelpExamples : public ReaderTest, public ::testing::WithParamInterface<int>
{
};

} // namespace

// Goes through detection and reading in one pass, each step using what the previous one found.
// ASSERT guards the steps without which the next cannot run; the comparisons use EXPECT, so a
// wrong kind or title does not hide the differences in the tree.
TEST_P(HelpExamples, ReadWithoutAnErrorIntoTheTreeTheManualShows)
{
    const ExampleCase &test = example_cases().at(GetParam());
    // The macro must expand to a string literal: it is joined with "/" by the compiler, inside
    // QStringLiteral.
    const QString path = QStringLiteral(QUILLORY_HELP_EXAMPLES "/") + test.file;
    // Checked apart so that a missing example is reported with its path and not as a failed
    // detection.
    ASSERT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
    BddTypeDetection detection;
    // The kind, title and path used below are read from this object only after the search has
    // succeeded.
    ASSERT_TRUE(detection.search_bdd_type(path)) << detection.error_message.toStdString();
    EXPECT_EQ(detection.bdd_type, test.kind);
    // Compared as std::string so that a failure prints readable UTF-8 text.
    EXPECT_EQ(detection.bdd_title.toStdString(), test.title.toStdString());
    // Built from what the detection found, not from the expected case, so a wrong kind shows its
    // effect on the reading as well.
    std::unique_ptr<ConvertTemplate> reader =
        make_library_reader(detection.bdd_type, datas(), detection.file_path, detection.bdd_title);
    // The pointer is dereferenced just below, so a kind without a reader has to stop the test
    // here.
    ASSERT_TRUE(reader);
    const ReadResult result = run_reader(*reader);
    EXPECT_TRUE(result.errors.isEmpty()) << joined(result.errors);
    EXPECT_TRUE(result.numbers.isEmpty()) << joined(result.numbers);
    // Both lists are joined into one text, so a missing line, an extra one, or a change of order
    // or indentation fails the comparison.
    EXPECT_EQ(joined(lines(result)), joined(test.tree));
}

// Every file of the examples folder is one of the cases above (a dBase table's memo file and
// price table go with it), so that no example is left unread.
TEST(HelpExampleFiles, EachIsRead)
{
    // These two have no case of their own because they are read along with VWDEMO.DBF. Another
    // side file added to the folder has to be named here too.
    QStringList read = {"VWDEMO.DBT", "PRDEMO.DBF"};
    for (const ExampleCase &test : example_cases())
        read.append(test.file);
    // entryList gives bare names from the folder itself, without its subfolders, which is the form
    // used in the cases. Sorting by name keeps the order of any failures stable.
    const QStringList files =
        QDir(QStringLiteral(QUILLORY_HELP_EXAMPLES)).entryList(QDir::Files, QDir::Name);
    // Works in one direction only, from the folder to the cases. The opposite, a case whose file
    // is absent, is caught by the check on the file in the parameterised test. EXPECT lets one run
    // name every file that has no case.
    for (const QString &file : files)
        EXPECT_TRUE(read.contains(file)) << file.toStdString();
}

// Range leaves out its end, so the eight cases give the parameters 0 to 7. A case added to the
// list gets its test without a change here.
INSTANTIATE_TEST_SUITE_P(Manuals, HelpExamples, ::testing::Range(0, int(example_cases().size())),
                         [](const ::testing::TestParamInfo<int> &info) {
                             // Names each test after its case instead of its position, which gives
                             // Manuals/HelpExamples.ReadWithoutAnErrorIntoTheTreeTheManualShows/XmlLibrary
                             // for parameter 0. A filter written with such a name still works
                             // after the cases are reordered.
                             return std::string(example_cases().at(info.param).name);
                         });
