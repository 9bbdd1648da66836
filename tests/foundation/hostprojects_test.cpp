/*
 * Builds small project trees on a pretend host drive and checks how projects, their catalogs, lock
 * files and library folders are found there. A project takes two parts that make_project writes
 * together: its own folder with project.cfg, and a link file of the same name in the PRJ folder
 * whose first line gives the parent folder. Lookups go from a project file's name to the link
 * file, then to the folder, and on request to the assigned catalog. Messages raised on the way are
 * gathered in the fixture, so a test can tell a silent failure from an explained one.
 */
#include "support/recordedmessages.h"

#include "foundation/hostprojects.h"
#include "foundation/icons.h"
#include "foundation/libraryfolders.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "support/testenvironment.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

using json = nlohmann::ordered_json;

namespace {

const QString std_config = QStringLiteral("STIFT=STD\nMUSTER=STD\nLAYER=STD\nASW=STD\nATTR=STD\n");

// A host drive C: and a PRJ folder with projects in it and elsewhere.
class HostProjects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Maps the drive C: to the folder "c" below the test root, so "C:\Projects" in a file
        // means "c/Projects" there.
        environment.write_registry(json{{"drives", {{"C:", "c"}}}});
        // The trailing slash matters: the tests append file names directly to this path.
        prj = environment.make_folder("c/ProgramData/Tarvelo/Prj") + "/";
    }

    // A project "<name>.prj" in C:\Projects with its link file in the PRJ folder.
    QString make_project(const QString &name, const QByteArray &config)
    {
        const QString folder = environment.make_folder("c/Projects/" + name + ".prj");
        environment.write_file("c/Projects/" + name + ".prj/project.cfg", config);
        // The link file spells the folder "PROJECTS" while the one on disk is "Projects", so each
        // lookup through it also depends on letter case being ignored.
        environment.write_file("c/ProgramData/Tarvelo/Prj/" + name + ".prj",
                               "c:\\PROJECTS\r\nlink\r\nfile\r\n");
        // Ends in a slash like the paths the lookups return, so that both can be compared as they
        // are.
        return folder + "/";
    }

    TestEnvironment environment;
    QString prj;
    RecordedMessages recorded;
};

} // namespace

TEST_F(HostProjects, StandardResourcesNeedAllFive)
{
    const QString all = make_project("All", std_config.toUtf8());
    EXPECT_TRUE(prj_setting_is_std(all));
    // A single key other than STD, here ATTR, is enough to make the answer false.
    const QString four =
        make_project("Four", "STIFT=STD\nMUSTER=STD\nLAYER=STD\nASW=STD\nATTR=PRJ\n");
    EXPECT_FALSE(prj_setting_is_std(four));
    // A folder without project.cfg counts as not standard.
    EXPECT_FALSE(prj_setting_is_std(environment.make_folder("c/Projects/Empty.prj")));
}

TEST_F(HostProjects, AssignedCatalogName)
{
    const QString folder = make_project("Haus", "ATTR=STD\r\nXML_CATALOG_NAME=Maison\r\nX=1\r\n");
    EXPECT_EQ(get_catalog_path(folder), "Maison");
    // chopped(1) drops the final slash; the folder is accepted with or without it.
    EXPECT_EQ(get_catalog_path(folder.chopped(1)), "Maison");
    EXPECT_EQ(get_catalog_path(make_project("None", std_config.toUtf8())), "");
    EXPECT_EQ(get_catalog_path(environment.root() + "/nowhere"), "");
}

TEST_F(HostProjects, ProjectFilesResolveThroughTheirLinkFile)
{
    const QString folder = make_project("Haus", std_config.toUtf8());
    const QString project_file = environment.write_file("elsewhere/Haus.vxp", "");
    // The project file lies outside the project and is empty: its base name "Haus" alone leads to
    // Haus.prj in the PRJ folder.
    EXPECT_EQ(get_real_path_of_vxp_file(project_file, prj), folder);
    EXPECT_EQ(get_real_path_of_vxp_file(prj + "Haus.prj", prj), folder);
    EXPECT_EQ(get_real_path_of_vxp_file(folder, prj), folder);
    EXPECT_EQ(get_real_path_of_vxp_file(folder.chopped(1), prj), folder);
    // The base name would match, but the .txt suffix is not accepted, and no message follows.
    EXPECT_EQ(get_real_path_of_vxp_file(environment.write_file("elsewhere/Haus.txt", ""), prj), "");
    EXPECT_TRUE(recorded.isEmpty());
}

