/*
 * Runs the loaders of layers, line types and pens, the line previews and the colour palette
 * against small definition files, and compares the item models they fill cell by cell. The file
 * tests create a TestEnvironment first and a DefinitionHost on it, write definition texts below
 * etc, std or prj, and hand host.folders to a loader. Column 0 of a filled model holds the key and
 * column 1 the shown text. Several tests load into the same model twice, so the row counts also
 * show whether an earlier load was cleared. Previews are checked by counting black pixels in
 * single rows.
 */
#include "definitionhost.h"

#include "host/colorpalette.h"
#include "host/layerloader.h"
#include "host/linepreview.h"
#include "host/linetypeloader.h"
#include "host/penloader.h"

#include <QIcon>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

// The black pixels of the preview's row `y`.
int black_pixels(const QImage &image, int y)
{
    // Only a pixel that equals opaque black counts. Grey pixels from a softened edge are left out,
    // which is why several checks use bounds such as "more than 190" instead of the full width of
    // 200.
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += image.pixelColor(x, y) == Qt::black ? 1 : 0;
    return count;
}

} // namespace

TEST(Layers, FilePrecedenceCatalogThenStdThenEtc)
{
    // Files are added from the weakest place to the strongest, so each new expectation shows the
    // newer file taking over while the older ones still exist.
    TestEnvironment environment;
    DefinitionHost host(environment);
    // With no definition file in place, the answer is an empty path and not the name of a file to
    // create.
    EXPECT_EQ(LayerLoader::layer_file_path(host.folders), QString());
    const QString etc = host.write("etc/LAYERBAS.DAT", "g@A@");
    EXPECT_EQ(LayerLoader::layer_file_path(host.folders), etc);
    // Std's "layerdef.dat" does not stand in Etc.
    host.write("etc/layerdef.dat", "g@B@");
    EXPECT_EQ(LayerLoader::layer_file_path(host.folders), etc);
    // The same file name that was ignored in Etc is accepted in Std, so name and folder are
    // matched as a pair.
    const QString std_file = host.write("std/layerdef.dat", "g@C@");
    EXPECT_EQ(LayerLoader::layer_file_path(host.folders), std_file);
    host.use_project();
    // The mixed-case name is found, and the returned path has the spelling of the file on disk.
    const QString project = host.write("prj/LayerDef.dat", "g@D@");
    EXPECT_EQ(LayerLoader::layer_file_path(host.folders), project);

    EXPECT_EQ(PenLoader::pen_file_path(host.folders), QString());
    // Pens pair names with folders too: the project's "linethick.def" does not displace the one in
    // Std, and only "linethick.dat" counts as a project file.
    const QString std_pens = host.write("std/linethick.def", "");
    host.write("prj/linethick.def", "");
    EXPECT_EQ(PenLoader::pen_file_path(host.folders), std_pens);
    const QString project_pens = host.write("prj/linethick.dat", "");
    EXPECT_EQ(PenLoader::pen_file_path(host.folders), project_pens);
}

TEST(Layers, TreeOfGroupsSubgroupsAndLayers)
{
    TestEnvironment environment;
    DefinitionHost host(environment);
    // "g" lines open a group, "b" lines a subgroup, and "x" lines give a layer's name, short text
    // and number. The lines vary on purpose: " Wall " and " 11 " need trimming, "b@@Floors@" has
    // its name one field late, and "Four" has fewer separators than the other layers.
    host.write("std/layerdef.dat", "g@Planung@\n"
                                   "x@Top@T1@10@@@\n"
                                   "b@Walls\n"
                                   "x@ Wall @W@ 11 @@@\n"
                                   "x@Four@F@12@\n"
                                   "g@Second@\n"
                                   "x@Late@L@13@@@\n"
                                   "b@@Floors@\n"
                                   "x@???@Q@14@@@\n");
    QStandardItemModel layers;
    QStandardItemModel view;
    EnumerationTranslations translations;
    ASSERT_TRUE(LayerLoader::tarvelo_layer_loading(host.folders, &layers, &view, translations));

    // Number 12 is absent: "x@Four@F@12@" splits into five fields, while the accepted layer lines
    // split into seven. Number 0, STANDARD, is not in the file and comes from the loader.
    EXPECT_EQ(column_texts(&layers, 0), (QStringList{"0", "10", "11", "13", "14"}));
    EXPECT_EQ(column_texts(&layers, 1), (QStringList{"STANDARD", "Top", "Wall", "Late", "???"}));
    EXPECT_EQ(column_texts(&layers, 2), (QStringList{"", "T1", "W", "L", "Q"}));

    // STANDARD, the groups, and "Top" read before any subgroup, at the top level.
    EXPECT_EQ(column_texts(&view, 0), (QStringList{"STANDARD", "Planung", "Top", "Second"}));
    // Row 0 is STANDARD, so the first group of the file stands in row 1.
    QStandardItem *planung = view.item(1);
    // A group is only a heading; choosing it would give no layer number.
    EXPECT_FALSE(planung->flags() & Qt::ItemIsSelectable);
    ASSERT_EQ(planung->rowCount(), 1);
    QStandardItem *walls = planung->child(0);
    EXPECT_EQ(walls->text(), "Walls");
    // Style tells the levels apart: subgroups are italic and layers bold.
    EXPECT_TRUE(walls->font().italic());
    // "Late" follows the second group but no subgroup of its own yet: it joins "Walls".
    ASSERT_EQ(walls->rowCount(), 2);
    EXPECT_EQ(walls->child(0)->text(), "Wall");
    EXPECT_EQ(walls->child(0, 1)->text(), "11");
    EXPECT_TRUE(walls->child(0)->font().bold());
    EXPECT_EQ(walls->child(1)->text(), "Late");
    QStandardItem *floors = view.item(3)->child(0);
    ASSERT_EQ(floors->text(), "Floors");
    EXPECT_EQ(floors->child(0)->background().color(), QColor("#FFD6D6"));
    EXPECT_FALSE(floors->child(0)->toolTip().isEmpty());

    // The translations are filed under "141" by layer number, so a stored "13" can be shown as
    // "Late". STANDARD is entered there as well.
    EXPECT_EQ(translations.value("141").value("0"), "STANDARD");
    EXPECT_EQ(translations.value("141").value("13"), "Late");
}

