/*
 * Checks how the user's Documents folder is found and how the program's paths are derived from it.
 * Each test first lays out a pretend machine under a TestEnvironment root, with registry,
 * variables and folders, and then loads the paths, which land in global variables. The home
 * Documents folder is preferred, then the folder named in the registry, and USERPROFILE serves
 * when neither gives one. A folder is accepted only if it contains Veldramont/Tarvelo, and without
 * one nothing is written to disk.
 */
#include "foundation/maindatas.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

using json = nlohmann::ordered_json;

namespace {

// Maps drive C: to the folder "c" under the environment root, so C:\Users\me is looked up as
// root/c/Users/me.
json personal_registry(const QString &personal)
{
    return json{{"drives", {{"C:", "c"}}},
                {"HKEY_CURRENT_USER",
                 {{"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
                   {{"Personal", personal.toStdString()}}}}}};
}

// Lists names recursively, hidden ones included. Sorting is needed because the iterator promises
// no order, and two listings are compared directly.
QStringList all_entries(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(it.next());
    entries.sort();
    return entries;
}

} // namespace

TEST(MainDatas, RedirectedDocumentsFolderIsUsedWhenOnlyItHoldsTheHostFolder)
{
    TestEnvironment environment;
    environment.write_registry(personal_registry("C:\\Users\\me\\Documents"));
    environment.make_folder("c/Users/me/Documents/Veldramont/Tarvelo");
    environment.load_main_datas();

    const QString documents = environment.root() + "/c/Users/me/Documents/";
    EXPECT_EQ(tarvelo_docs, documents);
    EXPECT_EQ(qly_user_path, documents + "Veldramont/Tarvelo/Quillory/");
    EXPECT_EQ(app_settings_path, qly_user_path + "settings/");
    EXPECT_EQ(app_export_path, qly_user_path + "export/");
    // Unlike the settings and export paths, this one has no trailing slash, so code that appends a
    // file name must add it.
    EXPECT_EQ(app_update_path, qly_user_path + "Update");
    EXPECT_EQ(debug_path, qly_user_path + "log.txt");
    EXPECT_TRUE(QFileInfo(app_settings_path).isDir());
    EXPECT_TRUE(QFileInfo(app_export_path).isDir());
    EXPECT_TRUE(QFileInfo(app_update_path).isDir());
}

TEST(MainDatas, HomeDocumentsWinOverTheRedirectedFolder)
{
    TestEnvironment environment;
    // The registry value contains a variable that has to be expanded before the drive is mapped.
    environment.write_registry(personal_registry("%TEST_PROFILE%\\Documents"));
    environment.set_variable("TEST_PROFILE", "C:\\Users\\me");
    environment.make_folder("c/Users/me/Documents/Veldramont/Tarvelo");
    const QString home_documents = environment.make_host_documents();
    environment.load_main_datas();
    EXPECT_EQ(tarvelo_docs, home_documents);
    // The redirected folder is usable as well, which shows that the home folder won by precedence
    // and not for lack of a rival.
    EXPECT_EQ(get_documents_path_2(), environment.root() + "/c/Users/me/Documents/");
}

TEST(MainDatas, UserProfileIsTheLastSource)
{
    TestEnvironment environment;
    environment.write_registry(json{{"drives", {{"C:", "c"}}}});
    environment.make_folder("c/Users/other/Documents/Veldramont/Tarvelo");
    environment.set_variable("USERPROFILE", "C:\\Users\\other");
    EXPECT_EQ(get_documents_path(), environment.root() + "/c/Users/other/Documents/");
}

TEST(MainDatas, NothingIsCreatedWithoutTheHostFolder)
{
    TestEnvironment environment;
    // Only the parent exists, without Tarvelo inside, so this folder must not be accepted.
    environment.make_folder("home/Documents/Veldramont");
    const QStringList before = all_entries(environment.root());
    environment.load_main_datas();
    // These globals may still hold paths from an earlier test in the same process, so a failed
    // search has to leave them empty.
    EXPECT_TRUE(tarvelo_docs.isEmpty());
    EXPECT_TRUE(qly_user_path.isEmpty());
    EXPECT_TRUE(app_settings_path.isEmpty());
    EXPECT_TRUE(app_export_path.isEmpty());
    EXPECT_TRUE(app_update_path.isEmpty());
    EXPECT_TRUE(debug_path.isEmpty());
    EXPECT_EQ(all_entries(environment.root()), before);
}

TEST(MainDatas, SecondLoadChangesNothing)
{
    TestEnvironment environment;
    environment.make_host_documents();
    environment.load_main_datas();
    // Taken after the first load, which creates the folders, so any difference later comes from
    // the second load alone.
    const QStringList first = all_entries(environment.root());
    environment.load_main_datas();
    EXPECT_EQ(all_entries(environment.root()), first);
    EXPECT_EQ(qly_user_path, environment.home() + "/Documents/Veldramont/Tarvelo/Quillory/");
}

TEST(MainDatas, ProgramFolderIsTheExecutablesFolder)
{
    TestEnvironment environment;
    environment.load_main_datas();
    EXPECT_TRUE(qly_folder_path.endsWith('/'));
    EXPECT_EQ(QFileInfo(qly_exe_path).absolutePath() + "/", qly_folder_path);
    EXPECT_EQ(app_icon_path, qly_folder_path + "icons/");
}
