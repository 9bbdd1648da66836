/*
 * Checks the dialog that copies the open catalog over the copies held by the host's projects.
 * SetUp saves a catalog named Maison.xml, then writes a project register, project folders and lock
 * files; a test adjusts that state, calls update_show() to build the listing and, where copying
 * matters, update_action(). Outcomes are read from the rows, the bytes on disk, the stored
 * settings and the questions recorded by the base fixture. Use of a project is simulated with real
 * flock locks on its numbered .lck file, so the moment a lock is taken relative to those two calls
 * decides what a test proves.
 */
#include "catalogstest.h"

#include "catalogs/catalogupdaterwidget.h"
#include "catalogs/projectcopies.h"

#include "foundation/itemroles.h"
#include "foundation/jsontools.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "host/tarvelopaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// A file that cannot be opened gives a marker text instead of an empty array, so a missing copy is
// not mistaken for an empty one.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Holds a project's lock file as the host does while the project is open.
class HeldLock
{
public:
    // flock ties the lock to this open file description, so another open of the same file meets a
    // conflict even inside this one process. The lock file must exist beforehand, because O_RDONLY
    // alone does not create it.
    explicit HeldLock(const QString &path)
    {
        m_descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        EXPECT_GE(m_descriptor, 0);
        // Without LOCK_NB this waits until the lock is granted, so two HeldLock objects on the
        // same file in one test would block for good.
        EXPECT_EQ(::flock(m_descriptor, LOCK_EX), 0);
    }
    // Closing the descriptor gives the lock up, so the project counts as open until the end of the
    // scope that declares the object.
    ~HeldLock()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

private:
    int m_descriptor = -1;
};

} // namespace

// Adds the saved catalog, the project tree and the dialog to the base fixture. The dialog is made
// on first use, which lets a test change the paths, the register or the locks before it exists.
class CatalogUpdaterTest : public CatalogsTest
{
protected:
    void SetUp() override
    {
        // The base comes first: datas and document, used from here on, belong to it.
        CatalogsTest::SetUp();
        paths = datas->tarvelo_paths;
        // A fatal failure here ends SetUp and keeps the test body from running with a null
        // pointer.
        ASSERT_NE(paths, nullptr);
        prj = paths->prj_path;
        catalog = write_catalog("cats/Maison.xml", "Nouveau");
        document->catalog_load_start(catalog);
        ASSERT_TRUE(document->files().catalog_save_action());
        // Drops whatever loading and saving asked, so the tests count just the questions raised by
        // the dialog.
        questions.clear();
        // The register: Alpha and Gamma free, Beta in use, Gamma's catalogs in ZUDErazizi,
        // Epsilon through a link file; number 0, a bad number, a project without the catalog
        // and a name leading out of the PRJ folder are not listed.
        environment.write_file(relative(prj) + "Project.Dat.xml",
                               "<?xml version=\"1.0\"?>\n<Projects>\n"
                               "<Project><Number>0000001</Number><Name>Alpha</Name></Project>\n"
                               "<Project><Number>0000002</Number><Name>Beta</Name></Project>\n"
                               "<Project><Number>0</Number><Name>Zero</Name></Project>\n"
                               "<Project><Number>12a</Number><Name>Alpha</Name></Project>\n"
                               "<Project><Number>0000003</Number><Name>Gamma</Name></Project>\n"
                               "<Project><Number>0000004</Number><Name>Delta</Name></Project>\n"
                               "<Project><Number>0000005</Number><Name>Epsilon</Name></Project>\n"
                               "<Project><Number>0000006</Number><Name>../Dehors</Name></Project>\n"
                               "</Projects>\n");
        // The copies hold short distinct words rather than XML, so a later comparison tells an
        // untouched copy from an overwritten one.
        alpha = project_copy("Alpha.prj/Xml/Quillory", "alpha");
        beta = project_copy("Beta.prj/Xml/Quillory", "beta");
        gamma = project_copy("Gamma.prj/Xml/ZUDErazizi", "gamma");
        // Delta gets the folder without Maison.xml, whereas Zero and Dehors below do have the
        // file: their number and their name are the sole reasons for leaving them out.
        environment.make_folder(relative(prj) + "Delta.prj/Xml/Quillory");
        environment.write_file(relative(prj) + "Zero.prj/Xml/Quillory/Maison.xml", "zero");
        environment.write_file(relative(prj) + "../Dehors.prj/Xml/Quillory/Maison.xml", "dehors");
        // Epsilon lies elsewhere; its link file names the folder holding it.
        epsilon = environment.write_file("ailleurs/Epsilon.prj/Xml/Quillory/Maison.xml", "eps");
        // Epsilon.prj is a plain file where the other projects have a folder. Its first line gives
        // the parent folder, so the copy is found at ailleurs/Epsilon.prj/Xml/Quillory/Maison.xml.
        environment.write_file(relative(prj) + "Epsilon.prj",
                               (environment.root() + "/ailleurs\nligne\nligne\n").toUtf8());
        // Lock files that exist but are not held do not mark a project as in use. Gamma and
        // Epsilon have none and count as free too.
        environment.write_file(relative(prj) + "n0000002.lck", "");
        environment.write_file(relative(prj) + "n0000001.lck", "");
    }
    void TearDown() override
    {
        // The dialog was given raw pointers to datas and document, so it goes before the base
        // fixture cleans up.
        updater.reset();
        CatalogsTest::TearDown();
    }

