/*
 * Runs ConvertExcel over small .xlsx workbooks and checks the tree, titles, errors and signals
 * that come out. Workbooks come from rows of cell values, from package parts written here as raw
 * XML where a test needs exact or damaged bytes, or from stored fixtures. Two sheet layouts are
 * covered: an element list titled Type, Parent, Attribute and Value, and component rows whose
 * titles are attribute numbers or names. A reader is configured first, then passed to run_reader,
 * whose result holds what the checks compare; the compact rows are taken from the reader itself
 * afterwards.
 */
#include "fixturefiles.h"
#include "readertest.h"

#include "conversion/convertexcel.h"
#include "conversion/readermessages.h"

#include "foundation/attributedefault.h"
#include "foundation/readlimits.h"
#include "foundation/xlsx/xlsxreader.h"
#include "foundation/xlsx/xlsxworkbook.h"

#include <QDate>

namespace {

// An invalid QVariant, used for a cell left empty. As an attribute number it reads as empty text
// and is reported as « », and in a title row it is not a text.
const QVariant none;

// A workbook of one sheet holding the XML given, as spreadsheets write it.
QString write_sheet_workbook(const QString &path, const QByteArray &sheet)
{
    // The parts find each other by name: _rels/.rels leads to xl/workbook.xml, whose sheet carries
    // rId1, which xl/_rels/workbook.xml.rels resolves to worksheets/sheet1.xml relative to xl/.
    // Renaming a part means changing its link, its content type and its zip entry together.
    const QByteArray types =
        R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/></Types>)";
    const QByteArray package_links =
        R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";
    const QByteArray workbook =
        R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Tarif" sheetId="1" r:id="rId1"/></sheets></workbook>)";
    const QByteArray workbook_links =
        R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)";
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so cannot
    // stand in a function returning a QString. After a failed write the path is still returned and
    // the calling test goes on with the failure recorded.
    EXPECT_TRUE(write_zip(path, {{"[Content_Types].xml", types},
                                 {"_rels/.rels", package_links},
                                 {"xl/workbook.xml", workbook},
                                 {"xl/_rels/workbook.xml.rels", workbook_links},
                                 {"xl/worksheets/sheet1.xml", sheet}}));
    return path;
}

// A price list's sheet: titles 83 and 207, then `rows` component rows; without its end when
// `damaged`.
QByteArray price_sheet(int rows, bool damaged)
{
    // Texts are inline strings, so the package needs no shared-string part and the rows can be
    // read from the sheet alone.
    QByteArray sheet =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
        R"(<sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>83</t></is></c>)"
        R"(<c r="B1" t="inlineStr"><is><t>207</t></is></c></row>)";
    // Row 1 holds the titles, so component rows run from 2 to rows + 1 and their texts carry the
    // sheet's row number: with 20000 rows the first is ART-2 and the last ART-20001.
    for (int row = 2; row <= rows + 1; ++row) {
        const QByteArray number = QByteArray::number(row);
        sheet += "<row r=\"" + number + "\"><c r=\"A" + number + "\" t=\"inlineStr\"><is><t>ART-" +
                 number + "</t></is></c><c r=\"B" + number + "\" t=\"inlineStr\"><is><t>Bloc " +
                 number + "</t></is></c></row>";
    }
    // The damaged form stops inside an attribute's value, after every row has been written whole.
    // A parser reading from the start therefore meets all the rows before the XML turns out to be
    // malformed.
    return sheet + (damaged ? "<row r=\"" : "</sheetData></worksheet>");
}

} // namespace

// Adds to ReaderTest the shortest way from rows to a result, for tests that need no setting on the
// reader. Tests that keep compact rows, watch progress or open a file of their own build
// ConvertExcel themselves.
class ConvertExcelTest : public ReaderTest
{
protected:
    // The file is liste.xlsx and the title "Liste". The difference in case matters to the
    // component-row tests, whose top folder is expected as "liste", spelled like the file's name
    // and not like the title.
    ReadResult read(const QList<SheetRow> &rows)
    {
        ConvertExcel reader(datas(), workbook("liste.xlsx", rows), "Liste");
        return run_reader(reader);
    }
};

