/*
 * Drives the catalog commands of the main bar: new, open, save as, change settings and import. A
 * test queues picker paths with pick() and replies in `answers`, then calls the command, which
 * uses them up before it returns; the queues must therefore be filled first. The results are
 * checked in the document's current path, in the files written, in the stored settings and in the
 * recorded questions.
 */
#include "catalogstest.h"

#include "catalogs/mainbar.h"
#include "catalogs/widgetcatalognew.h"

#include "foundation/jsontools.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "host/tarvelopaths.h"
#include "support/recordedmessages.h"
#include "tree/catalogmodel.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// The bar receives raw pointers to the dialog, the document and datas, which it shares with the
// test; this fixes the order of making and destroying them.
class MainBarTest : public CatalogsTest
{
protected:
    void SetUp() override
    {
        CatalogsTest::SetUp();
        // Made before the bar, which is handed a pointer to it.
        dialog = std::make_unique<WidgetCatalogNew>(document.get(), datas.get());
        bar = std::make_unique<MainBar>(nullptr, MainBarButtons(), document.get(), datas.get(),
                                        dialog.get());
    }
    void TearDown() override
    {
        // The reverse of SetUp: the bar goes before the dialog it points to, and both go before
        // the base fixture cleans up.
        bar.reset();
        dialog.reset();
        CatalogsTest::TearDown();
    }

    // Texts of the top rows in the tree shown, used to tell that a catalog's content reached the
    // view and not merely that its path changed.
    QStringList top_folders() const
    {
        QStringList names;
        for (int row = 0; row < view->cat_model()->rowCount(); ++row)
            names.append(view->cat_model()->item(row)->text());
        return names;
    }

    std::unique_ptr<WidgetCatalogNew> dialog;
    std::unique_ptr<MainBar> bar;
};

} // namespace

TEST_F(MainBarTest, NewOpenSaveAsAndReopen)
{
    const QString folder = environment.make_folder("Cat") + "/";
    // Returns with the dialog still open, so the test fills in the fields and clicks the button
    // itself.
    bar->catalogue_nouveau();
    ASSERT_TRUE(dialog->isVisible());
    ASSERT_EQ(dialog->mode(), CatalogDialogMode::new_catalog);
    dialog->findChild<QLineEdit *>("save_path")->setText(folder);
    dialog->findChild<QLineEdit *>("cat_name")->setText("Bureau");
    dialog->findChild<QPushButton *>("bt_creation")->click();
    // The name is typed without an ending; the creation adds .xml.
    const QString created = folder + "Bureau.xml";
    ASSERT_EQ(document->files().catalog_path, created);
    EXPECT_TRUE(top_folders().contains("Nouveau dossier"));

    // Save as, declining to open the copy: the copy is listed and reopened at next start.
    QSignalSpy listed(bar.get(), &MainBar::open_list_changed);
    pick({folder + "Bureau copie.xml"});
    answers = {QMessageBox::No};
    bar->catalog_save_as();
    const QString copy = folder + "Bureau copie.xml";
    ASSERT_EQ(messages(), QStringList({"Voulez-vous ouvrir ce nouveau catalogue ?"}));
    EXPECT_TRUE(QFileInfo(copy).isFile());
    EXPECT_TRUE(QFileInfo(folder + "QLY_settings/Bureau copie_path.ini").isFile());
    EXPECT_TRUE(QFileInfo(folder + "QLY_settings/Bureau copie_display.ini").isFile());
    EXPECT_EQ(document->files().catalog_path, created) << "the open catalog stays";
    // The stored path already names the copy although the open catalog is unchanged; this is what
    // brings the copy back at the next start.
    EXPECT_EQ(json_text(*settings_get(app_setting_file, "path_catalog")), copy);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_TRUE(listed.at(0).at(0).toStringList().contains(copy));
    EXPECT_TRUE(settings_list(cat_list_file).contains(copy));

    bar->catalog_open_file(copy);
    EXPECT_EQ(document->files().catalog_path, copy);
    EXPECT_TRUE(document->catalog_shown());
    EXPECT_TRUE(top_folders().contains("Nouveau dossier"));
    // The _path.ini side file holds JSON. Opening the copy leaves the fixture's host version,
    // 2025, in it.
    EXPECT_EQ(json_text(json_parse([&] {
                            QFile file(folder + "QLY_settings/Bureau copie_path.ini");
                            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                        }())
                            .at("tarvelo_version")),
              "2025");
}

