/*
 * Checks how ConvertPendrixXml reads an XML spreadsheet into nested folders, materials, components
 * and links. row() and workbook() build the file's text, read() stores it and runs the reader, and
 * the tree is compared as text, along with the messages and the lists of names. A row's style
 * gives its level and its second cell says what it is, so the order of rows decides what goes
 * where. Materials are placed once later rows are known, which is why some elements appear away
 * from their place in the file.
 */
#include "readerrun.h"

#include "conversion/convertpendrixxml.h"

#include "tree/catalogmodel.h"

#include <gtest/gtest.h>

namespace {

// A spreadsheet row: its style (none when empty) and its cells, "5=m2" placing a cell at
// column 5 through its Index attribute.
QByteArray row(const char *style, const QList<QByteArray> &cells)
{
    // An empty style gives a Row without StyleID, which the reader reports and drops.
    QByteArray text = style[0] ? QByteArray("<Row ss:StyleID=\"") + style + "\">" : "<Row>";
    for (const QByteArray &cell : cells) {
        // An '=' counts from the second character on: "5=m3" gives Index 5 and the text m3, and
        // "x=Position" gives an Index that is no number. An empty cell is still written, so it
        // holds its column.
        const int equal = cell.indexOf('=');
        text += equal > 0 ? "<Cell ss:Index=\"" + cell.left(equal) + "\">" : QByteArray("<Cell>");
        text += "<Data ss:Type=\"String\">" + (equal > 0 ? cell.mid(equal + 1) : cell) +
                "</Data></Cell>";
    }
    return text + "</Row>";
}

QByteArray workbook(const QList<QByteArray> &sheets)
{
    QByteArray text = "<?xml version=\"1.0\"?>\n<Workbook "
                      "xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                      "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">";
    for (const QByteArray &sheet : sheets)
        text += "<Worksheet ss:Name=\"Export\"><Table>" + sheet + "</Table></Worksheet>";
    return text + "</Workbook>";
}

class ConvertPendrixXmlTest : public ::testing::Test
{
protected:
    ReadResult read(const QByteArray &content, bool conversion = false)
    {
        const QString path =
            host.environment.write_file(QStringLiteral("pendrix/export.xml"), content);
        ConvertPendrixXml reader(host.datas.get(), path, QStringLiteral("Pendrix"), conversion);
        return run_reader(reader);
    }

