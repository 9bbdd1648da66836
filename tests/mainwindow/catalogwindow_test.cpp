#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"

#include "dialoganswers.h"
#include "host/hostbuilder.h"
#include "support/languageguard.h"
#include "support/testenvironment.h"

#include "document/ui/catalogdatas.h"
#include "foundation/catalogxml.h"
#include "foundation/jsontools.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "platform/shell.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString read_text(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The main window on the sample host, which opens the host's default catalog.
class CatalogWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sample = environment.install_sample();
        environment.load_main_datas();
        default_catalog =
            sample + "/C/ProgramData/Veldramont/Tarvelo/2025/Etc/Xml/Quillory/Tarvelo.xml";
    }

    std::unique_ptr<Mainwindow> window(const QString &catalog_path = QString())
    {
        auto built = std::make_unique<Mainwindow>(false, true, catalog_path);
        EXPECT_FALSE(built->start_failed());
        return built;
    }

    QString lock_file(const QString &catalog_path) const
    {
        const QFileInfo catalog(catalog_path);
        return catalog.absolutePath() + "/QLY_settings/" + catalog.completeBaseName() + ".lck";
    }

    // Renames the first top-level folder, as an edit would.
    static void edit(Mainwindow &main)
    {
        CatalogModel *model = main.ui->hierarchy->cat_model();
        model->setData(model->index(0, 1), "Description changée");
    }

    TestEnvironment environment;
    LanguageGuard language{"FR"};
    DialogAnswers answers;
    QString sample;
    QString default_catalog;
};

} // namespace

TEST_F(CatalogWindowTest, OpensTheDefaultCatalogInTheTree)
{
    const auto main = window();
    EXPECT_EQ(main->catalog->catalog_path, default_catalog);
    ASSERT_TRUE(main->ui->hierarchy->cat_model());
    EXPECT_GT(main->ui->hierarchy->model()->rowCount(), 0);
    EXPECT_FALSE(main->catalog->change_made);
    const QString date = catalog_xml_date(QFileInfo(default_catalog).lastModified());
    EXPECT_EQ(main->windowTitle(), "Tarvelo - Quillory Editor -- " + default_catalog +
                                       " -- Dernier enregistrement : " + date);
    // Nothing selected: catalog commands and the folder button on.
    EXPECT_TRUE(main->ui->save_bt->isEnabled());
    EXPECT_TRUE(main->ui->folder_add_bt->isEnabled());
    EXPECT_FALSE(main->ui->material_add_bt->isEnabled());
    EXPECT_TRUE(main->ui->search_line->isEnabled());
    EXPECT_TRUE(read_text(lock_file(default_catalog)).contains(Shell::user_name()));
}

