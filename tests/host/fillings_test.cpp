/*
 * Tests the loaders that fill models from files of the host: numbered hatchings and patterns, and
 * surface styles. Each test writes small files through a DefinitionHost, runs a loader on its
 * folders and compares the columns of the model. Several tests then add or rewrite a file and load
 * again into the same model, so the order of the steps matters and a load must replace the earlier
 * rows. What is checked above all is which folder and language win when several offer the same
 * thing.
 */
#include "definitionhost.h"

#include "host/surfacestyleloader.h"
#include "host/ztloader.h"

#include <QStandardItemModel>

#include <gtest/gtest.h>

TEST(Hatchings, NumberedFilesWithTheirTitles)
{
    TestEnvironment environment;
    DefinitionHost host(environment);
    // Writes zts001.000 to zts010.000, with the number padded to three digits.
    for (int number = 1; number <= 10; ++number)
        host.write(QStringLiteral("etc/zts%1.000").arg(number, 3, 10, QLatin1Char('0')));
    QByteArray titles;
    // Titles run to 12 although files stop at 10. The expected 13 rows are the blank row plus 12
    // titles, so a title without a file gets its row as well. Letters start at 'A' + 1, hence
    // "Title B" for 1.
    for (int number = 1; number <= 12; ++number)
        titles += QStringLiteral("%1:Title %2\n").arg(number).arg(QChar('A' + number)).toUtf8();
    host.write("etc/zts000.fra", titles);
    // Patterns are another stem: never mistaken for hatchings.
    host.write("etc/zt050.000");

    QStandardItemModel model;
    ASSERT_TRUE(ZtLoader::tarvelo_zt_loading(host.folders, &model, ZtLoader::hatching_stem));
    ASSERT_EQ(model.rowCount(), 13);
    EXPECT_EQ(model.item(0, 0)->text(), "-1");
    EXPECT_EQ(model.item(1, 0)->text(), "1");
    EXPECT_EQ(model.item(1, 1)->text(), "001 -- Title B");
    EXPECT_EQ(model.item(12, 1)->text(), "012 -- Title M");

    // The same model is used again: the hatchings are gone, leaving the blank row and pattern 50.
    // Without a title the text is just the padded number, while the index column drops the zeros.
    ASSERT_TRUE(ZtLoader::tarvelo_zt_loading(host.folders, &model, ZtLoader::pattern_stem));
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.item(1, 0)->text(), "50");
    EXPECT_EQ(model.item(1, 1)->text(), "050");
}

TEST(Hatchings, CatalogFolderOverEtcAndStdWhenItHasNoTitles)
{
    TestEnvironment environment;
    DefinitionHost host(environment);
    // Two entries on one line, separated by a space only, are both read.
    host.write("etc/zts000.fra", "5:Etc five 7:Etc seven");
    host.use_project();
    // The upper-case name is found like the lower-case one. The file has no title of its own, so
    // number 5 takes the one from Etc.
    host.write("prj/ZTS005.000");
    host.write("prj/zts050.000");
    host.write("std/zts060.000");
    host.write("std/zts000.fra", "7:Std seven");

    QStandardItemModel model;
    ASSERT_TRUE(ZtLoader::tarvelo_zt_loading(host.folders, &model, ZtLoader::hatching_stem));
    // 5 keeps its Etc title; the project has no title file, so Std is read as well.
    EXPECT_EQ(column_texts(&model, 0), (QStringList{"-1", "5", "7", "50", "60"}));
    EXPECT_EQ(column_texts(&model, 1),
              (QStringList{"", "005 -- Etc five", "007 -- Std seven", "050", "060"}));

    // A project with only German titles: read although the host speaks French, and Std is not.
    host.write("prj/zts000.deu", "50:Schraffur");
    // With titles in the project Std is left out: 60 disappears and 7 goes back to its Etc title.
    ASSERT_TRUE(ZtLoader::tarvelo_zt_loading(host.folders, &model, ZtLoader::hatching_stem));
    EXPECT_EQ(column_texts(&model, 1),
              (QStringList{"", "005 -- Etc five", "007 -- Etc seven", "050 -- Schraffur"}));

    // A German file without entries ends the project's search: Std is read again.
    host.write("prj/zts000.deu", "no entry");
    ASSERT_TRUE(ZtLoader::tarvelo_zt_loading(host.folders, &model, ZtLoader::hatching_stem));
    EXPECT_EQ(model.item(2, 1)->text(), "007 -- Std seven");
}

