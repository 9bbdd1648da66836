/*
 * Checks that one call derives a catalog's folder, name and settings files from its path, and
 * makes the settings folder on the way. The same call also moves settings left under the older
 * folder and file names. The derived paths stay in the document's files object until another call
 * succeeds.
 */
#include "documenttest.h"

#include <QDir>
#include <QFileInfo>

TEST_F(DocumentTest, PathsFollowFromTheCatalogPath)
{
    const QString catalog = write_catalog("Cat/Walls.xml");
    const QString folder = environment.root() + "/Cat/";
    ASSERT_TRUE(document->files().catalog_define_paths(catalog));
    EXPECT_EQ(document->files().catalog_path, catalog);
    EXPECT_EQ(document->files().catalog_folder, folder);
    EXPECT_EQ(document->files().catalog_name, "Walls");
    EXPECT_EQ(document->files().catalog_settings_folder, folder + "QLY_settings/");
    EXPECT_EQ(document->files().catalog_setting_path_file, folder + "QLY_settings/Walls_path.ini");
    EXPECT_EQ(document->files().catalog_setting_display_file,
              folder + "QLY_settings/Walls_display.ini");
    // The side folder is made on the way, so that a lock can be taken in it.
    EXPECT_TRUE(QFileInfo(folder + "QLY_settings").isDir());

    // A catalog about to be built has paths too; a path without a name changes nothing.
    ASSERT_TRUE(document->files().catalog_define_paths(folder + "New.xml"));
    // The catalog's file need not exist: New.xml was not written, yet its paths are set.
    EXPECT_EQ(document->files().catalog_name, "New");
    // This path ends in a slash and so has no file name; the checks after it show that New's paths
    // survive both refusals.
    EXPECT_FALSE(document->files().catalog_define_paths(folder));
    EXPECT_FALSE(document->files().catalog_define_paths(QString()));
    EXPECT_EQ(document->files().catalog_path, folder + "New.xml");
    EXPECT_EQ(document->files().catalog_setting_display_file,
              folder + "QLY_settings/New_display.ini");
}

TEST_F(DocumentTest, OlderSideFilesTakeTheNewNames)
{
    // The older names put the kind first: chemin_Walls.ini becomes Walls_path.ini and
    // affichage_Walls.ini becomes Walls_display.ini, contents unchanged.
    environment.write_file("Old/Sauvegarde_affichage/chemin_Walls.ini", "C:\\Std\n2025\n");
    environment.write_file("Old/Sauvegarde_affichage/affichage_Walls.ini", "<Quillorie/>");
    const QString catalog = write_catalog("Old/Walls.xml");
    ASSERT_TRUE(document->files().catalog_define_paths(catalog));
    EXPECT_EQ(read(document->files().catalog_setting_path_file), "C:\\Std\n2025\n");
    EXPECT_EQ(read(document->files().catalog_setting_display_file), "<Quillorie/>");
    EXPECT_FALSE(QFileInfo::exists(environment.root() + "/Old/Sauvegarde_affichage"));
}
