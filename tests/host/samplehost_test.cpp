/*
 * Installs the sample host and checks that each folder, the program name and the language settings
 * are found from it. The sample must be installed before load_main_datas(), which sets
 * tarvelo_docs, and both must come before TarveloDatas is constructed.
 */
#include "host/tarvelodatas.h"
#include "hostbuilder.h"

#include "foundation/maindatas.h"

#include <gtest/gtest.h>

TEST(SampleHost, EveryFolderOfVersion2025IsFound)
{
    TestEnvironment environment;
    const QString sample = environment.install_sample();
    environment.load_main_datas();
    ASSERT_EQ(tarvelo_docs, sample + "/C/Users/demo/Documents/");

    const TarveloDatas datas(true);
    // A fatal check, because the code below uses the entry for "2025" through a pointer.
    ASSERT_EQ(datas.versions_list, QStringList{"2025"});
    const QString program_data = sample + "/C/ProgramData/Veldramont/Tarvelo/2025/";
    EXPECT_EQ(datas.catlog_default_file_path, program_data + "Etc/Xml/Quillory/Tarvelo.xml");

    const TarveloPaths *paths = datas.version_datas.value("2025");
    // Stops the test if the version was not loaded, as the path checks below would then only
    // repeat that failure.
    ASSERT_TRUE(paths->loaded);
    EXPECT_FALSE(paths->bad_config);
    EXPECT_EQ(paths->prg_path, sample + "/C/Program Files/Tarvelo/2025/Program/");
    EXPECT_EQ(paths->prg_name, "Tarvelo_2025.exe");
    EXPECT_EQ(paths->etc_netmanager_path, program_data + "Etc/netmanager.xml");
    EXPECT_EQ(paths->etc_cat_path, program_data + "Etc/Xml/Quillory/");
    EXPECT_EQ(paths->datas_path, program_data + "Data/");
    EXPECT_FALSE(paths->workgroup);
    EXPECT_EQ(paths->std_cat_path, program_data + "Data/Std/Xml/Quillory/");
    EXPECT_EQ(paths->std_asw_path, program_data + "Data/Std/Asw/");
    EXPECT_EQ(paths->std_design_path, program_data + "Data/Std/Design/");
    EXPECT_EQ(paths->prj_path, program_data + "Data/Prj/");
    EXPECT_EQ(paths->net_folder_path, program_data + "Data/Net/");
    // The Usr and Tmp folders belong to the user and lie outside the data root: one below
    // Documents, the other below AppData/Local.
    EXPECT_EQ(paths->usr_path, sample + "/C/Users/demo/Documents/Veldramont/Tarvelo/2025/Usr/");
    EXPECT_EQ(paths->tmp_path, sample + "/C/Users/demo/AppData/Local/Veldramont/Tarvelo/2025/Tmp/");
    EXPECT_EQ(paths->tarvelo_language, "FRA");
    EXPECT_EQ(paths->tarvelo_country, "FRA");
}