TEST(Layers, FileThatDoesNotStartWithAGroupListsOnlyStandard)
{
    TestEnvironment environment;
    DefinitionHost host(environment);
    host.write("etc/layerbas.dat", "x@Top@T1@10@@@\ng@Group@\n");
    QStandardItemModel layers;
    QStandardItemModel view;
    EnumerationTranslations translations;
    // The first line is a layer and not a group, so the whole file is refused, including the group
    // that follows. The models still get their STANDARD row, but no translations are entered.
    EXPECT_FALSE(LayerLoader::tarvelo_layer_loading(host.folders, &layers, &view, translations));
    EXPECT_EQ(column_texts(&layers, 1), QStringList{"STANDARD"});
    EXPECT_EQ(view.rowCount(), 1);
    EXPECT_FALSE(translations.contains("141"));

    host.folders.current = false;
    EXPECT_FALSE(LayerLoader::tarvelo_layer_loading(host.folders, &layers, &view, translations));
    EXPECT_EQ(layers.rowCount(), 1); // untouched without a host version
}

TEST(LineTypes, LengthsAreHalvedWithTiesToEven)
{
    // Halving 5 gives 2.5, which goes to the even 2 and not up to 3.
    EXPECT_EQ(LineTypeLoader::dash_pattern("10 5 10 5"), (QVector<qreal>{5, 2, 5, 2}));
    // 7 gives 3.5 and then 4, 3 gives 1.5 and then 2, 1 gives 0.5 and then 0, and 2.6 gives 1.3
    // and then 1. The written 0 and the "x" are dropped before halving, so a 0 in the result can
    // only come from rounding.
    EXPECT_EQ(LineTypeLoader::dash_pattern("7 3 1 0  x 2.6"), (QVector<qreal>{4, 2, 0, 1}));
    EXPECT_EQ(LineTypeLoader::dash_pattern("0 0"), QVector<qreal>());
}

TEST(LineTypes, FileTypesThenTheDrawnOnes)
{
    TestEnvironment environment;
    DefinitionHost host(environment);
    // "06" is skipped because of the comment within its line, "08" because its lengths are all
    // zero, and "ab" because it has no number. "7" lacks its leading zero but is still accepted.
    host.write("etc/linetype.dat", ".L solid\n"
                                   "05 10 5 10 5abc\n"
                                   "// comment\n"
                                   "06 4 4 // late comment\n"
                                   "7 2 2xyz\n"
                                   "08 0 0xyz\n"
                                   "90 3 3xyz\n"
                                   "ab\n");
    QStandardItemModel model;
    ASSERT_TRUE(LineTypeLoader::tarvelo_line_loading(host.folders, &model));
    // Keys are plain numbers, as catalogs store them; texts have the file's two digits.
    EXPECT_EQ(column_texts(&model, 0),
              (QStringList{"-1", "1", "5", "7", "90", "91", "92", "97", "98", "99"}));
    EXPECT_EQ(column_texts(&model, 1),
              (QStringList{"", "01", "05", "07", "90", "91", "92", "97", "98", "99"}));
    // Row 2 is type "05", whose icon is drawn from the dash lengths in the file.
    EXPECT_FALSE(model.item(2, 1)->icon().isNull());

    // An empty file still gives the drawn types.
    host.write("etc/linetype.dat", "");
    // The count falls from ten to seven in the same model, so a load replaces the rows of the one
    // before.
    ASSERT_TRUE(LineTypeLoader::tarvelo_line_loading(host.folders, &model));
    EXPECT_EQ(model.rowCount(), 7);
    // No file: only the blank row.
    QFile::remove(host.folder("etc/linetype.dat"));
    EXPECT_FALSE(LineTypeLoader::tarvelo_line_loading(host.folders, &model));
    EXPECT_EQ(model.rowCount(), 1);
}

