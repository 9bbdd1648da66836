/*
 * Checks the rules behind a file picker, without opening one: where it starts, which filter texts
 * and extensions it uses, and which extra places it lists under which labels. The tests on
 * starting folders and places need real files and folders, made in a TestEnvironment. Those on
 * filters and labels work on plain strings, so their paths need not exist.
 */
#include "foundation/maindatas.h"
#include "foundation/pickerrules.h"
#include "support/testenvironment.h"

#include <gtest/gtest.h>

TEST(PickerRules, StartFolderTable)
{
    TestEnvironment environment;
    environment.make_host_documents();
    environment.load_main_datas();
    // The last two rows expect this path; were it empty, they could not tell the last resort from
    // no result at all.
    ASSERT_FALSE(app_export_path.isEmpty());
    // The separator is added because picker_start gives folders with one at the end, even when the
    // folder passed in had none.
    const QString folder = environment.make_folder("F") + "/";
    const QString remembered = environment.make_folder("Remembered") + "/";
    const QString file = environment.write_file("F/b.xml", "<a/>");
    const QString missing_file = environment.root() + "/F/new.xml";
    const QString missing_folder = environment.root() + "/Nowhere";

    // The first choice that exists wins: current path, remembered folder, fallback, then the
    // export path. A missing file does not count through its folder: F exists, yet F/new.xml leads
    // to the remembered folder. A file, current or fallback, gives its folder and its name without
    // extension, so F/b.xml gives F/ and "b".
    const struct
    {
        const char *name;
        QString current;
        QString remembered;
        QString fallback;
        QString folder;
        QString file_name;
    } cases[] = {
        {"existing file", file, remembered, QString(), folder, "b"},
        {"existing folder", folder, remembered, QString(), folder, ""},
        {"folder without separator", folder.chopped(1), QString(), QString(), folder, ""},
        {"missing file, remembered folder", missing_file, remembered, QString(), remembered, ""},
        {"missing file, default", missing_file, missing_folder, file, folder, "b"},
        {"nothing", QString(), QString(), QString(), app_export_path, ""},
        {"nothing that exists", missing_file, missing_folder, missing_folder, app_export_path, ""},
    };
    for (const auto &entry : cases) {
        const PickerStart start = picker_start(entry.current, entry.remembered, entry.fallback);
        EXPECT_EQ(start.folder_path, entry.folder) << entry.name;
        EXPECT_EQ(start.file_name, entry.file_name) << entry.name;
    }
}

TEST(PickerRules, FiltersAndExtensions)
{
    const PickerFilters filters = {
        {"Fichier XML", {".xml", ".XML"}}, {"dBase", {".DBF"}}, {"Brut", {"readme"}}};
    // An entry starting with a dot gets a star in front; "readme" has no dot and stays as it is.
    EXPECT_EQ(picker_filter_texts(filters),
              QStringList({"Fichier XML (*.xml *.XML)", "dBase (*.DBF)", "Brut (readme)"}));
    const QStringList suffixes = picker_suffix_list(filters);
    // Extensions are put in lower case and repeats are kept, so .xml and .XML give two equal
    // entries.
    EXPECT_EQ(suffixes, QStringList({".xml", ".xml", ".dbf", "readme"}));

    // Case is ignored, but the extension must end the path: b.xml.txt is refused although it
    // contains .xml.
    const struct
    {
        const char *path;
        bool accepted;
    } cases[] = {
        {"/a/b.xml", true},  {"/a/b.XML", true}, {"/a/B.dbf", true},      {"/a/b.DBF", true},
        {"/a/b.csv", false}, {"/a/b", false},    {"/a/b.xml.txt", false},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(picker_suffix_ok(suffixes, entry.path), entry.accepted) << entry.path;

    const PickerFilters any = picker_default_filters();
    ASSERT_EQ(any.size(), 1);
    EXPECT_EQ(any.first().first, "Tous");
    EXPECT_EQ(picker_filter_texts(any), QStringList({"Tous (*.*)"}));
    // The default filter reads *.*, yet a path without any dot must pass too.
    for (const char *path : {"/a/b.csv", "/a/b", "/a/b.XYZ"})
        EXPECT_TRUE(picker_suffix_ok(picker_suffix_list(any), path)) << path;

    const QStringList csv = picker_suffix_list({{"CSV", {".csv"}}});
    EXPECT_TRUE(picker_suffix_ok(csv, "/a/b.CSV"));
    EXPECT_FALSE(picker_suffix_ok(csv, "/a/b.txt"));
}

TEST(PickerRules, ExtraPlacesOncePerFolder)
{
    TestEnvironment environment;
    const QString folder = environment.make_folder("Std") + "/";
    const QString other = environment.make_folder("Etc") + "/";
    const QString file = environment.write_file("Std/a.xml", "<a/>");
    const QString upper = environment.make_folder("STD") + "/";
    // A file stands for its folder, so Std/ is named twice and listed once, while the missing
    // folder is dropped. The result puts Etc/ before Std/ although they were given the other way
    // round.
    EXPECT_EQ(picker_places({folder, file, environment.root() + "/missing", "", other}),
              QStringList({other, folder}));
    // Folders compared without regard to case, as the host's file system does.
    EXPECT_EQ(picker_places({upper, folder}), QStringList({folder}));
}

TEST(PickerRules, PlaceLabelsTellFoldersOfOneNameApart)
{
    struct Case
    {
        QStringList folders;
        QStringList labels;
    };
    // Folders sharing a last name, whatever its case, get their parent's name in brackets; a name
    // that occurs once stays bare. /Q has no named parent, so it remains "Q" beside "Q (x)".
    // Labels keep the order and number of the folders.
    const Case cases[] = {
        {{"/h/Etc/Xml/Quillory/", "/h/Std/Xml/Quillory/", "/h/Prj/"},
         {"Quillory (Etc)", "Quillory (Std)", "Prj"}},
        {{"/a/Export", "/b/export", "/c/Other"}, {"Export (a)", "export (b)", "Other"}},
        {{"/x/Q", "/Q"}, {"Q (x)", "Q"}},
        {{"", "/", "/Data/"}, {"", "", "Data"}},
    };
    // Joining the labels makes a failure print the whole row at once.
    for (const Case &item : cases)
        EXPECT_EQ(picker_place_labels(item.folders).join(" | ").toStdString(),
                  item.labels.join(" | ").toStdString());
}