    SampleHost host;
};

TEST_F(ConvertPendrixXmlTest, RowsBecomeFoldersMaterialsPositionsAndLinks)
{
    // The cells are code, type, description and, in column 5, the unit. The Kommentar row is
    // dropped in silence and P1 still goes to E1. WALL differs from Wall by case alone and is
    // renamed. An element without a code takes its description as its name, while a position
    // without one keeps an empty name. The links to Later come before that material is read.
    const QByteArray first = row("PENDRIX_STYLE_H1", {"", "Raumelement", "Projekt"}) +
                             row("PENDRIX_STYLE_H2", {"01", "Element", "Rohbau"}) +
                             row("PENDRIX_STYLE_H3", {"E1", "Element", "Wand"}) +
                             row("PENDRIX_STYLE_Default", {"x", "Kommentar", "dropped"}) +
                             row("PENDRIX_STYLE_Default", {"P1", "Position", "Mauerwerk", "5=m3"}) +
                             row("PENDRIX_STYLE_H3", {"Wall", "Element", "Mauer"}) +
                             row("PENDRIX_STYLE_Default", {"P2", "Position", "Stein"}) +
                             row("PENDRIX_STYLE_H3", {"WALL", "Element", "Mauer 2"}) +
                             row("PENDRIX_STYLE_Default", {"P3", "Position", "Stein 2"}) +
                             row("PENDRIX_STYLE_H3", {"", "Element", "Ohne Code"}) +
                             row("PENDRIX_STYLE_Default", {"", "Position", "Anonym"}) +
                             row("PENDRIX_STYLE_H3", {"E9", "Element", "Verweise"}) +
                             row("PENDRIX_STYLE_Default", {"Later", "Link", "Spaeter"}) +
                             row("PENDRIX_STYLE_Default", {"Later", "Link", "Nochmal"}) +
                             row("PENDRIX_STYLE_Default", {"Missing", "Link", "Fehlt"});
    // The second sheet continues the first: Later joins the materials of 01. G and S have no
    // positions and come out as folders; M is followed by PM and is a material. D is an element in
    // the style of the positions and follows no element of the level just above its own. NT has no
    // type, so PX and PY after it are dropped.
    const QByteArray second = row("PENDRIX_STYLE_H3", {"Later", "Element", "Spaet"}) +
                              row("PENDRIX_STYLE_Default", {"P9", "Position", "Teil", "x", "U"}) +
                              row("PENDRIX_STYLE_H3", {"G", "Element", "Gruppe"}) +
                              row("PENDRIX_STYLE_H4", {"S", "Element", "Sub"}) +
                              row("PENDRIX_STYLE_H4", {"M", "Element", "Mat"}) +
                              row("PENDRIX_STYLE_Default", {"PM", "Position", "Teil M"}) +
                              row("PENDRIX_STYLE_Default", {"D", "Element", "Ohne Eltern"}) +
                              row("", {"N", "Element", "Ohne Stil"}) +
                              row("PENDRIX_STYLE_H4", {"NT"}) +
                              row("PENDRIX_STYLE_Default", {"PX", "Position", "Nach NT"}) +
                              row("PENDRIX_STYLE_Default", {"PY", "x=Position", "Index"});
    const ReadResult result = read(workbook({first, second}));
    ASSERT_TRUE(result.model);
    EXPECT_EQ(result.emitted, (QStringList{"loading_completed", "errors_signal"}));
    // Materials wait for their folder: 01 got sub-folders, so its materials go into a new
    // folder named after the first of them, after G.
    EXPECT_EQ(joined(tree_lines(result.model->root())),
              joined({"Folder 01 [Rohbau]",
                      "  @207 Rohbau",
                      "  Folder G [Gruppe]",
                      "    @207 Gruppe",
                      "    Folder S [Sub]",
                      "      @207 Sub",
                      "      Material M [Mat]",
                      "        @207 Mat",
                      "        Component PM [Teil M]",
                      "          @207 Teil M",
                      "  Folder E1 [Wand]",
                      "    @207 Wand",
                      "    Material E1 [Wand]",
                      "      @207 Wand",
                      "      Component P1 [Mauerwerk]",
                      "        @207 Mauerwerk",
                      "        @202 m3 [6]",
                      "    Material Wall [Mauer]",
                      "      @207 Mauer",
                      "      Component P2 [Stein]",
                      "        @207 Stein",
                      "    Material WALL - 1 [Mauer 2]",
                      "      @207 Mauer 2",
                      "      Component P3 [Stein 2]",
                      "        @207 Stein 2",
                      "    Material Ohne Code [Ohne Code]",
                      "      @207 Ohne Code",
                      "      Component  [Anonym]",
                      "        @207 Anonym",
                      "    Material E9 [Verweise]",
                      "      @207 Verweise",
                      "      Link Later [Spaeter]",
                      "      Link Later [Nochmal]",
                      "    Material Later [Spaet]",
                      "      @207 Spaet",
                      "      Component P9 [Teil]",
                      "        @207 Teil",
                      "        @202 U [7]"}));
    // The renaming and the messages with a line number come first; Missing, D and NT come at the
    // end. PY gives two messages, one for its Index and one for following NT: the bad Index is
    // ignored and the cell still counts as the type.
    EXPECT_EQ(
        joined(result.errors),
        joined({"L'ouvrage WALL porte le nom d'un ouvrage lu avant lui : il est renommé WALL - 1.",
                "Ligne 2 du fichier : la ligne du tableau n'a pas le style d'un niveau Pendrix ; "
                "elle est ignorée.",
                "Ligne 2 du fichier : une position ou un lien suit « NT », qui ne peut pas en "
                "contenir ; la ligne est ignorée.",
                "Ligne 2 du fichier : le numéro de cellule « x » n'est pas un nombre entier ; il "
                "est ignoré.",
                "Ligne 2 du fichier : une position ou un lien suit « NT », qui ne peut pas en "
                "contenir ; la ligne est ignorée.",
                "Le lien Missing ne renvoie à aucun ouvrage du fichier : il est ignoré.",
                "« D » ne suit aucun élément du niveau au-dessus du sien, où il se placerait ; il "
                "est ignoré.",
                "« NT » n'a pas de type de ligne Pendrix (Element, Position ou Link) ; il est "
                "ignoré."}));
    // Names stand in file order, unlike the tree, where M comes first inside G.
    EXPECT_EQ(joined(result.materials),
              joined({"E1", "Wall", "WALL - 1", "Ohne Code", "E9", "Later", "M"}));
    // Link rows are listed even when repeated or unresolved, while E9 appears once for its three
    // links.
    EXPECT_EQ(joined(result.links), joined({"Later", "Later", "Missing"}));
    EXPECT_EQ(joined(result.materials_with_links), "E9");
}

TEST_F(ConvertPendrixXmlTest, AFileThatCannotBeParsedGivesAnEmptyTree)
{
    // Row is still open when Workbook closes. This reader gives up on such a file, with one
    // message and an empty model.
    const ReadResult result = read("<Workbook><Row></Workbook>");
    ASSERT_TRUE(result.model);
    EXPECT_EQ(result.model->rowCount(), 0);
    EXPECT_EQ(result.emitted, (QStringList{"loading_completed", "errors_signal"}));
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_TRUE(result.errors.first().startsWith("Le fichier ")) << joined(result.errors);
}

TEST_F(ConvertPendrixXmlTest, FoldersOfAConversionCarryTheirTooltip)
{
    const QByteArray rows = row("PENDRIX_STYLE_H2", {"01", "Element", "Rohbau"}) +
                            row("PENDRIX_STYLE_H3", {"E1", "Element", "Wand"}) +
                            row("PENDRIX_STYLE_Default", {"P1", "Position", "Teil"});
    // Both values run on the same rows, so the flag alone accounts for the tooltip; comparing with
    // conversion also checks that there is none without it.
    for (const bool conversion : {false, true}) {
        const ReadResult result = read(workbook({rows}), conversion);
        const QStandardItem *folder = result.model->item(0, 0);
        ASSERT_NE(folder, nullptr);
        EXPECT_EQ(!folder->toolTip().isEmpty(), conversion);
        EXPECT_TRUE(result.errors.isEmpty());
    }
}

} // namespace