TEST_F(ConvertExcelTest, ReadsAnElementListIntoItsTree)
{
    // The titles are matched whatever their case, outer blanks and order, and French type names
    // work beside the English ones. Attributes 202 come twice for MB20: " 0202 " reads as 202 and
    // gives "m² [1]", and the later "m" does not replace it. The 202 given to the folder Murs
    // leaves no line, and the Link row creates nothing, so C2 still goes into MB20. MB25 then
    // names Béton, two levels above C2, and lands beside MB20.
    const ReadResult result = read({
        {" tYPE ", "VALUE", "  Attribute", "parent "},
        {"Folder", "Murs", none, none},
        {"Attribute", "Murs porteurs", 207, "Murs"},
        {"Attribute", "m²", 202, "Murs"},
        {"Dossier", "Béton", none, "Murs"},
        {"Material", "MB20", none, "Béton"},
        {"attribut", "Mur béton 20", "207", "MB20"},
        {"Attribute", "m²", " 0202 ", "MB20"},
        {"Attribute", "m", 202, "MB20"},
        {"Attribute", 2, 209, "MB20"},
        {"Attribute", true, 600, "MB20"},
        {"Component", "C1", none, "MB20"},
        {"Attribute", 1.5, 99, "C1"},
        {"Attribute", QDate(2025, 3, 7), 303, "C1"},
        {"Link", "MB30", none, "MB20"},
        {"Composant", "C2", none, "MB20"},
        {"Ouvrage", "MB25", none, "Béton"},
        {"Attribute", "Mur béton 25", 207, "MB25"},
    });
    // Without errors only loading_completed is emitted; errors_signal would follow it if there
    // were any.
    EXPECT_EQ(result.emitted, QStringList{"loading_completed"});
    EXPECT_EQ(result.title, "Liste");
    EXPECT_TRUE(result.errors.isEmpty());
    EXPECT_EQ(lines(result), (QStringList{
                                 "Folder Murs [Murs porteurs]",
                                 "  @207 Murs porteurs",
                                 "  Folder Béton",
                                 "    @207 ",
                                 "    Material MB20 [Mur béton 20]",
                                 "      @207 Mur béton 20",
                                 "      @202 m² [1]",
                                 "      @209 Cloisons [2]",
                                 "      @600 True",
                                 "      Component C1",
                                 "        @207 ",
                                 "        @99 1.5",
                                 "        @303 07/03/2025",
                                 "      Component C2",
                                 "        @207 ",
                                 "    Material MB25 [Mur béton 25]",
                                 "      @207 Mur béton 25",
                             }));
    EXPECT_TRUE(result.materials.isEmpty());
    EXPECT_TRUE(result.expanded.isEmpty());
    EXPECT_TRUE(kinds_with_tooltips(result).isEmpty());
}

// Each case: the sheet after the title row, the tree without attribute rows, the errors.
struct ElementCase
{
    // Becomes part of the gtest name, so it may hold only ASCII letters, digits and underscores
    // and must be unique in the list.
    const char *name;
    QList<SheetRow> rows;
    // Lines as the test sees them after it drops those of attribute 207. Lines of other attributes
    // stay, so a case must list them, as with "@202 m [2]".
    QStringList tree;
    QStringList errors;
};

// The parameter is an index into element_cases(), from which both the test body and the name
// generator fetch the case.
class ElementListCases : public ConvertExcelTest, public ::testing::WithParamInterface<int>
{
};

// Built on the first call and kept until the program ends, so the references taken from it stay
// valid.
const QList<ElementCase> &element_cases()
{
    static const QList<ElementCase> cases = {
        {"AttributeBeforeAnyElement",
         {{"Attribute", none, 202, "m"}, {"Folder", none, none, "F"}},
         {"Folder F"},
         {"Ligne 2 : aucun dossier, ouvrage ou composant ne précède cet attribut ; il est "
          "ignoré."}},
        {"RootTakesOnlyFolders",
         {{"Material", none, none, "M"}, {"Component", none, none, "C"}},
         {},
         {"Ligne 2 : " + reader_misplaced_at_top("M"),
          "Ligne 3 : " + reader_misplaced_at_top("C")}},
        {"FolderBesideMaterialsIsRefusedAndItsAttributesGoAbove",
         {{"Folder", none, none, "F"},
          {"Material", "F", none, "M"},
          {"Folder", "F", none, "G"},
          {"Attribute", "G", 202, "m"}},
         {"Folder F", "  Material M", "    @202 m [2]"},
         {"Ligne 4 : " + reader_misplaced("G", "F")}},
        {"WholeNumberParentNamesAWholeNumberMaterial",
         {{"Folder", none, none, "F"}, {"Material", "F", none, 12}, {"Component", 12, none, "C"}},
         {"Folder F", "  Material 12", "    Component C"},
         {}},
        {"MaterialNamingTheFolderOfTheSameNameGoesIntoIt",
         {{"Folder", none, none, "W"},
          {"Material", "W", none, "W"},
          {"Ouvrage", "W", none, "X"},
          {"Component", "X", none, "C"}},
         {"Folder W", "  Material W", "  Material X", "    Component C"},
         {}},
        {"ParentFoundAmongAncestorsAndTheirChildren",
         {{"Folder", none, none, "A"},
          {"Folder", "A", none, "B"},
          {"Folder", "B", none, "C"},
          {"Folder", "A", none, "D"},
          {"Folder", "B", none, "E"}},
         {"Folder A", "  Folder B", "    Folder C", "    Folder E", "  Folder D"},
         {}},
        {"UnknownParentSkipsTheRowAndTheNextGoesToTheRoot",
         {{"Folder", none, none, "A"},
          {"Folder", "Nowhere", none, "B"},
          {"Folder", "A", none, "C"}},
         {"Folder A", "Folder C"},
         {"Ligne 3 : le parent « Nowhere » ne se trouve pas parmi les éléments des lignes "
          "au-dessus ; la ligne est ignorée. Vérifiez le nom écrit dans la colonne Parent."}},
        {"OtherTypesAndEmptyTypesCreateNothing",
         {{"Folder", none, none, "F"},
          {none, none, none, "ignored"},
          {"Lien", "F", none, "L"},
          {"FOLDER", "F", none, "G"}},
         {"Folder F", "  Folder G"},
         {}},
        {"BadAttributeNumbersAreReportedAndSkipped",
         {{"Folder", none, none, "F"},
          {"Material", "F", none, "M"},
          {"Attribute", "M", "abc", "x"},
          {"Attribute", "M", none, "y"},
          {"Attribute", "M", 202, "m"}},
         {"Folder F", "  Material M", "    @202 m [2]"},
         {"Ligne 4 : le numéro d'attribut « abc » n'est pas un nombre entier ; la ligne est "
          "ignorée.",
          "Ligne 5 : le numéro d'attribut «  » n'est pas un nombre entier ; la ligne est "
          "ignorée."}},
    };
    return cases;
}

