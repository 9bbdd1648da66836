/*
 * Writes small price lists as XML text or as workbooks, runs a reader over each and compares the
 * tree, the messages and the emitted signals with literal expectations. In both formats the length
 * of a code decides the kind of its element, and the elements read before it decide its parent, so
 * the order of the input is part of each case. A record that cannot be placed costs one message
 * and the reading goes on. A file that cannot be read at all gives its message and, where the
 * model is checked, an empty one.
 */
#include "readertest.h"

#include "conversion/convertteamsystemxlsx.h"
#include "conversion/convertteamsystemxml.h"
#include "conversion/readermessages.h"

namespace {

// An invalid QVariant stands for a cell without a value, so that a row can leave a gap before a
// filled column.
const QVariant none;

const QByteArray price_list = R"(<?xml version="1.0" encoding="UTF-8"?>
<Documento xmlns="six.xsd">
  <unitaDiMisura unitaDiMisuraId="1" simbolo="m²"/>
  <unitaDiMisura unitaDiMisuraId="2"/>
  <unitaDiMisura simbolo="kg"/>
  <prezzario>
    <prodotto prdId="1"><prdDescrizione breve="Opere edili" estesa="Non letto"/></prodotto>
    <prodotto prdId="01"><prdDescrizione breve="Demolizioni"/></prodotto>
    <prodotto prdId="01.A"><prdDescrizione breve="Scavi"/></prodotto>
    <prodotto prdId="01.A01"><prdDescrizione breve="Scavo a mano"/></prodotto>
    <prodotto prdId="01.A01.001" unitaDiMisuraId="1"><prdDescrizione breve="Scavo 10" estesa="Non letto"/></prodotto>
    <prodotto prdId="01.A01.00001" unitaDiMisuraId="1"><prdDescrizione breve="Scavo 12" estesa="Lungo"/><prdDescrizione breve="Secondo" estesa="Secondo"/></prodotto>
    <prodotto prdId="01.A01.00001.a" unitaDiMisuraId="1"><prdDescrizione breve="Comp" estesa="Lungo comp"/><prdQuotazione valore="12,5"/><prdQuotazione valore="99"/></prodotto>
    <prodotto prdId="01.A01.00001.b" unitaDiMisuraId="9"><prdDescrizione breve="Comp 2"/></prodotto>
    <prodotto prdId="01.A01.00001.c" unitaDiMisuraId="2"><prdQuotazione valore="7"/></prodotto>
    <prodotto><prdDescrizione breve="Senza codice"/></prodotto>
  </prezzario>
</Documento>
)";

} // namespace

// Adds nothing to ReaderTest; it only gives these tests a suite name of their own.
class TeamSystemTest : public ReaderTest
{
};

namespace {

// A workbook row without its code, as the reader tells it.
QString no_code(int row)
{
    // The row counts from 1 and includes the heading rows, as in the sheet itself.
    return QStringLiteral("Ligne %1 : la cellule du code (colonne A) est vide ou n'est pas un "
                          "texte ; la ligne est ignorée.")
        .arg(row);
}

} // namespace