TEST_F(MainBarTest, SaveAsOkOpensTheCopy)
{
    const QString folder = environment.make_folder("Cat") + "/";
    pick({folder + "Copie.xml"});
    // The sole difference from the test above is the reply: Ok switches the document to the copy.
    answers = {QMessageBox::Ok};
    bar->catalog_save_as();
    EXPECT_EQ(document->files().catalog_path, folder + "Copie.xml");
    EXPECT_TRUE(document->catalog_shown());
}

TEST_F(MainBarTest, SaveAsOntoItselfDoesNothing)
{
    // The fixture has this very catalog open. The command must stop before it asks anything or
    // makes a Backup folder beside the file.
    pick({default_catalog});
    bar->catalog_save_as();
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(default_catalog).absolutePath() + "/Backup"));
}

TEST_F(MainBarTest, SaveAsCutsALongNameTo27Characters)
{
    // Gathers messages that do not arrive as questions, so the total below covers both ways of
    // telling the user.
    RecordedMessages told;
    const QString folder = environment.make_folder("Cat") + "/";
    const QString name = "Catalogue des murs porteurs"; // 27 characters
    // The picked name has 27 + 4 = 31 characters; the cut drops " 123" and keeps the .xml ending.
    pick({folder + name + " 123.xml"});
    answers = {QMessageBox::No};
    bar->catalog_save_as();
    EXPECT_TRUE(QFileInfo(folder + name + ".xml").isFile());
    EXPECT_EQ(told.size() + questions.size(), 2) << "the cut is told, then the open question";
}

TEST_F(MainBarTest, OpenThroughThePicker)
{
    const QString other = write_catalog("Cat/Maison.xml");
    pick({other});
    bar->catalog_open_browse();
    EXPECT_EQ(document->files().catalog_path, other);

    // A project file in capitals is no project file: the catalog check refuses it.
    RecordedMessages told;
    const QString project = environment.write_file("Cat/Projet.VXP", "x");
    pick({project});
    bar->catalog_open_browse();
    EXPECT_EQ(document->files().catalog_path, other);
    EXPECT_EQ(messages().join('|').toStdString(), "Le catalogue ne peut pas être ouvert.");
    // A count of one also shows that opening the valid catalog before asked nothing.
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.at(0).details.toStdString(),
              (project + " : Le fichier n'est pas un XML bien formé : erreur à la ligne 1.")
                  .toStdString());
    EXPECT_TRUE(told.isEmpty());

    // A cancelled picker changes nothing.
    pick({QString()});
    bar->catalog_open_browse();
    EXPECT_EQ(document->files().catalog_path, other);
}

TEST_F(MainBarTest, CommandsShowTheDialogInTheirMode)
{
    // The settings and import commands share one dialog with the new command; the mode is what
    // tells them apart.
    bar->catalogue_modifier_parametres();
    EXPECT_EQ(dialog->mode(), CatalogDialogMode::modify);
    EXPECT_TRUE(dialog->isVisible());
    dialog->close();
    bar->catalogue_importer();
    EXPECT_EQ(dialog->mode(), CatalogDialogMode::convert);
    dialog->close();
}

TEST_F(MainBarTest, AProjectFileOpensTheCatalogAssignedToTheProject)
{
    const QString projects = environment.make_folder("Projets") + "/";
    environment.write_file("Projets/Chantier.prj/project.cfg", "XML_CATALOG_NAME=Lots\n");
    const QString assigned = write_catalog("Projets/Chantier.prj/Xml/Quillory/Lots.xml");
    const QString prj = datas->version_datas.value("2025")->prj_path;
    ASSERT_FALSE(prj.isEmpty());
    // A link file in the version's PRJ folder, whose first line is the folder holding
    // Chantier.prj.
    environment.write_file(prj.mid(environment.root().size() + 1) + "Chantier.prj",
                           projects.toUtf8() + "\nChantier\n0\n");
    // Lies apart from the project folder and contains nothing useful, so its name must lead on:
    // Chantier.vxp, the link Chantier.prj, Projets/Chantier.prj, project.cfg, then Lots.xml.
    const QString project = environment.write_file("Cat/Chantier.vxp", "x");

    pick({project});
    bar->catalog_open_browse();
    EXPECT_EQ(document->files().catalog_path, assigned);
    EXPECT_TRUE(document->catalog_shown());
}
