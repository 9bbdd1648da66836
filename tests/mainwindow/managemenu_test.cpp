/*
 * Runs ManageMenu against a made-up host and checks the files it leaves in the Menu folders, its
 * report and its dialogs. The work is done in the constructor, so the tests set the globals
 * is_admin and qly_exe_path first and then only inspect the result. The arguments are a version or
 * "#" for all of them, whether to remove instead of create, and whether to stay silent. Replaced
 * or removed files go to a Backup folder inside Menu, which several tests follow from run to run.
 */
#include "foundation/menuentryfiles.h"
#include "mainwindow/managemenu.h"

#include "dialoganswers.h"
#include "host/hostbuilder.h"

#include "foundation/maindatas.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString entry_xml = QStringLiteral("Tarvelo - Quillory.xml");
const QString entry_bat = QStringLiteral("Tarvelo - Quillory.bat");

// A file that cannot be opened gives "<missing>", so a failed comparison tells it apart from an
// empty file.
QByteArray read_bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Lists files only, so the Backup folder inside Menu does not show up. A folder that does not
// exist gives an empty list.
QStringList files_in(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Host versions 2027, 2026 and 99 and a verification install of 2025, each with its Menu
// folder beside its program folder, and the editor installed in a folder of its own.
class ManageMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *version : {"2027", "2026", "99"})
            host.add_version(version);
        // 2025 is first added like the others, then loses its ordinary InstallRoot and is
        // registered under the verification key. It is therefore reported as 2025_verif. The
        // registry is written only after these edits.
        host.add_version("2025");
        host.registry["HKEY_LOCAL_MACHINE"].erase(HostBuilder::version_key("2025").toStdString() +
                                                  "\\InstallRoot");
        host.add_program("2025", "SOFTWARE\\VELDRAMONT\\Tarvelo Verification\\2025.0");
        host.add_data("2025", "SOFTWARE\\VELDRAMONT\\Tarvelo Verification\\2025.0");
        host.write_registry();
        for (const char *version : {"2027", "2026", "99", "2025"})
            host.make_folder(QStringLiteral("Program Files/Tarvelo/%1/Menu").arg(version));
        environment.load_main_datas();
        // Both are globals shared by the whole process, so their values are kept here for TearDown
        // to put back.
        saved_admin = is_admin;
        saved_exe = qly_exe_path;
        is_admin = true;
        // No file is created at this path; the tests compare only its text in the batch file.
        qly_exe_path = environment.root() + "/Quillory/Tarvelo - Quillory.exe";
    }
    void TearDown() override
    {
        is_admin = saved_admin;
        qly_exe_path = saved_exe;
    }

    // The result ends with a slash, so callers append a file name directly.
    QString menu(const char *version) const
    {
        return host.c(QStringLiteral("Program Files/Tarvelo/%1/Menu/").arg(version));
    }

    TestEnvironment environment;
    HostBuilder host{environment};
    bool saved_admin = false;
    QString saved_exe;
};

} // namespace

TEST_F(ManageMenuTest, CreationWritesBothFilesForEveryOrdinaryVersion)
{
    DialogAnswers answers;
    const ManageMenu mode("#", false, false);

    EXPECT_EQ(mode.exit_code(), 0);
    EXPECT_EQ(mode.report_lines(),
              (QStringList{"99 -> OK", "2027 -> OK", "2026 -> OK", "2025_verif -> OK"}));
    for (const char *version : {"2027", "2026"}) {
        const QString batch =
            QStringLiteral("C:\\Program Files\\Tarvelo\\%1\\Menu\\Tarvelo - Quillory.bat")
                .arg(version);
        EXPECT_EQ(read_bytes(menu(version) + entry_xml),
                  menu_xml_content("Tarvelo - Quillory", batch));
        // The empty pair of quotes is the window title: start takes its first quoted argument as a
        // title, so without it the program path would be used as one.
        EXPECT_EQ(read_bytes(menu(version) + entry_bat),
                  "start \"\" \"" + qly_exe_path.toUtf8() + "\" & exit");
    }
    // Version 99 and the verification install keep their Menu folders as they were.
    EXPECT_TRUE(files_in(menu("99")).isEmpty());
    EXPECT_TRUE(files_in(menu("2025")).isEmpty());

    ASSERT_EQ(answers.messages, QStringList{"L'ajout du menu Plugin est terminé !"});
    // After a success the details are attached but stay folded.
    EXPECT_FALSE(answers.shown_details.first());
    EXPECT_TRUE(answers.details.first().contains("2027 -> OK"));
}