TEST_F(TeamSystemTest, XmlCodesPlaceTheirProducts)
{
    ConvertTeamSystemXml reader(datas(), host.environment.write_file("ts.xml", price_list), "TS");
    const ReadResult result = run_reader(reader);
    // 01 and 01.A are siblings under 1, as codes of two and four characters share a level. The
    // ten-character material gets no long text, while the twelve-character one does. Neither shows
    // its unit; only components do. Component b refers to the unknown unit 9 and c to a unit
    // without a symbol: both lose the @202 line without any message. A price stays as written,
    // "12,5" with its comma.
    EXPECT_EQ(lines(result), (QStringList{
                                 "Folder 1 [Opere edili]",
                                 "  @207 Opere edili",
                                 "  Folder 01 [Demolizioni]",
                                 "    @207 Demolizioni",
                                 "  Folder 01.A [Scavi]",
                                 "    @207 Scavi",
                                 "    Folder 01.A01 [Scavo a mano]",
                                 "      @207 Scavo a mano",
                                 "      Material 01.A01.001 [Scavo 10]",
                                 "        @207 Scavo 10",
                                 "      Material 01.A01.00001 [Scavo 12]",
                                 "        @207 Scavo 12",
                                 "        @208 Lungo",
                                 "        Component 01.A01.00001.a [Comp]",
                                 "          @207 Comp",
                                 "          @202 m² [1]",
                                 "          @203 12,5",
                                 "          @208 Lungo comp",
                                 "          @267 @229@",
                                 "        Component 01.A01.00001.b [Comp 2]",
                                 "          @207 Comp 2",
                                 "          @267 1",
                                 "        Component 01.A01.00001.c",
                                 "          @207 ",
                                 "          @203 7",
                                 "          @267 1",
                             }));
    EXPECT_EQ(
        result.errors,
        (QStringList{"Ligne 5 : une unité de mesure n'a pas d'identifiant (unitaDiMisuraId) ; "
                     "elle est ignorée, et les produits qui s'y réfèrent restent sans "
                     "unité.",
                     "Produit 10 : il n'a pas de code ; il est ignoré."}))
        << joined(result.errors);
    // The end of the loading is announced before the errors, and the comparison of the whole list
    // fixes that order.
    EXPECT_EQ(result.emitted, (QStringList{"loading_completed", "errors_signal"}));
    EXPECT_EQ(kinds_with_tooltips(result), QStringList{"Component"});
}

// Parents must come before their children. The material comes first, before any folder, and is
// dropped. The component then has no material to join, though folder 1 exists by then. The two
// folders are still built, which shows that a refusal does not stop the reading.
TEST_F(TeamSystemTest, XmlItemWithoutItsParentLevelIsReportedAndSkipped)
{
    const QByteArray content = R"(<Documento xmlns="six.xsd">
  <prodotto prdId="01.A01.001"/>
  <prodotto prdId="1"/>
  <prodotto prdId="01.A01.00001.a"/>
  <prodotto prdId="01"/>
</Documento>)";
    ConvertTeamSystemXml reader(datas(), host.environment.write_file("ts.xml", content), "TS");
    const ReadResult result = run_reader(reader);
    EXPECT_EQ(lines(result, false), (QStringList{"Folder 1", "  Folder 01"}));
    EXPECT_EQ(
        result.errors,
        (QStringList{"Produit 1 : l'élément 01.A01.001 ne suit aucun dossier, dont le code serait "
                     "plus court, qui le contiendrait ; il est ignoré.",
                     "Produit 3 : le composant 01.A01.00001.a ne suit aucun ouvrage, dont le code "
                     "serait plus court, qui le contiendrait ; il est ignoré."}))
        << joined(result.errors);
}

TEST_F(TeamSystemTest, XmlThatCannotBeParsedGivesAnEmptyModel)
{
    // The text ends inside its first tag, so there is no root element to read.
    ConvertTeamSystemXml reader(datas(), host.environment.write_file("ts.xml", "<Documento"), "TS");
    const ReadResult result = run_reader(reader);
    EXPECT_EQ(result.emitted, (QStringList{"loading_completed", "errors_signal"}));
    EXPECT_EQ(result.model->rowCount(), 0);
    EXPECT_EQ(result.errors, QStringList{reader_no_root(host.environment.root() + "/ts.xml")});
}

