/*
 * Checks how ConvertPendrixExcel builds materials and components from the rows of a spreadsheet. A
 * test lists its rows, they are written to an .xlsx file, and the reader's tree, messages and
 * material names are compared. Row order carries the structure: a Position belongs to the Element
 * above it, and neighbouring rows with the same code are merged. The last tests give a sheet that
 * is too narrow and a path without a workbook.
 */
#include "readertest.h"

#include "conversion/convertpendrixexcel.h"
#include "conversion/readermessages.h"

namespace {

const QVariant none;

// A row of the export: code, type, description, unit, text, attribute number, G, H, value.
SheetRow pendrix(const QVariant &code, const QVariant &type, const QVariant &description = none,
                 const QVariant &unit = none, const QVariant &text = none,
                 const QVariant &number = none, const QVariant &value = none)
{
    // G and H stay empty, which puts the value in the ninth column, I.
    return {code, type, description, unit, text, number, none, none, value};
}

const SheetRow header = {
    "Teilleistungsnummer", "Typ", "Kurztext", "Einheit", "Langtext", "Attribut", "G", "H", "Wert"};

} // namespace

class ConvertPendrixExcelTest : public ReaderTest
{
protected:
    ReadResult read(const QList<SheetRow> &rows)
    {
        ConvertPendrixExcel reader(datas(), workbook("pendrix.xlsx", rows), "Pendrix");
        ReadResult result = run_reader(reader);
        // Taken after the run and before the reader goes out of scope, since the result's own
        // materials list stays empty for this reader.
        materials_upper = reader.materials_upper();
        return result;
    }

    QStringList materials_upper;
};

TEST_F(ConvertPendrixExcelTest, ReadsMaterialsAndMergedComponents)
{
    // P0 has no element above it and is left out without a message. In merged rows the first value
    // stands: E1 keeps Mur and m² and gains 110, P1 keeps m and 99 as 2. An attribute number has
    // to be a text cell: "220" is kept, even without a value, and the number 221 is dropped. The
    // code 12, a number as well, is replaced by the description Dalle.
    const ReadResult result = read({
        header,
        pendrix("P0", "Position", "Avant tout"),
        pendrix("R", "Raumelement", "Bâtiment"),
        pendrix("E1", "Element", "Mur", "m²", "Mur long", "600", "1"),
        pendrix("E1", "Element", "Mur bis", "m", none, "110", "50"),
        pendrix("P1", "Position", "Enduit", "m", "Texte 1", "99", "2"),
        pendrix("P1", "Position", "Enduit", "kg", "Texte 2", "99", "3"),
        pendrix("P1", "Position", "Enduit", none, none, "220", none),
        pendrix("P1", "Position", "Enduit", none, none, 221, "5"),
        pendrix("Beam", "Element", "Poutre"),
        pendrix("L1", "Link", "Lien"),
        pendrix("E3", "Element", "Seul"),
        pendrix("N", "Hinweis", "Note"),
        pendrix(12, "Element", "Dalle"),
        pendrix("P2", "Position", "Coffrage"),
        pendrix("X", "Autre", "?"),
        pendrix("Y", 5, "?"),
        pendrix("BEAM", "Element", "Poutre 2"),
        pendrix("P3", "Position", "Acier"),
    });
    EXPECT_EQ(lines(result), (QStringList{
                                 "Folder Pendrix",
                                 "  @207 ",
                                 "  Material E1 [Mur]",
                                 "    @207 Mur",
                                 "    @202 m² [1]",
                                 "    @208 Mur long",
                                 "    @600 1",
                                 "    @110 50",
                                 "    Component P1 [Enduit]",
                                 "      @207 Enduit",
                                 "      @202 m [2]",
                                 "      @208 Texte 1",
                                 "      @99 2",
                                 "      @220 ",
                                 "  Material Beam [Poutre]",
                                 "    @207 Poutre",
                                 "  Material Dalle [Dalle]",
                                 "    @207 Dalle",
                                 "    Component P2 [Coffrage]",
                                 "      @207 Coffrage",
                                 "  Material BEAM - 1 [Poutre 2]",
                                 "    @207 Poutre 2",
                                 "    Component P3 [Acier]",
                                 "      @207 Acier",
                             }));
    // X is row 16 with the header counted. An unknown type and a type that is no text have
    // separate messages; both rows are dropped.
    EXPECT_EQ(result.errors,
              (QStringList{"Ligne 16 : le type « Autre » n'est pas un type de ligne Pendrix "
                           "(Element, Position, Link, Hinweis ou Raumelement) ; la ligne est "
                           "ignorée.",
                           "Ligne 17 : la cellule du type (colonne B) ne contient pas de texte ; "
                           "la ligne est ignorée."}))
        << joined(result.errors);
    // Names are compared without regard to case: BEAM meets Beam and becomes "BEAM - 1", in the
    // tree as well.
    EXPECT_EQ(materials_upper, (QStringList{"E1", "BEAM", "DALLE", "BEAM - 1"}));
    EXPECT_TRUE(result.materials.isEmpty());
    EXPECT_EQ(kinds_with_tooltips(result), (QStringList{"Material", "Component"}));
}

TEST_F(ConvertPendrixExcelTest, ASheetOfEightColumnsDropsEveryRow)
{
    // The ninth column is cut off, header included. The types are valid, so the width alone causes
    // the messages.
    QList<SheetRow> rows;
    for (const SheetRow &row : {header, pendrix("E1", "Element"), pendrix("P1", "Position")})
        rows.append(row.mid(0, 8));
    const ReadResult result = read(rows);
    EXPECT_EQ(result.errors,
              (QStringList{"Ligne 2 : la feuille a moins de neuf colonnes, quand une liste "
                           "Pendrix en a au moins neuf ; la ligne est ignorée.",
                           "Ligne 3 : la feuille a moins de neuf colonnes, quand une liste "
                           "Pendrix en a au moins neuf ; la ligne est ignorée."}))
        << joined(result.errors);
    EXPECT_EQ(lines(result, false), QStringList{"Folder Pendrix"});
}

TEST_F(ConvertPendrixExcelTest, AMissingWorkbookGivesAnEmptyModel)
{
    // read() would write a workbook first, so the reader is built here on a path that has no file.
    ConvertPendrixExcel reader(datas(), file("absent.xlsx"), "Pendrix");
    const ReadResult result = run_reader(reader);
    EXPECT_EQ(result.emitted, (QStringList{"loading_completed", "errors_signal"}));
    EXPECT_EQ(result.model->rowCount(), 0);
    EXPECT_EQ(result.errors, QStringList{reader_no_workbook(file("absent.xlsx"))});
}
