/*
 * Checks the desktop.ini that gives a folder its display name in Windows: the exact bytes written,
 * and what applying and removing return. Each test works in folders of its own TestEnvironment.
 */
#include "foundation/folderdisplayname.h"
#include "foundation/maindatas.h"
#include "support/testenvironment.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

QByteArray read(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that can't be opened apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(FolderDisplayName, DesktopIniBytes)
{
    TestEnvironment environment;
    environment.load_main_datas();
    const QString folder = environment.make_folder("Etc/Xml/Quillory");
    // The existing file has to be replaced, since appending would leave the old text in front of
    // the expected bytes.
    environment.write_file("Etc/Xml/Quillory/desktop.ini", "an older, longer content\r\n\r\n");

    ASSERT_TRUE(customize_folder_name_apply(folder + "/", "Quillory 2025 - ETC", true));
    // Lines end in CR LF, except the last, which has no line end. The name is UTF-8, so É becomes
    // the bytes C3 89 below.
    const QByteArray expected = "[.ShellClassInfo]\r\n"
                                "    LocalizedResourceName=Quillory 2025 - ETC\r\n"
                                "    IconResource=" +
                                qly_exe_path.toUtf8() + ",0";
    EXPECT_EQ(read(folder + "/desktop.ini"), expected);
    EXPECT_EQ(folder_display_name_content("Été", "/p/q.exe"),
              QByteArray("[.ShellClassInfo]\r\n    LocalizedResourceName=\xc3\x89t\xc3\xa9\r\n"
                         "    IconResource=/p/q.exe,0"));
}

TEST(FolderDisplayName, RemovingTellsWhetherThereWasANameToRemove)
{
    TestEnvironment environment;
    const QString folder = environment.make_folder("Std/Xml/Quillory");
    environment.write_file("Std/Xml/Quillory/Desktop.ini", "x");

    EXPECT_TRUE(customize_folder_name_remove(folder));
    EXPECT_FALSE(QFileInfo::exists(folder + "/Desktop.ini"));
    // The file is gone after the first call, so the second has nothing to remove and returns
    // false.
    EXPECT_FALSE(customize_folder_name_remove(folder));

    EXPECT_FALSE(customize_folder_name_apply(environment.root() + "/missing", "name"));
    EXPECT_FALSE(customize_folder_name_remove(environment.root() + "/missing"));
    // Neither call may create the folder it was asked about.
    EXPECT_FALSE(QFileInfo::exists(environment.root() + "/missing"));
}