    // Turns a full path into one write_file() accepts, by cutting the root and the slash after it:
    // with root /tmp/r (6 characters), /tmp/r/a/PRJ/ becomes a/PRJ/. The path must lie below the
    // root; a trailing slash survives, and callers rely on it when they append names.
    QString relative(const QString &folder) const
    {
        return folder.mid(environment.root().size() + 1);
    }
    QString project_copy(const QString &folder, const QByteArray &content)
    {
        return environment.write_file(relative(prj) + folder + "/Maison.xml", content);
    }
    // The first call constructs the dialog and later calls return the same one, so a test that
    // shows it twice also exercises what one instance keeps between showings.
    CatalogUpdaterWidget &window()
    {
        if (!updater)
            updater = std::make_unique<CatalogUpdaterWidget>(nullptr, datas.get(), document.get());
        return *updater;
    }
    // Found by object name: renaming the table in the widget makes this return null.
    QTableView *table() { return window().findChild<QTableView *>("projects_table"); }
    // The names of the rows as shown, "*" marking the selected ones and "!" those in use.
    QStringList rows()
    {
        // Walks the filter rather than the source model, so hidden rows are absent and the order
        // is the sorted one. The use mark is added before the selection mark, hence "Beta!*" for a
        // row with both.
        QStringList names;
        QSortFilterProxyModel *filter = window().filter();
        for (int row = 0; row < filter->rowCount(); ++row) {
            const QModelIndex index = filter->index(row, 0);
            QString name = index.data().toString();
            if (index.data(type_role).toString() == "used")
                name += "!";
            if (table()->selectionModel()->isRowSelected(row, QModelIndex()))
                name += "*";
            names.append(name);
        }
        return names;
    }
    // Clears first, so a name that matches no shown row leaves nothing selected.
    void select_only(const QString &name)
    {
        table()->clearSelection();
        QSortFilterProxyModel *filter = window().filter();
        for (int row = 0; row < filter->rowCount(); ++row) {
            if (filter->index(row, 0).data().toString() == name)
                table()->selectRow(row);
        }
    }

    // Borrowed from datas. Tests change the version and the workgroup settings through it.
    TarveloPaths *paths = nullptr;
    QString prj;
    QString catalog;
    // Full paths of the Maison.xml copies, as write_file() returned them.
    QString alpha, beta, gamma, epsilon;
    std::unique_ptr<CatalogUpdaterWidget> updater;
};