TEST_P(ElementListCases, ReadsAsExpected)
{
    const ElementCase &test = element_cases().at(GetParam());
    QList<SheetRow> rows{{"Type", "Parent", "Attribute", "Value"}};
    rows += test.rows;
    const ReadResult result = read(rows);
    QStringList tree;
    for (const QString &line : lines(result)) {
        // The expected trees elsewhere show a 207 line under every element, even when empty.
        // Dropping them here keeps the cases down to what they test.
        if (!line.trimmed().startsWith("@207"))
            tree.append(line);
    }
    EXPECT_EQ(tree, test.tree);
    EXPECT_EQ(result.errors, test.errors);
}

// Range leaves its end out, so the indexes go from 0 to size - 1 and a case added to the list runs
// without a change here.
INSTANTIATE_TEST_SUITE_P(Cases, ElementListCases, ::testing::Range(0, int(element_cases().size())),
                         [](const ::testing::TestParamInfo<int> &info) {
                             // Names the test after its case; without this, gtest would show only
                             // the index.
                             return std::string(element_cases().at(info.param).name);
                         });

TEST_F(ConvertExcelTest, TitleRowProblemsStopTheReading)
{
    // Five titles, four of them the element list's: component rows without a code column.
    ReadResult result =
        read({{"Type", "Parent", "Attribute", "Value", "Prix"}, {"Folder", none, none, "F"}});
    // The fifth title makes the whole row read as attribute titles. Each of the five is then
    // unknown as a column, counted from 1, and the missing code column is reported last.
    EXPECT_EQ(result.errors,
              (QStringList{reader_unknown_column(1, "Type"), reader_unknown_column(2, "Parent"),
                           reader_unknown_column(3, "Attribute"), reader_unknown_column(4, "Value"),
                           reader_unknown_column(5, "Prix"),
                           reader_no_code_column(file("liste.xlsx"), "83")}))
        << joined(result.errors);
    // The folder row under these titles must not reach the model: a refused title row leaves it
    // empty.
    EXPECT_EQ(result.model->rowCount(), 0);
    EXPECT_EQ(result.emitted, (QStringList{"loading_completed", "errors_signal"}));

    const QString title_not_text =
        "Le titre de la colonne B n'est pas un texte : la première ligne doit porter, en texte, "
        "le titre de chaque colonne (Type, Parent, Attribute et Value, ou des numéros et noms "
        "d'attributs).";
    // An empty cell with further titles after it is an error naming its column by letter, here B,
    // unlike the cell of blanks tested last.
    result = read({{"Type", none, "Attribute", "Value"}, {"Folder", none, none, "F"}});
    EXPECT_EQ(result.errors, QStringList{title_not_text});
    EXPECT_EQ(result.model->rowCount(), 0);

    // The number 2.5 is no title either. A whole number is accepted as one: ReadsComponentRows
    // titles a column with the number 600 and gets its values.
    result = read({{"Type", 2.5, "Attribute", "Value"}});
    EXPECT_EQ(result.errors, QStringList{title_not_text});

    // No rows at all, not even titles, has a message of its own that tells the user which sheet is
    // read.
    result = read({});
    EXPECT_EQ(result.errors,
              QStringList{"La feuille active du classeur " + file("liste.xlsx") +
                          " est vide : affichez la feuille de la liste avant d'enregistrer le "
                          "classeur, c'est celle qui est lue."});

    // A title of blanks ends the title row: the four titles before it make the element list.
    result =
        read({{"Type", "Parent", "Attribute", "Value", "  ", "Prix"}, {"Folder", none, none, "F"}});
    // "Prix" lies beyond the blank title, so it is neither reported nor counted as a fifth title.
    EXPECT_TRUE(result.errors.isEmpty());
    EXPECT_EQ(lines(result, false), QStringList{"Folder F"});
}