TEST_F(HostProjects, MissingLinkFileIsExplainedOnlyWhenAsked)
{
    const QString project_file = environment.write_file("elsewhere/Gone.vxp", "");
    // The third argument asks for the catalog file instead of the folder; the fourth says whether
    // a missing link file is explained.
    EXPECT_EQ(get_real_path_of_vxp_file(project_file, prj, false, false), "");
    EXPECT_TRUE(recorded.isEmpty());

    EXPECT_EQ(get_real_path_of_vxp_file(project_file, prj), "");
    ASSERT_EQ(recorded.size(), 1);
    const QStringList lines = recorded.at(0).message.split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.at(0), "Le fichier '.prj' n'existe pas dans le dossier PRJ.");
    EXPECT_EQ(lines.at(3), "Mes projets -> clic droit -> lier un projet existant");
}

TEST_F(HostProjects, MissingProjectFolderIsAlwaysExplained)
{
    // The link file is complete, but C:\Projects holds no Moved.prj. The fourth argument, false
    // below, does not silence this message.
    environment.write_file("c/ProgramData/Tarvelo/Prj/Moved.prj", "C:\\Projects\nlink\nfile\n");
    const QString project_file = environment.write_file("elsewhere/Moved.vxp", "");
    EXPECT_EQ(get_real_path_of_vxp_file(project_file, prj, false, false), "");
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_EQ(recorded.at(0).message,
              "Le projet n'existe pas dans le dossier temporaire d'Tarvelo.");
    EXPECT_EQ(recorded.at(0).icon, warning_icon);

    // A link file of fewer than three lines names nothing.
    environment.write_file("c/ProgramData/Tarvelo/Prj/Short.prj", "C:\\Projects\nlink");
    EXPECT_EQ(get_real_path_of_vxp_file(prj + "Short.prj", prj), "");
    // The count is still 1 from the case above, so the short link file was passed over without a
    // message.
    EXPECT_EQ(recorded.size(), 1);
}

TEST_F(HostProjects, AssignedCatalogFile)
{
    const QString vxp = environment.write_file("elsewhere/Haus.vxp", "");
    // Called again for the same names, this would overwrite both files; the folder has no XML
    // subfolder yet.
    make_project("Haus", "XML_CATALOG_NAME=Maison\n");
    // Without the catalog folder: nothing, silently.
    EXPECT_EQ(get_real_path_of_vxp_file(vxp, prj, true), "");
    EXPECT_TRUE(recorded.isEmpty());

    environment.make_folder("c/Projects/Haus.prj/XML/quillory");
    // The catalog folder now exists but Maison.xml does not, which is reported, unlike the missing
    // folder.
    EXPECT_EQ(get_real_path_of_vxp_file(vxp, prj, true), "");
    EXPECT_EQ(recorded.at(recorded.size() - 1).message,
              "le catalogue assigné à ce projet n'a pas été trouvé");

    const QString catalog =
        environment.write_file("c/Projects/Haus.prj/XML/quillory/Maison.xml", "<a/>");
    EXPECT_EQ(get_real_path_of_vxp_file(vxp, prj, true, false), catalog);

    make_project("Unassigned", std_config.toUtf8());
    // The folder is spelled "Xml/Quillory" here and "XML/quillory" above; both are found.
    environment.make_folder("c/Projects/Unassigned.prj/Xml/Quillory");
    EXPECT_EQ(get_real_path_of_vxp_file(prj + "Unassigned.prj", prj, true, false), "");
    EXPECT_EQ(recorded.at(recorded.size() - 1).message,
              "Aucun catalogue n'est actuellement assigné à ce projet.");

    // A name that leaves the catalog folder is not that folder's catalog.
    make_project("Escape", "XML_CATALOG_NAME=../../../Haus.prj/XML/quillory/Maison\n");
    // Three steps up from Escape.prj/Xml/Quillory lead to c/Projects, and from there the name
    // reaches the Maison.xml written above. The target therefore exists, so the refusal comes from
    // where it lies and not from a missing file.
    environment.make_folder("c/Projects/Escape.prj/Xml/Quillory");
    EXPECT_EQ(get_real_path_of_vxp_file(prj + "Escape.prj", prj, true), "");
    EXPECT_EQ(recorded.at(recorded.size() - 1).message,
              "le catalogue assigné à ce projet n'a pas été trouvé");
}