TEST_F(CatalogUpdaterTest, ListsTheProjectsHoldingTheCatalogAndMarksThoseInUse)
{
    // Number 0000002 is Beta in the register.
    HeldLock open_project(prj + "n0000002.lck");
    ASSERT_TRUE(window().update_show());
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(messages().isEmpty());
    // Without a remembered choice every project is selected.
    EXPECT_EQ(rows(), (QStringList{"Alpha*", "Beta!*", "Gamma*", "Epsilon*"}));
    // Source rows follow the register: Alpha 0, Beta 1, Gamma 2, Epsilon 3, since Delta and the
    // invalid entries take no row. Column 1 holds the path of the copy, here the one in
    // ZUDErazizi.
    EXPECT_EQ(window().model()->item(2, 1)->text(), gamma);
    // The tool tip shows the place the link file leads to, not the link file.
    EXPECT_EQ(window().model()->item(3, 0)->toolTip(), epsilon);
    EXPECT_TRUE(table()->isColumnHidden(1));
}

TEST_F(CatalogUpdaterTest, CopiesIntoFreeProjectsAndLeavesThoseInUse)
{
    // Held through both the listing and the copying, unlike in the next test.
    HeldLock open_project(prj + "n0000002.lck");
    ASSERT_TRUE(window().update_show());
    window().update_action();
    EXPECT_FALSE(window().isVisible());
    const QByteArray open_catalog = contents(catalog);
    // Epsilon is among them, so the copying writes through the link to the folder elsewhere.
    for (const QString &copy : {alpha, gamma, epsilon})
        EXPECT_EQ(contents(copy), open_catalog) << copy.toStdString();
    EXPECT_EQ(contents(beta), "beta");
    // Each replaced copy was backed up first; the side files came along.
    EXPECT_EQ(contents(prj + "Alpha.prj/Xml/Quillory/Backup/Maison.xml"), "alpha");
    // Side files go to QLY_settings beside the copy, under the catalog's base name: Maison.xml
    // brings Maison_display.ini and Maison_path.ini.
    EXPECT_EQ(contents(prj + "Alpha.prj/Xml/Quillory/QLY_settings/Maison_display.ini"),
              contents(document->files().catalog_setting_display_file));
    EXPECT_EQ(contents(prj + "Gamma.prj/Xml/ZUDErazizi/QLY_settings/Maison_path.ini"),
              contents(document->files().catalog_setting_path_file));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.at(0).message,
              "Certains catalogues ont été ignoré parce qu'ils sont en cours d'utilisation.\n"
              "Tarvelo vous proposera de le mettre à jour");
    // The details name the skipped project and leave out an updated one.
    EXPECT_TRUE(questions.at(0).details.contains("Beta"));
    EXPECT_FALSE(questions.at(0).details.contains("Alpha"));
}

TEST_F(CatalogUpdaterTest, ProjectOpenedAfterTheListingIsNotWritten)
{
    ASSERT_TRUE(window().update_show());
    EXPECT_EQ(rows(), (QStringList{"Alpha*", "Beta*", "Gamma*", "Epsilon*"}));
    // Taken after the rows were built as free, so Alpha can be spared only if the lock is looked
    // at again when copying.
    HeldLock opened_meanwhile(prj + "n0000001.lck");
    window().update_action();
    EXPECT_EQ(contents(alpha), "alpha");
    // Beta's lock file exists but nobody holds it, so Beta is updated as usual.
    EXPECT_EQ(contents(beta), contents(catalog));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.at(0).details.contains("Alpha"));
}

TEST_F(CatalogUpdaterTest, OlderHostVersionsTreatEveryProjectAsFree)
{
    // Set before window() constructs the dialog. The fixture's host is version 2025; with 2024 the
    // held lock on Beta is disregarded both in the listing and in the copying.
    paths->tarvelo_version_int = 2024;
    HeldLock open_project(prj + "n0000002.lck");
    ASSERT_TRUE(window().update_show());
    EXPECT_EQ(rows(), (QStringList{"Alpha*", "Beta*", "Gamma*", "Epsilon*"}));
    window().update_action();
    EXPECT_EQ(contents(beta), contents(catalog));
    // With no project skipped, the plain completion message is the single one.
    EXPECT_EQ(messages(), QStringList{"Mise à jour de catalogues terminée"});
}

