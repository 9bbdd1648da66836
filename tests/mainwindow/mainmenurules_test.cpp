/*
 * Checks the free functions that decide what the main menu offers: the titles of recent catalogs,
 * the recent paths kept, the backup entry and the remembered answers that can be reset. They take
 * paths or parsed settings and return plain results, so no window is built. The tests that need
 * files write them into a TestEnvironment of their own.
 */
#include "mainwindow/mainmenurules.h"

#include "support/testenvironment.h"

#include <gtest/gtest.h>

TEST(MainMenuRules, RecentCatalogTitles)
{
    EXPECT_EQ(menu_titre_projet("C:\\Catalogues\\Maison.xml"), "Maison.xml");
    // The folder ending in .prj names the project and the folders below it are dropped: Ecole.prj
    // and Ecole.xml give "Ecole --> Ecole.xml".
    EXPECT_EQ(menu_titre_projet("C:\\ProgramData\\Data\\Prj\\Ecole.prj\\Xml\\Quillory\\Ecole.xml"),
              "Ecole --> Ecole.xml");
    EXPECT_EQ(menu_titre_projet("/srv/projets/Mairie.prj/Xml/Quillory/Base.xml"),
              "Mairie --> Base.xml");
    // Just after a drive, or without a separator before it: the file name.
    EXPECT_EQ(menu_titre_projet("C:\\.prj\\Base.xml"), "Base.xml");
    EXPECT_EQ(menu_titre_projet("Ecole.prj\\Base.xml"), "Base.xml");
    // ".PRJ" in upper case is no project.
    EXPECT_EQ(menu_titre_projet("C:\\Data\\Ecole.PRJ\\Base.xml"), "Base.xml");
}

TEST(MainMenuRules, RecentPathsThatExistNewestFirst)
{
    TestEnvironment environment;
    const QString first = environment.write_file("a/First.xml", "x");
    const QString second = environment.write_file("b/Second.xml", "x");
    const QString gone = environment.root() + "/c/Gone.xml";
    // Four paths go in and two come out: the missing file and the bare drive are dropped, and the
    // rest is reversed because the list passed in runs from oldest to newest.
    EXPECT_EQ(recent_catalog_paths({first, gone, "C:", second}), (QStringList{second, first}));
}

TEST(MainMenuRules, BackupEntryShownForThePlainOrANumberedCopy)
{
    TestEnvironment environment;
    const QString folder = environment.make_folder("Catalogue") + "/";
    // At this point the catalog folder has no Backup folder at all.
    EXPECT_FALSE(backup_restore_available(folder, "Maison"));
    environment.write_file("Catalogue/Backup/Ecole.xml", "x");
    environment.write_file("Catalogue/Backup/Maison.txt", "x");
    // The suffix must be digits: "ab" does not count as a copy, "03" below does.
    environment.write_file("Catalogue/Backup/Maison - ab.xml", "x");
    EXPECT_FALSE(backup_restore_available(folder, "Maison")) << "only other files";
    environment.write_file("Catalogue/Backup/Maison - 03.xml", "x");
    EXPECT_TRUE(backup_restore_available(folder, "Maison"));

    const QString plain = environment.make_folder("Plain") + "/";
    environment.write_file("Plain/Backup/Maison.xml", "x");
    EXPECT_TRUE(backup_restore_available(plain, "Maison"));
}

TEST(MainMenuRules, WarningResetsOfRememberedAnswers)
{
    using json = nlohmann::ordered_json;
    const json none = json::parse(
        R"({"attributes_update": 0, "catalogs_updated": 0, "hierarchy_delete_item": 0})");
    EXPECT_FALSE(warning_reset_available(none));
    EXPECT_TRUE(warning_resets(none).isEmpty());

    // Ok 1024, No 65536, Save 2048; Cancel (4194304) is no remembered answer.
    const json some = json::parse(R"({"attributes_update": 4194304, "catalogs_updated": 1024,
        "other_question": 2048, "hierarchy_delete_item": 65536})");
    EXPECT_TRUE(warning_reset_available(some));
    const QList<WarningReset> resets = warning_resets(some);
    // Two of the four keys remain: attributes_update holds Cancel, and other_question has no
    // label.
    ASSERT_EQ(resets.size(), 2);
    EXPECT_EQ(resets.at(0).key, "catalogs_updated");
    EXPECT_EQ(resets.at(0).label, "Afficher message : Sauvegarde tous -> OK");
    EXPECT_EQ(resets.at(1).key, "hierarchy_delete_item");

    // A key without a label still shows the submenu, without an entry of its own.
    const json unlabelled = json::parse(R"({"other_question": 2048})");
    EXPECT_TRUE(warning_reset_available(unlabelled));
    EXPECT_TRUE(warning_resets(unlabelled).isEmpty());
}