// The rows of a long list come while its sheet is read, so that a library tab shows the first
// ones at once: a sheet damaged at its end has shown rows before it is found damaged; its
// reading then takes them back and tells that the workbook cannot be read.
TEST_F(ConvertExcelTest, RowsComeWhileTheSheetIsRead)
{
    // The sound pass proves that rows show before the end, and the damaged pass that rows already
    // shown are taken back.
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "sound");
        const QString path = write_sheet_workbook(file("tarif.xlsx"), price_sheet(20000, damaged));
        ConvertExcel reader(datas(), path, "Tarif");
        // Keeps the rows in a CompactRows, which rows_read() shows during the reading and
        // take_rows() hands over after it. It is set before run_reader, as is the progress
        // callback.
        reader.set_rows_kept_compact(true);
        QVector<quint32> shown;
        // Notes how many elements exist at each progress call. The lambda holds references to
        // reader and shown, so both must live until run_reader returns.
        reader.set_progress(
            [&reader, &shown] { shown.append(reader.rows_read().element_count()); });
        const ReadResult result = run_reader(reader);
        const std::unique_ptr<CompactRows> rows = reader.take_rows();
        // Called before the rows too, while the workbook's texts are read.
        shown.removeAll(0u);
        // Must hold before shown.first() is used below. In the damaged pass it is also the proof
        // that rows were visible before the damage was found.
        ASSERT_FALSE(shown.isEmpty());
        if (damaged) {
            EXPECT_EQ(result.errors, QStringList{reader_no_workbook(path)});
            // The reader still hands over a CompactRows after the failure, with no elements in it.
            EXPECT_EQ(rows->element_count(), 0u);
        } else {
            EXPECT_TRUE(result.errors.isEmpty()) << joined(result.errors);
            // The 20000 components and the one folder that holds them.
            EXPECT_EQ(rows->element_count(), 20001u);
            // A first count below the total means that progress was told while rows were still to
            // come, not once at the end.
            EXPECT_LT(shown.first(), 20001u);
        }
    }
}

// The shared strings as writers store them: rich-text runs, Japanese phonetic runs, blanks of
// an indented file between the elements, escaped characters, a comment and character data.
// A string is the text of its <t> elements and of its runs' <t>, phonetic runs left out.
TEST_F(ConvertExcelTest, SharedStringsReadAsTheirTextsShow)
{
    const QByteArray types =
        R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/></Types>)";
    const QByteArray package_links =
        R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";
    const QByteArray workbook =
        R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Textes" sheetId="1" r:id="rId1"/></sheets></workbook>)";
    // The second relationship leads to the shared strings. A cell with t="s" holds an index into
    // that part in place of its text.
    const QByteArray workbook_links =
        R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>)";
    // The order of the <si> elements gives the indexes, from 0. In string 1 the runs "Mur " and
    // "porteur" join into "Mur porteur", the blank kept by xml:space, while the text in <rPh> is
    // dropped. In string 2 the entities are decoded and _x000D_, the format's escape for a
    // carriage return, becomes \r. String 3 is an empty <t/>, which must still take its index or
    // the strings after it would shift.
    const QByteArray strings =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"6\">\n"
        "  <si>\n    <t>Mur</t>\n  </si>\n"
        "  <si>\n    <r>\n      <rPr><b/></rPr>\n      <t xml:space=\"preserve\">Mur </t>\n"
        "    </r>\n    <r>\n      <t>porteur</t>\n    </r>\n"
        "    <rPh sb=\"0\" eb=\"1\">\n      <t>\xE3\x83\xA0</t>\n    </rPh>\n"
        "    <phoneticPr fontId=\"1\"/>\n  </si>\n"
        "  <si><t>a &amp; b &lt;c&gt; _x000D_</t></si>\n"
        "  <si><t/></si>\n"
        "  <si><t>avant<!-- note -->apr\xC3\xA8s</t></si>\n"
        "  <si><t><![CDATA[<b>]]> gras</t></si>\n"
        "</sst>";
    QByteArray sheet =
        R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1">)";
    // One cell per string, A1 to F1, each pointing at the string of its own position. The letter
    // is computed by adding to 'A', which works for up to 26 columns.
    for (int index = 0; index < 6; ++index)
        sheet += "<c r=\"" + QByteArray(1, char('A' + index)) + "1\" t=\"s\"><v>" +
                 QByteArray::number(index) + "</v></c>";
    sheet += "</row></sheetData></worksheet>";
    const QString path = file("textes.xlsx");
    ASSERT_TRUE(write_zip(path, {{"[Content_Types].xml", types},
                                 {"_rels/.rels", package_links},
                                 {"xl/workbook.xml", workbook},
                                 {"xl/_rels/workbook.xml.rels", workbook_links},
                                 {"xl/sharedStrings.xml", strings},
                                 {"xl/worksheets/sheet1.xml", sheet}}));
    const std::optional<XlsxWorkbook> read = excel_load_workbook(path);
    ASSERT_TRUE(read);
    // The workbook part names no active tab, and its single sheet is still the active one.
    const XlsxSheet *active = read->active();
    ASSERT_NE(active, nullptr);
    const QStringList expected = {"Mur", "Mur porteur", "a & b <c> \r", "", "avant", "<b> gras"};
    // Rows and columns of a sheet count from 1 and the list from 0, hence column - 1. The column
    // is printed on failure to tell which string went wrong.
    for (int column = 1; column <= expected.size(); ++column)
        EXPECT_EQ(active->cell(1, column).toString(), expected.at(column - 1)) << column;
}