TEST(LineTypes, PreviewsAreDrawnOnTheBaseLine)
{
    const QImage solid = LinePreview::solid();
    EXPECT_EQ(solid.size(), QSize(200, 20));
    EXPECT_EQ(black_pixels(solid, 10), 200);
    EXPECT_EQ(black_pixels(solid, 5), 0);
    // Equal dashes and gaps would blacken about 100 of the 200 pixels; the wide bounds leave room
    // for how the dashes fall and for soft edges.
    const int dashed = black_pixels(LinePreview::dashed({5, 5}), 10);
    EXPECT_GT(dashed, 50);
    EXPECT_LT(dashed, 150);
    // An odd pattern and an all-empty one still draw.
    EXPECT_GT(black_pixels(LinePreview::dashed({3}), 10), 0);
    // Without a usable length the line is drawn solid, over all 200 pixels. Qt expects dash
    // patterns with an even number of positive entries, so neither pattern can reach the pen
    // unchanged.
    EXPECT_EQ(black_pixels(LinePreview::dashed({0, 0}), 10), 200);
    // Each code offered by the loader needs a drawing here; a code added to drawn_types alone
    // fails this loop.
    for (const QString &code : LineTypeLoader::drawn_types)
        EXPECT_FALSE(LinePreview::drawn(code).isNull()) << code.toStdString();
    // Type "90" has a nearly full line at row 12, below the base line at row 10.
    EXPECT_GT(black_pixels(LinePreview::drawn("90"), 12), 190);
    EXPECT_TRUE(LinePreview::drawn("42").isNull());
}

TEST(Pens, ThicknessInMillimetresAndPreviewWidth)
{
    TestEnvironment environment;
    DefinitionHost host(environment);
    // Thickness is given in hundredths of a millimetre: 25 becomes "0.25" and 100 becomes "1.00".
    // Pens 2, 4, 5 and 12 are dropped for a value that is too small, holds a slash, is no number
    // or is negative.
    host.write("std/linethick.def", ".L header\n"
                                    " 1  25 pen\n"
                                    " 2   5 too thin\n"
                                    " 3 100\n"
                                    "// comment\n"
                                    " 4  3/4\n"
                                    " 5 abc\n"
                                    "12 -25\n");
    QStandardItemModel model;
    ASSERT_TRUE(PenLoader::tarvelo_pen_loading(host.folders, &model));
    EXPECT_EQ(column_texts(&model, 0), (QStringList{"-1", "1", "3"}));
    EXPECT_EQ(column_texts(&model, 1), (QStringList{"", "0.25", "1.00"}));
    EXPECT_EQ(black_pixels(LinePreview::pen(2), 5), 0);
    EXPECT_GT(black_pixels(LinePreview::pen(2), 10), 190);

    host.write("std/linethick.def", "");
    // An empty pen file counts as a failed load, unlike an empty line type file, and leaves only
    // the blank row.
    EXPECT_FALSE(PenLoader::tarvelo_pen_loading(host.folders, &model));
    EXPECT_EQ(model.rowCount(), 1);
}

TEST(Colors, PaletteOfTwoHundredFiftySixColours)
{
    QStandardItemModel model;
    ColorPalette::tarvelo_color_loading(&model);
    // The blank row "-1" comes first, so colour n stands in row n + 1: row 59 is colour 58 and row
    // 256 is colour 255.
    ASSERT_EQ(model.rowCount(), 257);
    EXPECT_EQ(model.item(0, 0)->text(), "-1");
    QStandardItem *entry = model.item(59, 1);
    EXPECT_EQ(model.item(59, 0)->text(), "58");
    EXPECT_EQ(entry->text(), "58");
    EXPECT_EQ(entry->toolTip(), "rgb= 54 , 255, 255, hex= #36ffff");
    // The swatch is probed at its middle, away from its edges.
    const QImage swatch = entry->icon().pixmap(200, 10).toImage();
    EXPECT_EQ(swatch.pixelColor(100, 5), QColor("#36ffff"));
    EXPECT_EQ(model.item(256, 1)->toolTip(), "rgb= 210 , 190, 252, hex= #d2befc");
}