TEST_F(CatalogWindowTest, SelectingAMaterialEnablesItsCommands)
{
    const auto main = window();
    CatalogModel *model = main->ui->hierarchy->cat_model();
    const QList<QStandardItem *> materials =
        model->findItems("Mur béton banché 20 cm", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(materials.size(), 1);
    const CatalogItem *material = CatalogItem::from(materials.first());
    ASSERT_TRUE(main->ui->hierarchy->tree_select_list({material->guid()}));
    EXPECT_TRUE(main->ui->material_add_bt->isEnabled());
    EXPECT_TRUE(main->ui->component_add_bt->isEnabled());
    EXPECT_TRUE(main->ui->attribute_add_bt->isEnabled());
    EXPECT_FALSE(main->ui->folder_add_bt->isEnabled());
    EXPECT_EQ(main->ui->del_bt->objectName(), "delete_Material");
    EXPECT_FALSE(main->ui->paste_bt->isEnabled()) << "nothing copied";
}

TEST_F(CatalogWindowTest, CtrlSSavesTheCatalog)
{
    const auto main = window();
    QApplication::setActiveWindow(main.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    edit(*main);
    ASSERT_TRUE(main->catalog->change_made);

    QTest::keyClick(main.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(main->catalog->change_made);
    EXPECT_TRUE(read_text(default_catalog).contains("Description changée"));
    EXPECT_TRUE(
        QFileInfo::exists(QFileInfo(default_catalog).absolutePath() + "/Backup/Tarvelo.xml"));
}

TEST_F(CatalogWindowTest, TheSaveButtonWithCtrlKeepsTheSettingsOnly)
{
    const auto main = window();
    edit(*main);
    main->actionbar_change_icon_size("4");
    QTest::mouseClick(main->ui->save_bt, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(main->catalog->change_made);
    EXPECT_EQ(json_text(settings_read(app_setting_file)["actionbar_size"]), "4");
    QTest::mouseClick(main->ui->save_bt, Qt::LeftButton);
    EXPECT_FALSE(main->catalog->change_made);
}

TEST_F(CatalogWindowTest, ClosingAsksToSaveAndReleasesTheLock)
{
    const auto main = window();
    edit(*main);
    {
        DialogAnswers cancel(QMessageBox::Cancel);
        EXPECT_FALSE(main->close());
        EXPECT_EQ(cancel.messages, QStringList{"Voulez-vous sauvegarder votre travail?"});
    }
    EXPECT_TRUE(read_text(lock_file(default_catalog)).contains(Shell::user_name()));
    EXPECT_TRUE(main->catalog->change_made);
    {
        DialogAnswers no(QMessageBox::No);
        EXPECT_TRUE(main->close());
        EXPECT_EQ(no.messages, QStringList{"Voulez-vous sauvegarder votre travail?"});
    }
    EXPECT_FALSE(read_text(lock_file(default_catalog)).contains(Shell::user_name()));
    EXPECT_FALSE(read_text(default_catalog).contains("Description changée"));
    EXPECT_EQ(json_text(settings_read(app_setting_file)["path_catalog"]), default_catalog);
}

TEST_F(CatalogWindowTest, FirstCatalogFromTheCommandLineThenTheLastOne)
{
    const QString other = environment.root() + "/Catalogues/Maison.xml";
    QDir().mkpath(QFileInfo(other).absolutePath());
    ASSERT_TRUE(QFile::copy(default_catalog, other));
    {
        const auto main = window(other);
        EXPECT_EQ(main->catalog->catalog_path, other);
        main->close();
    }
    {
        const auto main = window();
        EXPECT_EQ(main->catalog->catalog_path, other);
        main->close();
    }
    // A command-line file that is no catalog falls back to the last one.
    const QString text = environment.write_file("notes.xml", "<notes/>");
    const auto main = window(text);
    EXPECT_EQ(main->catalog->catalog_path, other);
}

TEST_F(CatalogWindowTest, EditsOfASecondCatalogSetTheModifiedFlag)
{
    const QString other = environment.root() + "/Catalogues/Maison.xml";
    QDir().mkpath(QFileInfo(other).absolutePath());
    ASSERT_TRUE(QFile::copy(default_catalog, other));
    const auto main = window();
    main->catalog->catalog_load_start(other);
    ASSERT_EQ(main->catalog->catalog_path, other);
    EXPECT_FALSE(main->catalog->change_made);
    EXPECT_TRUE(main->windowTitle().contains(other));
    edit(*main);
    EXPECT_TRUE(main->catalog->change_made);
}

// Cancel at the save question keeps the catalog and the texts; the stored language is the new one.
TEST_F(CatalogWindowTest, LanguageSwitchCancelledKeepsTheModifiedCatalog)
{
    const auto main = window();
    edit(*main);
    DialogAnswers cancel(QMessageBox::Cancel);
    EXPECT_TRUE(main->language_save_and_changed("DE"));
    EXPECT_EQ(cancel.messages, QStringList{"Voulez-vous sauvegarder votre travail?"});
    EXPECT_TRUE(main->catalog->change_made);
    EXPECT_EQ(main->catalog->catalog_path, default_catalog);
    EXPECT_EQ(main->ui->hierarchy->cat_model()->index(0, 1).data().toString(),
              "Description changée");
    EXPECT_EQ(json_text(settings_read(app_setting_file)["language"]), "DE");
}