// Memory running out while a library tab is shown the rows read so far: the reading ends with
// no rows at all, the tab showing none of a list cut at an unknown place, and the user is told.
TEST_F(ConvertExcelTest, MemoryRunningOutLeavesTheTabNoRows)
{
    const QString path = write_sheet_workbook(file("tarif.xlsx"), price_sheet(5000, false));
    ConvertExcel reader(datas(), path, "Tarif");
    reader.set_rows_kept_compact(true);
    int progress = 0;
    // Throws from within the reading itself, which stands in for an allocation failing at that
    // moment without using up real memory.
    reader.set_progress([&progress] {
        ++progress;
        throw std::bad_alloc();
    });
    // The exception must not get this far: the reading ends in an ordinary result carrying the
    // error.
    const ReadResult result = run_reader(reader);
    // Exactly one call shows that the callback is not called again once it has thrown.
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(reader.take_rows()->element_count(), 0u);
    // An ASSERT, since the next check takes the first error of the list.
    ASSERT_EQ(result.errors.size(), 1) << joined(result.errors);
    EXPECT_TRUE(result.errors.first().startsWith(QStringLiteral("La mémoire ne suffit pas")))
        << joined(result.errors);
}

// An element list's rows are numbered in the order of its tree, the order its tab lists what a
// search finds, also when a row goes under an element above the one made last.
TEST_F(ConvertExcelTest, AnElementListsRowsFollowItsTreesOrder)
{
    // C names M1 but comes after M2 and C1, so it goes under an element that is no longer the
    // latest. The attribute stays right behind C, as it belongs to the element made last.
    const QList<SheetRow> sheet = {{"Type", "Parent", "Attribute", "Value"},
                                   {"Folder", none, none, "A"},
                                   {"Material", "A", none, "M1"},
                                   {"Material", "A", none, "M2"},
                                   {"Component", "M2", none, "C1"},
                                   {"Component", "M1", none, "C"},
                                   {"Attribute", "C", 207, "Ciment"},
                                   {"Folder", none, none, "B"}};
    for (const bool under_earlier : {false, true}) {
        SCOPED_TRACE(under_earlier ? "under an earlier element" : "in the tree's order");
        QList<SheetRow> rows = sheet;
        if (!under_earlier) {
            // C and its attribute under M1 before M2.
            rows.move(5, 3);
            // The first move puts C at index 3 and pushes M2 and C1 down, leaving the attribute at
            // 6; this one brings it to 4, right behind C. The order becomes A, M1, C, its
            // attribute, M2, C1, B.
            rows.move(6, 4);
        }
        ConvertExcel reader(datas(), workbook("liste.xlsx", rows), "Liste");
        reader.set_rows_kept_compact(true);
        int progress = 0;
        reader.set_progress([&progress] { ++progress; });
        const ReadResult result = run_reader(reader);
        EXPECT_TRUE(result.errors.isEmpty()) << joined(result.errors);
        const std::unique_ptr<CompactRows> read = reader.take_rows();
        QStringList names;
        // Elements are numbered from 1, so element_count() is itself the last valid node.
        for (CompactRows::Node node = 1; node <= read->element_count(); ++node)
            names.append(read->name(node).toString());
        // Both passes expect the same order, parents before their children and each branch whole
        // before the next. In the pass with C late, the order of the rows would have given A, M1,
        // M2, C1, C, B.
        EXPECT_EQ(names, (QStringList{"A", "M1", "C", "M2", "C1", "B"}));
        // Node 1 is A; its first child is M1, whose first child must be C. This checks the links
        // between nodes as well as their numbering.
        const CompactRows::Node component = read->child(read->child(1, 0), 0);
        EXPECT_EQ(read->name(component), QStringLiteral("C"));
        // The description comes from the 207 row, so it must have stayed with C when the numbers
        // changed.
        EXPECT_EQ(read->description(component), QStringLiteral("Ciment"));
    }
}