TEST_F(CatalogUpdaterTest, NothingSelectedClosesWithoutWriting)
{
    ASSERT_TRUE(window().update_show());
    // Needed because the listing starts with the rows selected when no choice is stored.
    window().select_none();
    window().update_action();
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(messages(), QStringList{"Aucun catalogue n'a été mis à jour."});
    EXPECT_EQ(contents(alpha), "alpha");
}

TEST_F(CatalogUpdaterTest, EnterWithNothingSelectedClosesTheDialog)
{
    ASSERT_TRUE(window().update_show());
    window().select_none();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Sent straight to the dialog, so the outcome does not depend on which child has the focus.
    // Enter must lead to the same message as update_action() with an empty selection.
    QCoreApplication::sendEvent(&window(), &enter);
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(messages(), QStringList{"Aucun catalogue n'a été mis à jour."});
}

TEST_F(CatalogUpdaterTest, RemembersTheChoiceAndTheSearchOfEachCatalog)
{
    ASSERT_TRUE(window().update_show());
    // Sort, choice and search are made before close(), which writes them to the settings.
    table()->sortByColumn(0, Qt::DescendingOrder);
    select_only("Gamma");
    window().findChild<QLineEdit *>("update_search")->setText("a");
    window().close();
    const nlohmann::ordered_json config = settings_read(update_config_file);
    // The choice is stored under the catalog's full path, as a list of the copies' paths rather
    // than project names.
    EXPECT_EQ(json_text_list(config.at(catalog.toStdString())), QStringList{gamma});
    const nlohmann::ordered_json settings = settings_read(update_setting_file);
    EXPECT_EQ(json_text(settings.at("search")), "a");
    // Qt::DescendingOrder has the value 1.
    EXPECT_EQ(settings.at("order").get<int>(), 1);

    // Shown again for the same catalog: the search, the choice and the sort come back.
    ASSERT_TRUE(window().update_show());
    // The search "a" hides Epsilon, which has no such letter; descending order puts Gamma before
    // Beta and Alpha.
    EXPECT_EQ(rows(), (QStringList{"Gamma*", "Beta", "Alpha"}));

    // For another catalog the search starts empty.
    window().close();
    // Same file name in another folder: the projects are still found, so the listing opens, but
    // the stored search belongs to the other path.
    const QString other = write_catalog("autres/Maison.xml", "Autre");
    document->catalog_load_start(other);
    ASSERT_TRUE(window().update_show());
    EXPECT_TRUE(window().findChild<QLineEdit *>("update_search")->text().isEmpty());
}

TEST_F(CatalogUpdaterTest, MissingRegisterStopsTheListing)
{
    ASSERT_TRUE(QFile::remove(prj + "Project.Dat.xml"));
    EXPECT_FALSE(window().update_show());
    EXPECT_FALSE(window().isVisible());
    // The message names the folder where the register was looked for.
    EXPECT_EQ(messages(), QStringList{"Project.Dat.xml n'a pas été trouvé\n" + prj});
}

TEST_F(CatalogUpdaterTest, UnreadableRegisterIsReported)
{
    // The elements are left open, so the register is there but does not parse; the message differs
    // from the one for a missing register.
    environment.write_file(relative(prj) + "Project.Dat.xml", "<Projects><Project>");
    EXPECT_FALSE(window().update_show());
    EXPECT_EQ(messages(), QStringList{"Une erreur est survenue."});
}

TEST_F(CatalogUpdaterTest, CatalogHeldByNoProjectShowsNoDialog)
{
    // No project folder holds a Unique.xml, so the listing comes out empty.
    const QString other = write_catalog("seul/Unique.xml", "U");
    document->catalog_load_start(other);
    questions.clear();
    EXPECT_FALSE(window().update_show());
    EXPECT_EQ(messages(), QStringList{"Aucun projet n'utilise ce catalogue."});
}