// The first two rows are headings: the empty second one gives no message, while the empty row 7
// does.
TEST_F(TeamSystemTest, WorkbookCodesPlaceTheirRowsAndPricesKeepTheirValue)
{
    const QString path = workbook(
        "ts.xlsx",
        {
            {"CODICE", "DESCRIZIONE", "ESTESA", "D", "UM", "PREZZO", "INCIDENZA CATEGORIE\n(%)"},
            {"", "", "", "", "", "", ""},
            {"1", "Opere", "Non letto"},
            {"01", "Demolizioni"},
            {"01.A0001", "Scavi", "Non letto"},
            {"01.A0001.1", "Scavo", "Lungo", none, "m", 3},
            {},
            {"01.A0001.1.001", "Comp 1", "Lungo 1", "x", "m²", 12.5},
            {"01.A0001.1.002", "Comp 2", none, none, "kg", "12,5"},
            {"01.A0001.1.003", "Comp 3", none, none, none, 7},
            {"01.A0001.1.004", "Comp 4", none, none, 4, none},
            {5, "Numero"},
        });
    ConvertTeamSystemXlsx reader(datas(), path, "TS");
    const ReadResult result = run_reader(reader);
    // A numeric price is written with two decimals, 12.5 as 12.50 and 7 as 7.00, while the text
    // "12,5" is kept unchanged. The numeric unit 4 of the last component is no text and gives no
    // @202 line. The material's own unit and price, m and 3, are not shown either.
    EXPECT_EQ(lines(result), (QStringList{
                                 "Folder 1 [Opere]",
                                 "  @207 Opere",
                                 "  Folder 01 [Demolizioni]",
                                 "    @207 Demolizioni",
                                 "    Folder 01.A0001 [Scavi]",
                                 "      @207 Scavi",
                                 "      Material 01.A0001.1 [Scavo]",
                                 "        @207 Scavo",
                                 "        @208 Lungo",
                                 "        Component 01.A0001.1.001 [Comp 1]",
                                 "          @207 Comp 1",
                                 "          @202 m² [1]",
                                 "          @203 12.50",
                                 "          @208 Lungo 1",
                                 "          @267 @229@",
                                 "        Component 01.A0001.1.002 [Comp 2]",
                                 "          @207 Comp 2",
                                 "          @202 kg [4]",
                                 "          @203 12,5",
                                 "          @267 1",
                                 "        Component 01.A0001.1.003 [Comp 3]",
                                 "          @207 Comp 3",
                                 "          @203 7.00",
                                 "          @267 1",
                                 "        Component 01.A0001.1.004 [Comp 4]",
                                 "          @207 Comp 4",
                                 "          @267 1",
                             }));
    // Row 7 is empty and row 12 has the number 5 as its code: a code must be a text cell, so both
    // get the same message.
    EXPECT_EQ(result.errors, (QStringList{no_code(7), no_code(12)})) << joined(result.errors);
    EXPECT_EQ(kinds_with_tooltips(result), QStringList{"Component"});
}

TEST_F(TeamSystemTest, WorkbookRowsWithoutTheirParentOrTooShortAreReported)
{
    // The price in column F makes this sheet six columns wide, so the row passes the width check
    // and is refused for its missing material alone.
    ConvertTeamSystemXlsx orphan(
        datas(),
        workbook("orphan.xlsx", {{"A"}, {"B"}, {"01.A0001.1.001", "C", none, none, "m", 1}}), "TS");
    ReadResult result = run_reader(orphan);
    EXPECT_EQ(result.model->rowCount(), 0);
    EXPECT_EQ(result.errors,
              QStringList{"Ligne 3 : le composant 01.A0001.1.001 ne suit aucun ouvrage, dont le "
                          "code serait plus court, qui le contiendrait ; il est ignoré."})
        << joined(result.errors);

    // The last filled cell is in column E, which makes five columns. The single row is expected to
    // give two messages, the one on the width first, and no folder.
    ConvertTeamSystemXlsx narrow(
        datas(), workbook("narrow.xlsx", {{"A"}, {"B"}, {"1", "Opere", none, none, "m"}}), "TS");
    result = run_reader(narrow);
    EXPECT_EQ(result.model->rowCount(), 0);
    EXPECT_EQ(result.errors,
              (QStringList{"Ligne 3 : la feuille a moins de six colonnes, quand une liste de prix "
                           "TeamSystem en a au moins six ; la ligne est ignorée.",
                           no_code(3)}))
        << joined(result.errors);

    ConvertTeamSystemXlsx missing(datas(), file("absent.xlsx"), "TS");
    // The same variable takes each result in turn, so the checks on one reader must stand before
    // the next run.
    result = run_reader(missing);
    EXPECT_EQ(result.emitted, (QStringList{"loading_completed", "errors_signal"}));
    EXPECT_EQ(result.errors, QStringList{reader_no_workbook(file("absent.xlsx"))});
}