TEST_F(ConvertExcelTest, AMissingWorkbookGivesAnEmptyModelAndOneError)
{
    ConvertExcel reader(datas(), file("absent.xlsx"), "Absent");
    const ReadResult result = run_reader(reader);
    // loading_completed comes even when there was nothing to load, and the errors are announced
    // after it.
    EXPECT_EQ(result.emitted, (QStringList{"loading_completed", "errors_signal"}));
    EXPECT_EQ(result.model->rowCount(), 0);
    EXPECT_EQ(result.errors, QStringList{reader_no_workbook(file("absent.xlsx"))});
}

TEST_F(ConvertExcelTest, ReadsComponentRows)
{
    // "Unité" is another title for attribute 202, so column 9 is reported as its second column and
    // the first keeps its value, "m²". The 600 title is a number and is accepted. The empty row
    // between the others still makes a component, with its attributes left empty.
    const ReadResult result = read({
        {"Prix", "83", "code", "Unité", "207", "141", "118", "99", "202", 600, "Inconnu"},
        {0.5, "C-01", none, "m²", "Poteau", 3, 1, 2.5, "m", true, "x"},
        {7, 12, none, none, none, none, none, 3, none, none, none},
        {},
        {none, "C-03", none, none, 4.25},
    });
    EXPECT_EQ(result.errors,
              (QStringList{reader_unknown_column(1, "Prix"), reader_column_twice(9, "202"),
                           reader_unknown_column(11, "Inconnu")}))
        << joined(result.errors);
    // The second code column ("code", the host name of 83) replaces the first; group members
    // (141, 118) are left out; attribute columns follow their numbers.
    EXPECT_EQ(lines(result), (QStringList{
                                 "Folder liste",    "  @207 ",       "  Component  [Poteau]",
                                 "    @207 Poteau", "    @99 2.500", "    @202 m² [1]",
                                 "    @600 True",   "  Component ",  "    @207 ",
                                 "    @99 3",       "    @202  [6]", "    @600 ",
                                 "  Component ",    "    @207 ",     "    @99 ",
                                 "    @202  [6]",   "    @600 ",     "  Component  [4.250]",
                                 "    @207 4.250",  "    @99 ",      "    @202  [6]",
                                 "    @600 ",
                             }));
}

// With 83 as the only code column, its values name the components; the number 12 becomes the name
// "12".
TEST_F(ConvertExcelTest, ComponentRowsNamedByTheCodeColumn)
{
    const ReadResult result = read({
        {"83", "207", "202"},
        {"C-01", "Poteau", "m"},
        {12, none, 2.5},
    });
    EXPECT_TRUE(result.errors.isEmpty());
    EXPECT_EQ(lines(result, false),
              (QStringList{"Folder liste", "  Component C-01 [Poteau]", "  Component 12"}));
    // Skips the folder with its 207 line, C-01 with its two attributes, and the line of component
    // 12 itself: 2 + 3 + 1 = 6 lines. The number 2.5 in the unit column reads with three decimals,
    // "2.500".
    EXPECT_EQ(lines(result).mid(6), (QStringList{"    @207 ", "    @202 2.500 [6]"}));
}

TEST_F(ConvertExcelTest, ComponentRowsFollowTheCatalogsCodeAttribute)
{
    // The catalog's code attribute is read from this shared object, so it is set before the
    // reading. Column 507 then names the component "b", and 83 becomes an ordinary attribute with
    // the value "a".
    attribut_default_obj.set_current(QStringLiteral("507"));
    const ReadResult result = read({{"83", "507"}, {"a", "b"}});
    EXPECT_TRUE(result.errors.isEmpty());
    EXPECT_EQ(lines(result),
              (QStringList{"Folder liste", "  @207 ", "  Component b", "    @207 ", "    @83 a"}));
}