TEST_F(CatalogUpdaterTest, OpenCatalogInsideAProjectIsNotListed)
{
    // Replaces the word "alpha" with a real catalog, since the document has to be able to load it
    // from inside the project.
    write_catalog(relative(alpha), "Alpha");
    document->catalog_load_start(alpha);
    ASSERT_EQ(document->files().catalog_path, alpha);
    questions.clear();
    ASSERT_TRUE(window().update_show());
    // Alpha is left out because its copy is the open catalog itself, which would otherwise be
    // copied onto itself.
    EXPECT_EQ(rows(), (QStringList{"Beta*", "Gamma*", "Epsilon*"}));
}

TEST_F(CatalogUpdaterTest, WorkgroupRegisterAndLocksAreTheNetFolders)
{
    const QString net = environment.make_folder("serveur/Net") + "/";
    // Moved rather than copied: the listing can succeed only by reading the register in the Net
    // folder.
    ASSERT_TRUE(QFile::rename(prj + "Project.Dat.xml", net + "Project.Dat.xml"));
    environment.write_file("serveur/Net/n0000003.lck", "");
    paths->workgroup = true;
    // The path ends with a slash, as prj does.
    paths->net_path = net;
    // A lock beside the PRJ folder's projects no longer counts; the Net folder's does.
    HeldLock beside_prj(prj + "n0000002.lck");
    HeldLock in_net(net + "n0000003.lck");
    ASSERT_TRUE(window().update_show());
    // Gamma, number 3, is marked through the Net folder, while the lock held on Beta beside the
    // PRJ folder has no effect.
    EXPECT_EQ(rows(), (QStringList{"Alpha*", "Beta*", "Gamma!*", "Epsilon*"}));
}

TEST_F(CatalogUpdaterTest, ClosingMaximisedStoresTheScreenSizeOnly)
{
    // Taken before the dialog exists, to show at the end that closing it leaves the application's
    // own settings as they were.
    const QByteArray app_settings = contents(settings_file_path(app_setting_file));
    ASSERT_TRUE(window().update_show());
    window().showMaximized();
    // The sizes below mean something only if the platform really maximised the window.
    ASSERT_TRUE(window().isMaximized());
    window().close();
    const nlohmann::ordered_json settings = settings_read(update_setting_file);
    const QRect screen = window().screen()->geometry();
    EXPECT_TRUE(settings.at("ismaximized_on").get<bool>());
    EXPECT_EQ(settings.at("width").get<int>(), screen.width());
    EXPECT_EQ(settings.at("height").get<int>(), screen.height());
    EXPECT_EQ(json_text(settings.at("catalog")), catalog);
    EXPECT_EQ(contents(settings_file_path(app_setting_file)), app_settings);
}

TEST_F(CatalogUpdaterTest, ProjectWhoseSideFilesCannotBeWrittenKeepsItsCopyAndIsNamed)
{
    // Alpha's side folder cannot be made: a file holds its name.
    environment.write_file(relative(prj) + "Alpha.prj/Xml/Quillory/QLY_settings", "");
    ASSERT_TRUE(window().update_show());
    // No lock is held here, so Alpha's failure comes from the side folder alone and must not stop
    // the projects after it.
    window().update_action();
    // Alpha keeps its former copy; the others are updated.
    EXPECT_EQ(contents(alpha), "alpha");
    for (const QString &copy : {beta, gamma, epsilon})
        EXPECT_EQ(contents(copy), contents(catalog)) << copy.toStdString();
    // One message, naming the project and the file, and never saying all is done.
    ASSERT_EQ(questions.size(), 1);
    // The texts are joined because the names may stand in the message or in its details.
    const QString told = questions.at(0).message + "\n" + questions.at(0).details;
    EXPECT_TRUE(told.contains("Alpha")) << told.toStdString();
    EXPECT_TRUE(told.contains("QLY_settings")) << told.toStdString();
    EXPECT_FALSE(told.contains("Gamma")) << told.toStdString();
    EXPECT_NE(questions.at(0).message, "Mise à jour de catalogues terminée");
}