TEST_F(HostProjects, ProjectsInUseAreTheLockedLockFiles)
{
    const QString held = environment.write_file("c/ProgramData/Tarvelo/Prj/n0000012.lck", "");
    environment.write_file("c/ProgramData/Tarvelo/Prj/n0000013.lck", "");
    environment.write_file("c/ProgramData/Tarvelo/Prj/nABC.lck", "");
    environment.write_file("c/ProgramData/Tarvelo/Prj/x0000014.lck", "");
    const int holder = ::open(QFile::encodeName(held).constData(), O_RDONLY);
    ASSERT_GE(holder, 0);
    // A flock lock belongs to the open file description, so a second open of the file finds it
    // taken even within this process. LOCK_NB makes a failure show at once instead of blocking the
    // test.
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(get_project_use(prj), QStringList{"0000012"});
    ::close(holder);
    // Closing the descriptor releases the lock while the file stays, so a leftover lock file does
    // not mean a project in use.
    EXPECT_EQ(get_project_use(prj), QStringList());
    EXPECT_EQ(get_project_use(environment.root() + "/missing/"), QStringList());
}

TEST_F(HostProjects, CostProgramFolderFallsBackToTheIniFile)
{
    environment.make_host_documents();
    environment.load_main_datas();
    EXPECT_EQ(get_zorv_path(), "");

    const QString data = environment.make_folder("c/Zorv/Data") + "/";
    // The first PrjDir names a folder that does not exist and the second has blanks around its
    // value, yet the second is returned as a clean path.
    environment.write_file("c/windows/WELMAR.INI",
                           "[Settings]\r\nPrjDir=C:\\Missing\r\nPrjDir= C:\\Zorv\\Data \r\n");
    // A saved folder that no longer exists is passed over in favour of the ini file; further down
    // an existing one takes precedence over it.
    EXPECT_TRUE(
        settings_save_value(library_setting_file, "path_zorv", environment.root() + "/deleted/"));
    EXPECT_EQ(get_zorv_path(), data);

    const QString chosen = environment.make_folder("chosen");
    EXPECT_TRUE(settings_save_value(library_setting_file, "path_zorv", chosen));
    EXPECT_EQ(get_zorv_path(), chosen + "/");
}

TEST_F(HostProjects, LibraryShortcutsAreAddedOnce)
{
    environment.make_host_documents();
    environment.load_main_datas();
    const QString catalogs = environment.make_folder("catalogs");
    const QString excel = environment.make_folder("excel");
    // The settings are read, changed and saved whole, so the other keys keep their values.
    json settings = settings_read(library_setting_file);
    settings["path_cat"] = catalogs;
    settings["path_pravia"] = environment.root() + "/deleted";
    settings["path_zorv"] = catalogs;
    settings["path_excel"] = excel;
    ASSERT_TRUE(settings_save(library_setting_file, settings));

    QStringList shortcuts{catalogs};
    // Nothing is added: path_cat and path_zorv name a folder already in the list, path_pravia one
    // that does not exist, and the true argument leaves out path_excel.
    get_bdd_paths(shortcuts, true);
    EXPECT_EQ(shortcuts, QStringList{catalogs});
    get_bdd_paths(shortcuts);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(shortcuts, (QStringList{catalogs, excel}));
}