TEST_F(ConvertExcelTest, FoldersDeeperThanACatalogGoesAreLeftOut)
{
    // Each row naming the row above as its parent, the levels went on without end.
    QList<SheetRow> rows{{"Type", "Value", "Attribute", "Parent"}};
    // Builds a chain in which f0 has no parent and f1 names f0, up to f299, which is deeper than
    // the limit.
    for (int level = 0; level < 300; ++level)
        rows.append({"Folder", "f" + QString::number(level), none,
                     level == 0 ? none : QVariant("f" + QString::number(level - 1))});
    const ReadResult result = read(rows);
    // Equality checks both sides: the tree is filled down to the limit and goes no further.
    EXPECT_EQ(element_depth(result.model->root()), tree_depth_limit);
    ASSERT_FALSE(result.errors.isEmpty());
    // Only the first error is compared, and only in part, because the rows below the refused level
    // may bring errors of their own.
    EXPECT_TRUE(result.errors.first().contains("plus de 253 niveaux"))
        << result.errors.first().toStdString();
}

// openpyxl's workbook with sheets "Graphique" (a chart sheet), "Données" (the active one) and
// "Autre": the active sheet is read, whatever sheets that hold no cells come before it.
TEST_F(ConvertExcelTest, TheActiveSheetIsReadWhenAChartSheetComesFirst)
{
    // "Graphique" is only the title given to the reader and does not choose the sheet, as the tree
    // expected below comes from the active one.
    ConvertExcel reader(datas(),
                        QStringLiteral(QUILLORY_FIXTURES "/conversion/chart-sheet-first.xlsx"),
                        "Graphique");
    const ReadResult result = run_reader(reader);
    EXPECT_TRUE(result.errors.isEmpty()) << joined(result.errors);
    EXPECT_EQ(lines(result),
              (QStringList{"Folder Murs", "  @207 ", "  Material MB20 [Mur béton 20 cm]",
                           "    @207 Mur béton 20 cm"}));
}

// The same element list as LibreOffice Calc and Excel save it, each value a number shown by
// its cell's format: a time of day, a span of time past 24 hours, a date with its time or a
// date. Each reads as its format shows it, the date part as dates read.
class TimeFormatCases : public ConvertExcelTest, public ::testing::WithParamInterface<const char *>
{
};

// A spreadsheet stores a time as a fraction of a day: 0.5 shows as 12:00 and 0.75 as 18:00. Under
// a format for spans the hours go on past 24, so 1.25 days show as 30:00, 2.5 days as 60:00:00 and
// 75 days as 1800:00. The same expected lines serve both writers' files.
TEST_P(TimeFormatCases, NumbersReadAsTheirFormatShowsThem)
{
    ConvertExcel reader(
        datas(), QStringLiteral(QUILLORY_FIXTURES "/foundation/workbooks/") + GetParam(), "Heures");
    const ReadResult result = run_reader(reader);
    EXPECT_TRUE(result.errors.isEmpty()) << joined(result.errors);
    EXPECT_EQ(joined(lines(result)),
              joined({"Folder F", "  @207 ", "  Material M", "    @207 ", "    @9001 12:00",
                      "    @9002 12:00:01", "    @9003 30:00", "    @9004 60:00:00",
                      "    @9005 15/03/2023 18:00", "    @9006 15/03/2023", "    @9007 18:00",
                      "    @9008 15/03/2023 12:00", "    @9009 00:01:30", "    @9010 12:00",
                      "    @9011 15/03/2023 06:30", "    @9012 18:00:00",
                      "    @9013 15/03/2023 18:00", "    @9014 1800:00"}));
}

INSTANTIATE_TEST_SUITE_P(Writers, TimeFormatCases,
                         ::testing::Values("times-libreoffice.xlsx", "times-excel.xlsx"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             // gtest names allow neither dots nor dashes, so "times-excel.xlsx" is
                             // cut at the first dot and loses its dash, giving "timesexcel".
                             return QString::fromLatin1(info.param)
                                 .section(QLatin1Char('.'), 0, 0)
                                 .remove(QLatin1Char('-'))
                                 .toStdString();
                         });

namespace {

// A price list of titles 83 and 207 and `rows` lines whose texts are all shared strings, the
// shared-string part given as the writer encoded it.
QString write_shared_string_workbook(const QString &path, const QByteArray &strings, int rows)
{
    const QByteArray types =
        R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/></Types>)";
    const QByteArray package_links =
        R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";
    const QByteArray workbook =
        R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Tarif" sheetId="1" r:id="rId1"/></sheets></workbook>)";
    const QByteArray workbook_links =
        R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>)";
    QByteArray sheet =
        R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
    for (int row = 1; row <= rows + 1; ++row) {
        const QByteArray number = QByteArray::number(row);
        // Each row uses two strings in turn: row 1 takes indexes 0 and 1, the titles, and row 1501
        // takes 3000 and 3001, which are ART-1500 and "Bloc 1500" in price_strings. Both functions
        // must be called with the same number of rows for the indexes to match.
        sheet += "<row r=\"" + number + "\"><c r=\"A" + number + "\" t=\"s\"><v>" +
                 QByteArray::number(2 * (row - 1)) + "</v></c><c r=\"B" + number +
                 "\" t=\"s\"><v>" + QByteArray::number(2 * (row - 1) + 1) + "</v></c></row>";
    }
    sheet += "</sheetData></worksheet>";
    EXPECT_TRUE(write_zip(path, {{"[Content_Types].xml", types},
                                 {"_rels/.rels", package_links},
                                 {"xl/workbook.xml", workbook},
                                 {"xl/_rels/workbook.xml.rels", workbook_links},
                                 {"xl/sharedStrings.xml", strings},
                                 {"xl/worksheets/sheet1.xml", sheet}}));
    return path;
}