TEST_F(ManageMenuTest, RepeatedCreationRotatesTheEarlierFilesIntoBackup)
{
    DialogAnswers answers;
    const QString backup = menu("2027") + "Backup/";
    const auto line = [](const QString &exe) {
        return "start \"\" \"" + exe.toUtf8() + "\" & exit";
    };
    const QString first = qly_exe_path;
    ManageMenu("2027", false, true);
    const QString second = environment.root() + "/Second/Tarvelo - Quillory.exe";
    // A new program path changes the batch file's content, which makes the copies in Backup
    // distinguishable.
    qly_exe_path = second;
    ManageMenu("2027", false, true);
    // The first run had nothing to move, so after the second there is one copy of each file, under
    // its plain name.
    EXPECT_EQ(files_in(backup), (QStringList{entry_bat, entry_xml}));
    EXPECT_EQ(read_bytes(backup + entry_bat), line(first));

    // The menu file names the same batch file each time: the ring keeps one copy of it.
    qly_exe_path = environment.root() + "/Third/Tarvelo - Quillory.exe";
    ManageMenu("2027", false, true);
    // After three runs the first batch file is numbered 01, the second keeps the plain name in
    // Backup and the third is in Menu.
    EXPECT_EQ(files_in(backup), (QStringList{"Tarvelo - Quillory - 01.bat", entry_bat, entry_xml}));
    EXPECT_EQ(read_bytes(backup + "Tarvelo - Quillory - 01.bat"), line(first));
    EXPECT_EQ(read_bytes(backup + entry_bat), line(second));
    EXPECT_EQ(read_bytes(menu("2027") + entry_bat), line(qly_exe_path));
    EXPECT_TRUE(answers.messages.isEmpty()) << "silent runs show nothing";
}

TEST_F(ManageMenuTest, OldBakFilesAreDeleted)
{
    host.write_file("Program Files/Tarvelo/2026/Menu/" + entry_xml + ".bak", "old");
    host.write_file("Program Files/Tarvelo/2026/Menu/" + entry_bat + ".bak", "old");
    const ManageMenu mode("2026", false, true);
    EXPECT_EQ(mode.report_lines(), QStringList{"2026 -> OK"});
    // The .bak files are gone and only the two new entries remain.
    EXPECT_EQ(files_in(menu("2026")), (QStringList{entry_bat, entry_xml}));
}

TEST_F(ManageMenuTest, RemovalMovesTheFilesIntoBackup)
{
    // The entries to remove are created by a silent run, before the dialogs are collected.
    ManageMenu("#", false, true);
    DialogAnswers answers;
    const ManageMenu mode("#", true, false);
    EXPECT_EQ(mode.exit_code(), 0);
    for (const char *version : {"2027", "2026"}) {
        EXPECT_TRUE(files_in(menu(version)).isEmpty()) << version;
        EXPECT_EQ(files_in(menu(version) + "Backup"), (QStringList{entry_bat, entry_xml}));
    }
    EXPECT_EQ(answers.messages, QStringList{"La suppression du menu Plugin est terminée !"});

    // Nothing left to remove: still OK, nothing moved.
    const ManageMenu again("#", true, true);
    EXPECT_EQ(again.report_lines(),
              (QStringList{"99 -> OK", "2027 -> OK", "2026 -> OK", "2025_verif -> OK"}));
    EXPECT_EQ(files_in(menu("2027") + "Backup"), (QStringList{entry_bat, entry_xml}));
}