TEST(Hatchings, WithoutAnythingOnlyTheBlankRow)
{
    TestEnvironment environment;
    DefinitionHost host(environment);
    QStandardItemModel model;
    // False reports that nothing was found, but the blank row is there, so a list shown from the
    // model still offers the empty choice.
    EXPECT_FALSE(ZtLoader::tarvelo_zt_loading(host.folders, &model, ZtLoader::pattern_stem));
    EXPECT_EQ(model.rowCount(), 1);
    // Without a current version the model is emptied completely, down to the blank row.
    host.folders.current = false;
    EXPECT_FALSE(ZtLoader::tarvelo_zt_loading(host.folders, &model, ZtLoader::pattern_stem));
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(SurfaceStyles, FileLookupOrder)
{
    TestEnvironment environment;
    DefinitionHost host(environment);
    EXPECT_EQ(SurfaceStyleLoader::tarvelo_style_get_path(host.folders, "FR"), QString());
    const QString german = host.write("etc/facestyle_deu.deu", "");
    // The only file is taken even though its language is not the one asked for.
    EXPECT_EQ(SurfaceStyleLoader::tarvelo_style_get_path(host.folders, "FR"), german);
    const QString english = host.write("etc/facestyle_eng.eng", "");
    // For "FR" the English file goes before the German one, while "DE" still gets the German file.
    EXPECT_EQ(SurfaceStyleLoader::tarvelo_style_get_path(host.folders, "FR"), english);
    EXPECT_EQ(SurfaceStyleLoader::tarvelo_style_get_path(host.folders, "DE"), german);
    const QString std_file = host.write("std/FaceStyle.sty", "");
    // A file in Std wins over both language files in Etc, and its mixed-case name is matched. The
    // project file in turn wins over Std.
    EXPECT_EQ(SurfaceStyleLoader::tarvelo_style_get_path(host.folders, "DE"), std_file);
    host.use_project();
    const QString project = host.write("prj/facestyle.sty", "");
    EXPECT_EQ(SurfaceStyleLoader::tarvelo_style_get_path(host.folders, "DE"), project);
}

TEST(SurfaceStyles, GroupsHoldTheirStylesInReverseFileOrder)
{
    TestEnvironment environment;
    DefinitionHost host(environment);
    host.write("std/facestyle.sty", "<fs>\n"
                                    "  <wname>Brick</wname>\n"
                                    "  <nr>3</nr>\n"
                                    "  <nr> 3 </nr> <grp> 1 </grp>\n"
                                    "<fs>\n"
                                    "  <wname>Loose</wname>\n"
                                    "  <nr>4</nr>\n"
                                    "<fs>\n"
                                    "  <wname>Lost</wname>\n"
                                    "  <nr>5</nr><grp>9</grp>\n"
                                    "<fs>\n"
                                    "  <wname>?\?\?</wname>\n"
                                    "  <nr>6</nr><grp>2</grp>\n"
                                    "<fs>\n"
                                    "  <nr>7</nr><wname>Inline</wname>\n"
                                    "<grp><nr>1</nr><wname>Walls</wname></grp>\n"
                                    "<grp><nr>2</nr><wname>Floors</wname></grp>\n"
                                    "<grp><nr>8</nr><wname>Empty</wname></grp>\n");
    QStandardItemModel style;
    QStandardItemModel view;
    ASSERT_TRUE(SurfaceStyleLoader::tarvelo_style_loading(host.folders, "FR", &style, &view));

    // Only styles are listed: the numbers 1, 2 and 8 belong to groups and do not appear. "Inline"
    // is read although its number and name share a line.
    EXPECT_EQ(column_texts(&style, 0), (QStringList{"-1", "7", "6", "5", "4", "3"}));
    EXPECT_EQ(column_texts(&style, 1),
              (QStringList{"", "Inline", "???", "Lost", "Loose", "Brick"}));
    // "Aucun", the styles outside any group (the unknown group 9 leaves "Lost" there), then
    // the groups that hold styles, in the order met from the end.
    EXPECT_EQ(column_texts(&view, 0),
              (QStringList{"Aucun", "Inline", "Lost", "Loose", "Floors", "Walls"}));
    // Group rows have no number of their own. "Floors" comes before "Walls" because style 6 is met
    // before style 3 from the end, and "Empty" is left out as it holds no style.
    EXPECT_EQ(column_texts(&view, 1), (QStringList{"-1", "7", "5", "4", "", ""}));
    QStandardItem *floors = view.item(4);
    // A group is a heading and cannot be picked; only its children can stand for a style.
    EXPECT_FALSE(floors->flags() & Qt::ItemIsSelectable);
    EXPECT_TRUE(floors->font().italic());
    ASSERT_EQ(floors->rowCount(), 1);
    EXPECT_EQ(floors->child(0)->background().color(), QColor("#FFD6D6"));
    EXPECT_EQ(view.item(5)->child(0, 1)->text(), "3");
}

TEST(SurfaceStyles, NoFileKeepsTheFirstRows)
{
    TestEnvironment environment;
    DefinitionHost host(environment);
    QStandardItemModel style;
    QStandardItemModel view;
    // Without a file the load reports false, yet both models keep their entry for no style, so a
    // picker is not left empty.
    EXPECT_FALSE(SurfaceStyleLoader::tarvelo_style_loading(host.folders, "FR", &style, &view));
    EXPECT_EQ(column_texts(&style, 0), QStringList{"-1"});
    EXPECT_EQ(column_texts(&view, 0), QStringList{"Aucun"});
}