// The shared strings of that price list: "83", "207", then a code and a description per line,
// declared in `encoding`; `damaged` puts the first half of a surrogate pair alone into the
// description of line `damaged`.
QString price_strings(int rows, const QString &encoding, int damaged = 0)
{
    // The encoding is only written into the declaration here. The caller turns the text into bytes
    // and must use the encoding it named.
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"") + encoding +
                   QStringLiteral("\" standalone=\"yes\"?><sst xmlns=\"http://schemas."
                                  "openxmlformats.org/spreadsheetml/2006/main\"><si><t>83</t>"
                                  "</si><si><t>207</t></si>");
    for (int row = 1; row <= rows; ++row) {
        text += QStringLiteral("<si><t>ART-%1</t></si><si><t>Bloc ").arg(row);
        // Lines count from 1, so the default of 0 damages none. The number is added after this
        // test, which puts the lone half between "Bloc " and the number.
        if (row == damaged)
            text += QChar(0xD83E);
        text += QString::number(row) + QStringLiteral("</t></si>");
    }
    return text + QStringLiteral("</sst>");
}

// The text's UTF-16 units as they stand, little-endian after a byte order mark.
QByteArray utf16le(const QString &text)
{
    // Works unit by unit without any check of pairs, so that a lone half reaches the file as it
    // is.
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar unit : text) {
        // Low byte first: the unit 0xD83E becomes the bytes 3E D8.
        bytes.append(char(unit.unicode() & 0xFF));
        bytes.append(char(unit.unicode() >> 8));
    }
    return bytes;
}

} // namespace

// A workbook's texts that their encoding cannot decode: a bad byte of a UTF-8 part, a lone half
// of a surrogate pair in a UTF-16 part (whose reading libxml2 halts without an error). Either is
// refused as a damaged workbook, the user told, rather than read with every text from the
// damaged one on empty.
TEST_F(ConvertExcelTest, TextsTheirEncodingCannotDecodeAreToldAsADamagedWorkbook)
{
    // Enough lines to put the damage at 1500, halfway, with many sound strings before and after
    // it.
    const int rows = 3000;
    const QByteArray sound_utf8 = price_strings(rows, "UTF-8").toUtf8();
    QByteArray bad_byte = sound_utf8;
    // The byte C3 opens a two-byte UTF-8 sequence, but 28 cannot continue one. The literal is
    // split because a hex escape takes every hex digit that follows: joined to "1500", \x28 would
    // be read as one longer number.
    bad_byte.replace("Bloc 1500<", "Bloc \xC3\x28"
                                   "1500<");
    // The sound cases use the same texts in both encodings, so a refusal of the damaged ones comes
    // from the damage and not from the encoding.
    const struct
    {
        const char *title;
        QByteArray strings;
        bool damaged;
    } cases[] = {
        {"sound UTF-8", sound_utf8, false},
        {"sound UTF-16", utf16le(price_strings(rows, "UTF-16")), false},
        {"bad UTF-8 byte", bad_byte, true},
        {"lone surrogate in UTF-16", utf16le(price_strings(rows, "UTF-16", 1500)), true},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.title);
        const QString path = write_shared_string_workbook(file("tarif.xlsx"), test.strings, rows);
        ConvertExcel reader(datas(), path, "Tarif");
        const ReadResult result = run_reader(reader);
        if (test.damaged) {
            EXPECT_EQ(result.errors, QStringList{reader_no_workbook(path)});
            // The strings before the damage were readable, yet none may show in the model.
            EXPECT_EQ(result.model->rowCount(), 0);
            continue;
        }
        EXPECT_TRUE(result.errors.isEmpty()) << joined(result.errors);
        const QStringList read = lines(result);
        ASSERT_FALSE(read.isEmpty());
        // The last line's text can be found only if the strings were decoded to the end. The three
        // last lines are printed on failure to show where the texts stop.
        EXPECT_TRUE(read.filter("Bloc " + QString::number(rows)).size() > 0)
            << joined(read.mid(read.size() - 3));
    }
}