TEST_F(ManageMenuTest, WithoutAdministratorRightsNothingIsWritten)
{
    is_admin = false;
    DialogAnswers answers;
    const ManageMenu mode("#", false, true);
    // The run stops before it looks at a version: the exit code is 1 and the report stays empty.
    // The message appears although the run is silent.
    EXPECT_EQ(mode.exit_code(), 1);
    EXPECT_EQ(answers.messages,
              QStringList{"Vous devez être administrateur pour effectuer cette action !"});
    EXPECT_TRUE(files_in(menu("2027")).isEmpty());
    EXPECT_TRUE(mode.report_lines().isEmpty());
}

TEST_F(ManageMenuTest, AnExecutablePathOutsideCodePage850IsRefusedBeforeAnythingIsTouched)
{
    // An entry from before shows whether the run moves files away before it finds that it cannot
    // write the new ones.
    host.write_file("Program Files/Tarvelo/2027/Menu/" + entry_xml, "earlier entry");
    // Greek letters have no place in code page 850, so this path cannot be written to the batch
    // file.
    qly_exe_path = environment.root() + "/Προγράμματα/Tarvelo - Quillory.exe";
    DialogAnswers answers;
    const ManageMenu mode("#", false, true);

    // Failures of single versions appear in the report only; the exit code remains 0.
    EXPECT_EQ(mode.exit_code(), 0);
    ASSERT_EQ(mode.report_lines().size(), 4);
    EXPECT_TRUE(mode.report_lines().at(1).startsWith(
        "2027 -> Internal Error: Failed to create BAT file -> "));
    // The earlier entry stays where it was, whole; nothing is written with "?".
    EXPECT_EQ(files_in(menu("2027")), QStringList{entry_xml});
    EXPECT_EQ(read_bytes(menu("2027") + entry_xml), "earlier entry");
    EXPECT_TRUE(files_in(menu("2026")).isEmpty());
    // Told even in a silent run, and once in a run that reports.
    ASSERT_EQ(answers.messages.size(), 1);
    EXPECT_EQ(answers.messages.first(),
              "Le chemin de l'application ne peut pas être écrit dans le menu Plugin.");
    answers.messages.clear();
    // In a run that reports, this message takes the place of the usual closing one, so the list
    // still holds a single text.
    const ManageMenu reported("#", false, false);
    EXPECT_EQ(
        answers.messages,
        QStringList{"Le chemin de l'application ne peut pas être écrit dans le menu Plugin."});
    EXPECT_EQ(read_bytes(menu("2027") + entry_xml), "earlier entry");
}

TEST_F(ManageMenuTest, FailuresAreReportedWithTheirDetailsShown)
{
    // Removed after SetUp, so the version is still registered but has no Menu folder.
    QDir(menu("2026")).removeRecursively();
    DialogAnswers answers;
    const ManageMenu mode("#", false, false);
    EXPECT_EQ(mode.report_lines().at(2), "2026 -> Internal Error: Menu folder not found");
    // One version's failure does not stop the others.
    EXPECT_EQ(files_in(menu("2027")), (QStringList{entry_bat, entry_xml}));
    ASSERT_EQ(answers.messages,
              QStringList{"Une erreur est survenue lors de l'ajout du menu Plugin !"});
    EXPECT_TRUE(answers.shown_details.first());

    // Removal words the same missing folder differently from creation.
    const ManageMenu removal("2026", true, true);
    EXPECT_EQ(removal.report_lines(),
              QStringList{"2026 -> Internal Error: Menu folder does not exist"});
}

TEST_F(ManageMenuTest, AVersionThatIsNotInstalledGivesAnEmptyReport)
{
    DialogAnswers answers;
    // No version matches, which counts as a success: the closing message appears, with empty
    // details.
    const ManageMenu mode("2031", false, false);
    EXPECT_EQ(mode.exit_code(), 0);
    EXPECT_TRUE(mode.version_list().isEmpty());
    EXPECT_EQ(answers.messages, QStringList{"L'ajout du menu Plugin est terminé !"});
    EXPECT_EQ(answers.details, QStringList{""});
}
