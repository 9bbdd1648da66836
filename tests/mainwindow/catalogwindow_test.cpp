#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowform.h"

#include "dialoganswers.h"
#include "host/hostbuilder.h"
#include "support/bytesread.h"
#include "support/languageguard.h"
#include "support/recordedmessages.h"
#include "support/testenvironment.h"

#include "catalogs/mainbar.h"
#include "document/ui/catalogdatas.h"
#include "foundation/apptext.h"
#include "foundation/catalogxml.h"
#include "foundation/formats.h"
#include "foundation/itemroles.h"
#include "foundation/jsontools.h"
#include "foundation/languages.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "foundation/ui/browser.h"
#include "platform/shell.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

QString read_text(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A catalog of that many materials in folders of 50, each with a description and a component.
QByteArray catalog_of(int materials)
{
    QByteArray bytes = "<?xml version='1.0' encoding='UTF-8'?>\n"
                       "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n";
    for (int material = 0; material < materials; ++material) {
        const QByteArray number = QByteArray::number(material);
        if (material % 50 == 0)
            bytes += (material ? "  </Node>\n" : "") + QByteArray("  <Node name=\"Lot ") +
                     QByteArray::number(material / 50) + "\">\n";
        bytes += "    <Group name=\"Ouvrage " + number +
                 "\"><GroupDef><Attribute id=\"83\" value=\"Ouvrage " + number +
                 "\"/><Attribute id=\"207\" value=\"Maçonnerie de blocs creux, lot " + number +
                 "\"/><Attribute id=\"202\" value=\"m²\"/></GroupDef>\n      <Position "
                 "name=\"Bloc\"><PositionDef><Attribute id=\"83\" value=\"Bloc\"/><Attribute "
                 "id=\"202\" value=\"u\"/></PositionDef></Position></Group>\n";
    }
    return bytes + (materials ? "  </Node>\n" : "") + "</TarveloCatalog>\n";
}

// The bytes the process reads while `step` runs.
template <typename Step> qint64 bytes_read_by(const Step &step)
{
    const qint64 before = process_bytes_read();
    step();
    return process_bytes_read() - before;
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
        // A cell written past the commands: marked as a command marks it.
        main.catalog->mark_modified();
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
    EXPECT_EQ(main->catalog->files().catalog_path, default_catalog);
    ASSERT_TRUE(main->ui->hierarchy->cat_model());
    EXPECT_GT(main->ui->hierarchy->model()->rowCount(), 0);
    EXPECT_FALSE(main->catalog->modified());
    const QString date = date_time_shown(QFileInfo(default_catalog).lastModified(), "FR");
    EXPECT_EQ(main->windowTitle(), "Tarvelo - Quillory Editor -- " + default_catalog +
                                       " -- Dernier enregistrement : " + date);
    // Nothing selected: catalog commands and the folder button on.
    EXPECT_TRUE(main->ui->save_bt->isEnabled());
    EXPECT_TRUE(main->ui->folder_add_bt->isEnabled());
    EXPECT_FALSE(main->ui->material_add_bt->isEnabled());
    EXPECT_TRUE(main->ui->search_line->isEnabled());
    EXPECT_TRUE(read_text(lock_file(default_catalog)).contains(Shell::user_name()));
}

// The title tells the last save in the interface language's own date form, never month first
// with AM or PM; it follows a change of language.
TEST_F(CatalogWindowTest, TheTitleShowsTheLastSaveInTheInterfaceLanguage)
{
    const QString path = environment.write_file("Cat/Heure.xml", catalog_of(1));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9)),
                                     QFileDevice::FileModificationTime));
    }
    app_text.set_language("EN");
    const auto main = window(path);
    ASSERT_EQ(main->catalog->files().catalog_path, path);
    const struct
    {
        const char *language;
        const char *shown;
    } cases[] = {{"EN", "07/03/2025 14:05:09"},
                 {"DE", "07.03.2025 14:05:09"},
                 {"HR", "07. 03. 2025. 14:05:09"},
                 {"FR", "07/03/2025 14:05:09"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        if (app_text.language() != c.language)
            ASSERT_TRUE(main->language_save_and_changed(c.language));
        const QString title = main->windowTitle();
        EXPECT_TRUE(title.endsWith(QString(" ") + c.shown)) << title.toStdString();
        EXPECT_FALSE(title.contains("PM")) << title.toStdString();
    }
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
    ASSERT_TRUE(main->catalog->modified());

    QTest::keyClick(main.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(main->catalog->modified());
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
    EXPECT_TRUE(main->catalog->modified());
    EXPECT_EQ(json_text(settings_read(app_setting_file)["actionbar_size"]), "4");
    QTest::mouseClick(main->ui->save_bt, Qt::LeftButton);
    EXPECT_FALSE(main->catalog->modified());
}

TEST_F(CatalogWindowTest, ClosingAsksToSaveAndReleasesTheLock)
{
    const auto main = window();
    edit(*main);
    {
        DialogAnswers cancel(QMessageBox::Cancel);
        EXPECT_FALSE(main->close());
        EXPECT_EQ(cancel.messages, QStringList{"Voulez-vous sauvegarder votre travail ?"});
    }
    EXPECT_TRUE(read_text(lock_file(default_catalog)).contains(Shell::user_name()));
    EXPECT_TRUE(main->catalog->modified());
    {
        DialogAnswers no(QMessageBox::No);
        EXPECT_TRUE(main->close());
        EXPECT_EQ(no.messages, QStringList{"Voulez-vous sauvegarder votre travail ?"});
    }
    EXPECT_FALSE(read_text(lock_file(default_catalog)).contains(Shell::user_name()));
    EXPECT_FALSE(read_text(default_catalog).contains("Description changée"));
    EXPECT_EQ(json_text(settings_read(app_setting_file)["path_catalog"]), default_catalog);
}

// The rows opened and selected are no change of the catalog: closing asks nothing, and the
// display file beside the catalog keeps them for the next start, without a save of the catalog
// nor a backup copy.
TEST_F(CatalogWindowTest, RowsOpenedAndSelectedComeBackAfterAClose)
{
    const QString display = QFileInfo(default_catalog).absolutePath() + "/QLY_settings/" +
                            QFileInfo(default_catalog).completeBaseName() + "_display.ini";
    const QByteArray catalog_bytes = read_text(default_catalog).toUtf8();
    const QString backups = QFileInfo(default_catalog).absolutePath() + "/Backup";
    const QStringList copies = QDir(backups).entryList(QDir::Files);
    // The names of the open rows and of the selection as the tree shows them.
    const auto state = [](Mainwindow &main) {
        Hierarchy *view = main.ui->hierarchy;
        QStringList open;
        const std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
            for (int row = 0; row < view->model()->rowCount(parent); ++row) {
                const QModelIndex index = view->model()->index(row, 0, parent);
                if (view->isExpanded(index))
                    open.append(index.data().toString());
                walk(index);
            }
        };
        walk(QModelIndex());
        QStringList chosen;
        for (const QModelIndex &index : view->selectionModel()->selectedRows())
            chosen.append(index.data().toString());
        return open.join('|') + " / " + chosen.join('|');
    };

    QString before;
    {
        const auto main = window();
        Hierarchy *view = main->ui->hierarchy;
        view->collapseAll();
        const QStandardItem *folder = main->catalog->catalog_model()->root()->child(0);
        ASSERT_TRUE(folder);
        const CatalogItem *element = nullptr;
        for (int row = 0; row < folder->rowCount() && !element; ++row) {
            const CatalogItem *child = CatalogItem::from(folder->child(row));
            if (child && CatalogItem::is_element(child))
                element = child;
        }
        ASSERT_TRUE(element);
        view->expand(view->get_qm_filter_by_qs(folder));
        ASSERT_TRUE(view->tree_select_list({element->guid()}));
        before = state(*main);
        EXPECT_FALSE(main->catalog->modified());
        EXPECT_TRUE(main->close());
        EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('\n').toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(display));
    EXPECT_EQ(read_text(default_catalog).toUtf8(), catalog_bytes);
    EXPECT_EQ(QDir(backups).entryList(QDir::Files), copies);

    const auto main = window();
    EXPECT_EQ(state(*main).toStdString(), before.toStdString());
    EXPECT_FALSE(main->catalog->modified());
}

TEST_F(CatalogWindowTest, FirstCatalogFromTheCommandLineThenTheLastOne)
{
    const QString other = environment.root() + "/Catalogues/Maison.xml";
    QDir().mkpath(QFileInfo(other).absolutePath());
    ASSERT_TRUE(QFile::copy(default_catalog, other));
    {
        const auto main = window(other);
        EXPECT_EQ(main->catalog->files().catalog_path, other);
        main->close();
    }
    {
        const auto main = window();
        EXPECT_EQ(main->catalog->files().catalog_path, other);
        main->close();
    }
    // A command-line file that is no catalog falls back to the last one.
    const QString text = environment.write_file("notes.xml", "<notes/>");
    const auto main = window(text);
    EXPECT_EQ(main->catalog->files().catalog_path, other);
}

TEST_F(CatalogWindowTest, EditsOfASecondCatalogSetTheModifiedFlag)
{
    const QString other = environment.root() + "/Catalogues/Maison.xml";
    QDir().mkpath(QFileInfo(other).absolutePath());
    ASSERT_TRUE(QFile::copy(default_catalog, other));
    const auto main = window();
    main->catalog->catalog_load_start(other);
    ASSERT_EQ(main->catalog->files().catalog_path, other);
    EXPECT_FALSE(main->catalog->modified());
    EXPECT_TRUE(main->windowTitle().contains(other));
    edit(*main);
    EXPECT_TRUE(main->catalog->modified());
}

// Cancel at the save question changes nothing: the catalog stays open and modified, the texts
// and the language, stored included, stay as they were.
TEST_F(CatalogWindowTest, LanguageSwitchCancelledKeepsTheModifiedCatalog)
{
    const auto main = window();
    edit(*main);
    DialogAnswers cancel(QMessageBox::Cancel);
    EXPECT_FALSE(main->language_save_and_changed("DE"));
    EXPECT_EQ(cancel.messages, QStringList{"Voulez-vous sauvegarder votre travail ?"});
    EXPECT_TRUE(main->catalog->modified());
    EXPECT_EQ(main->catalog->files().catalog_path, default_catalog);
    EXPECT_EQ(main->ui->hierarchy->cat_model()->index(0, 1).data().toString(),
              "Description changée");
    EXPECT_EQ(app_text.language(), "FR");
    EXPECT_EQ(json_text(settings_read(app_setting_file)["language"]), "FR");
}

namespace {

// A material with room values (232 and 235 as codes, 233 by its index) and a formula, with a
// component that has a formula of its own.
QByteArray room_catalog(const QString &region, const QString &code_232, const QString &code_235)
{
    return "<?xml version='1.0' encoding='UTF-8'?>\n<TarveloCatalog Region=\"" + region.toUtf8() +
           "\" version=\"1.0\">\n  <Node name=\"Murs\">\n    <Group name=\"Mur\">\n"
           "      <GroupDef>\n        <Attribute id=\"83\" value=\"Mur\"/>\n"
           "        <Attribute id=\"207\" value=\"Voile\"/>\n"
           "        <Attribute id=\"231\" value=\"a\"/>\n"
           "        <Attribute id=\"232\" value=\"" +
           code_232.toUtf8() +
           "\"/>\n        <Attribute id=\"233\" value=\"1\"/>\n"
           "        <Attribute id=\"235\" value=\"" +
           code_235.toUtf8() +
           "\"/>\n        <Attribute id=\"264\" value=\"1.000\"/>\n"
           "        <Attribute id=\"266\" value=\"1.000\"/>\n"
           "        <Attribute id=\"267\" value=\"@220@*@222@\"/>\n      </GroupDef>\n"
           "      <Position name=\"Brique\">\n        <PositionDef>\n"
           "          <Attribute id=\"83\" value=\"Brique\"/>\n"
           "          <Attribute id=\"267\" value=\"(@220@+1)*2\"/>\n"
           "        </PositionDef>\n      </Position>\n    </Group>\n  </Node>\n"
           "</TarveloCatalog>\n";
}

// The values of the room and formula rows of the material and of its component, as the tree
// holds them, one "number value" line each.
std::string room_and_formula_values(Mainwindow &main)
{
    CatalogModel *model = main.ui->hierarchy->cat_model();
    QStringList values;
    for (const char *name : {"Mur", "Brique"}) {
        const QList<QStandardItem *> found =
            model->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        if (found.isEmpty())
            return std::string("no ") + name;
        const QStandardItem *element = found.first();
        for (const char *number : {"231", "232", "233", "235", "267"}) {
            for (int row = 0; row < element->rowCount(); ++row) {
                const QStandardItem *cell = element->child(row, col_cat_number);
                if (cell && cell->text() == number)
                    values.append(QString(number) + " " +
                                  element->child(row, col_cat_value)->text());
            }
        }
    }
    return values.join('\n').toStdString();
}

std::string region_of(const QString &catalog_text)
{
    const QRegularExpressionMatch match =
        QRegularExpression("<TarveloCatalog[^>]* Region=\"([^\"]*)\"").match(catalog_text);
    return match.captured(1).toStdString();
}

} // namespace

// A catalog with formulas and room values, modified, saved through a switch of the language and
// back: each save is made in the language the catalog was read in, so that it reopens with the
// same formulas and room values in both languages. Italian "ST" is Spanish "SF", and Spanish
// "ST" another code: a catalog saved as Spanish with the Italian code would change its meaning.
TEST_F(CatalogWindowTest, LanguageSwitchesKeepFormulasAndRoomValues)
{
    const struct
    {
        const char *first;
        const char *second;
        QStringList first_values;
        QStringList second_values;
        QString first_marker; // of the save made in the first language
    } cases[] = {
        {"FR",
         "DE",
         {"231 a", "232 L", "233 SA", "235 SIT", "267 @220@*@222@", "267 (@220@+1)*2"},
         {"231 a", "232 L", "233 ZU", "235 TF", "267 @220@*@222@", "267 (@220@+1)*2"},
         "Dernier enregistrement : \\d\\d-\\d\\d-\\d{4} - \\d\\d:\\d\\d:\\d\\d -"},
        {"IT",
         "ES",
         {"231 a", "232 L", "233 ZU", "235 ST", "267 @220@*@222@", "267 (@220@+1)*2"},
         {"231 a", "232 L", "233 SA", "235 SF", "267 @220@*@222@", "267 (@220@+1)*2"},
         QString()},
        // German "NF" has no French code of its own: French "SU" is German "NUF" too. The code
        // stays as written, so that it still reads as "NF" in German.
        {"DE",
         "FR",
         {"231 a", "232 L", "233 ZU", "235 NF", "267 @220@*@222@", "267 (@220@+1)*2"},
         {"231 a", "232 L", "233 SA", "235 NF", "267 @220@*@222@", "267 (@220@+1)*2"},
         QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        app_text.set_language(c.first);
        const QString path = environment.root() + "/Cat/Maison " + c.first + ".xml";
        QDir().mkpath(QFileInfo(path).absolutePath());
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(room_catalog(c.first, "L", c.first_values.at(3).mid(4)));
        }
        const auto main = window(path);
        ASSERT_EQ(main->catalog->files().catalog_path, path);
        EXPECT_EQ(room_and_formula_values(*main), c.first_values.join('\n').toStdString());

        edit(*main);
        ASSERT_TRUE(main->language_save_and_changed(c.second));
        QString saved = read_text(path);
        EXPECT_TRUE(saved.contains("Description changée"));
        EXPECT_EQ(region_of(saved), c.first);
        EXPECT_TRUE(saved.contains("<Attribute id=\"235\" value=\"" + c.first_values.at(3).mid(4) +
                                   "\"/>"));
        if (!c.first_marker.isEmpty()) {
            EXPECT_TRUE(QRegularExpression(c.first_marker).match(saved).hasMatch())
                << saved.left(400).toStdString();
        }
        EXPECT_EQ(app_text.language().toStdString(), c.second);
        EXPECT_EQ(room_and_formula_values(*main), c.second_values.join('\n').toStdString())
            << "reopened";

        CatalogModel *model = main->ui->hierarchy->cat_model();
        model->setData(model->index(0, 1), "Description changée encore");
        main->catalog->mark_modified();
        ASSERT_TRUE(main->catalog->modified());
        ASSERT_TRUE(main->language_save_and_changed(c.first));
        saved = read_text(path);
        EXPECT_TRUE(saved.contains("Description changée encore"));
        EXPECT_EQ(region_of(saved), c.second);
        EXPECT_TRUE(saved.contains("<Attribute id=\"235\" value=\"" + c.second_values.at(3).mid(4) +
                                   "\"/>"));
        EXPECT_EQ(room_and_formula_values(*main), c.first_values.join('\n').toStdString())
            << "reopened";
    }
}

namespace {

// The text of an attribute row of the first element of that name.
std::string attribute_text(Mainwindow &main, const char *element_name, const char *number)
{
    const QList<QStandardItem *> found = main.ui->hierarchy->cat_model()->findItems(
        element_name, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
        return std::string("no ") + element_name;
    const QStandardItem *element = found.first();
    for (int row = 0; row < element->rowCount(); ++row) {
        const QStandardItem *cell = element->child(row, col_cat_number);
        if (cell && cell->text() == number)
            return element->child(row, col_cat_value)->text().toStdString();
    }
    return std::string("no ") + number;
}

} // namespace

// The host reads the dates of a catalog (303 is of the date kind) in the order of its Region:
// day first for FR, month first otherwise. Saved in each language and reopened in the next,
// the catalog takes the Region of the language of the save and each date keeps its day. The
// texts of other kinds (304 is a text named as a date, 207 a description) stay as they are, as
// does a date written in neither order, of which the user is told when the order changes.
TEST_F(CatalogWindowTest, DatesKeepTheirDayThroughSavesInEveryLanguage)
{
    const QDate wall_day(2026, 6, 2);
    const QDate slab_day(2026, 6, 13);
    const QString path = environment.write_file(
        "Cat/Dates.xml",
        "<?xml version='1.0' encoding='UTF-8'?>\n<TarveloCatalog Region=\"GB\" version=\"1.0\">\n"
        "  <Node name=\"Murs\">\n"
        "    <Group name=\"Mur\"><GroupDef><Attribute id=\"83\" value=\"Mur\"/>"
        "<Attribute id=\"207\" value=\"06/02/2026\"/><Attribute id=\"303\" value=\"06/02/2026\"/>"
        "<Attribute id=\"304\" value=\"06/02/2026\"/></GroupDef></Group>\n"
        "    <Group name=\"Dalle\"><GroupDef><Attribute id=\"83\" value=\"Dalle\"/>"
        "<Attribute id=\"303\" value=\"06/13/2026\"/></GroupDef></Group>\n"
        "    <Group name=\"Porte\"><GroupDef><Attribute id=\"83\" value=\"Porte\"/>"
        "<Attribute id=\"303\" value=\"2/6/2026\"/></GroupDef></Group>\n"
        "  </Node>\n</TarveloCatalog>\n");
    app_text.set_language("FR");
    const auto main = window(path);
    ASSERT_EQ(main->catalog->files().catalog_path, path);
    ASSERT_EQ(attribute_text(*main, "Mur", "303"), "06/02/2026");

    const QStringList languages = {"FR", "EN", "DE", "IT", "ES", "HR", "RO",
                                   "RU", "CS", "SL", "SK", "FR", "EN"};
    QString read_region = "EN";
    RecordedMessages told;
    for (int step = 0; step + 1 < languages.size(); ++step) {
        const QString saving = languages.at(step);
        SCOPED_TRACE((saving + " then " + languages.at(step + 1)).toStdString());
        CatalogModel *model = main->ui->hierarchy->cat_model();
        model->setData(model->index(0, 1), QString("Étape %1").arg(step));
        main->catalog->mark_modified();
        told.clear();
        ASSERT_TRUE(main->language_save_and_changed(languages.at(step + 1)));

        const QString saved = read_text(path);
        EXPECT_EQ(region_of(saved), (saving == "EN" ? QString("GB") : saving).toStdString());
        const bool reordered = date_format_of(read_region) != date_format_of(saving);
        ASSERT_EQ(told.size(), reordered ? 1 : 0);
        if (reordered) {
            // One line for the date that could not be read, in the language of the save.
            const QStringList details = told.at(0).details.toStringList();
            ASSERT_EQ(details.size(), 1);
            EXPECT_TRUE(details.first().contains("2/6/2026") &&
                        details.first().contains("(Porte, ") && details.first().endsWith(" 303)"))
                << details.first().toStdString();
            // The sentence names it too.
            EXPECT_TRUE(told.at(0).message.contains(details.first()))
                << told.at(0).message.toStdString();
        }
        read_region = saving;

        ASSERT_EQ(main->ui->hierarchy->cat_model()->region(), saving);
        const QString format = date_format_of(saving);
        EXPECT_EQ(attribute_text(*main, "Mur", "303"), wall_day.toString(format).toStdString());
        EXPECT_EQ(attribute_text(*main, "Dalle", "303"), slab_day.toString(format).toStdString());
        EXPECT_EQ(attribute_text(*main, "Porte", "303"), "2/6/2026");
        EXPECT_EQ(attribute_text(*main, "Mur", "304"), "06/02/2026");
        EXPECT_EQ(attribute_text(*main, "Mur", "207"), "06/02/2026");
    }
}

// The last-save marker of a catalog and of its display file follows the file format in every
// interface language: 19 hyphens, a blank, the words in that language, a blank, a colon, a
// blank, the date, a blank and 19 hyphens, with no typography of the interface's.
TEST_F(CatalogWindowTest, TheLastSaveMarkerFollowsTheFileFormatInEveryLanguage)
{
    const QString path = environment.write_file(
        "Cat/Marker.xml", "<?xml version='1.0' encoding='UTF-8'?>\n<TarveloCatalog Region=\"FR\" "
                          "version=\"1.0\">\n  <Node name=\"Murs\"/>\n</TarveloCatalog>\n");
    const QString display = environment.root() + "/Cat/QLY_settings/Marker_display.ini";
    static const QRegularExpression marker(
        QStringLiteral("<Node name=\"-{19} ([^\"]*?) : (\\d[^\"]*\\d(?: [AP]M)?) -{19}\"/>"));
    for (const QString &code : language_codes()) {
        SCOPED_TRACE(code.toStdString());
        app_text.set_language(code);
        const auto main = window(path);
        ASSERT_TRUE(main->catalog->files().catalog_save_action());
        // The words as the interface names the backups' dates.
        const QString words = QCoreApplication::translate("BackupRestore", "Dernier enregistrement")
                                  .replace(QChar::Nbsp, QLatin1Char(' '));
        for (const QString &file : {path, display}) {
            const QString text = read_text(file);
            const QRegularExpressionMatch found = marker.match(text);
            ASSERT_TRUE(found.hasMatch()) << file.toStdString() << ":\n"
                                          << text.left(400).toStdString();
            EXPECT_EQ(found.captured(1), words);
            EXPECT_FALSE(text.contains(QChar::Nbsp)) << text.left(400).toStdString();
        }
    }
}

// Every way of opening a catalog reads its file once: the checks before an open come from the
// pass that reads it. What the process reads during an open is about the catalog's size (a
// start reads besides what a start with a small catalog reads).
TEST_F(CatalogWindowTest, EachOpenReadsTheCatalogOnce)
{
    const QString big = environment.write_file("Catalogues/Grand.xml", catalog_of(10000));
    const QString small = environment.write_file("Catalogues/Petit.xml", catalog_of(1));
    const qint64 size = QFileInfo(big).size();
    ASSERT_GT(process_bytes_read(), 0);
    const auto once = [size](const char *way, qint64 bytes) {
        EXPECT_GT(bytes, size * 9 / 10) << way << ": " << bytes << " bytes read for " << size;
        EXPECT_LT(bytes, size * 3 / 2) << way << ": " << bytes << " bytes read for " << size;
    };

    window(small); // what a first start alone reads
    const qint64 start = bytes_read_by([&] { window(small); });
    once("command line", bytes_read_by([&] {
                             EXPECT_EQ(window(big)->catalog->files().catalog_path, big);
                         }) - start);
    once("last catalog",
         bytes_read_by([&] { EXPECT_EQ(window()->catalog->files().catalog_path, big); }) - start);

    const auto main = window(small);
    const auto opened = [&main, &big](const char *way, const CatalogModel *before) {
        EXPECT_EQ(main->catalog->files().catalog_path, big) << way;
        EXPECT_TRUE(main->catalog->catalog_shown()) << way;
        EXPECT_NE(main->ui->hierarchy->cat_model(), before) << way << ": a new tree";
    };
    const CatalogModel *shown = main->ui->hierarchy->cat_model();
    once("recent list", bytes_read_by([&] { main->main_bar->catalog_open_file(big); }));
    opened("recent list", shown);

    shown = main->ui->hierarchy->cat_model();
    Browser::set_responder([&big](QFileDialog &dialog) {
        dialog.selectFile(big);
        return true;
    });
    QApplication::setActiveWindow(main.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    once("Ctrl+O", bytes_read_by([&] {
             QTest::keyClick(main.get(), Qt::Key_O, Qt::ControlModifier);
             EXPECT_TRUE(
                 QTest::qWaitFor([&] { return main->ui->hierarchy->cat_model() != shown; }, 10000));
         }));
    Browser::set_responder(nullptr);
    opened("Ctrl+O", shown);

    shown = main->ui->hierarchy->cat_model();
    once("drop", bytes_read_by([&] { EXPECT_TRUE(main->verification_drop(big, true)); }));
    opened("drop", shown);

    ASSERT_TRUE(main->catalog->files().catalog_save_action());
    const QString backup = environment.root() + "/Catalogues/Backup/Grand.xml";
    ASSERT_TRUE(QFileInfo(backup).isFile());
    shown = main->ui->hierarchy->cat_model();
    once("restore", bytes_read_by([&] {
             EXPECT_EQ(main->catalog->files().backup_restore_action(backup, "00"), "");
         }));
    opened("restore", shown);

    shown = main->ui->hierarchy->cat_model();
    once("language change",
         bytes_read_by([&] { EXPECT_TRUE(main->language_save_and_changed("DE")); }));
    opened("language change", shown);
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('|').toStdString();
}

// Another program writes the catalog between two saves, into the file or as a new file renamed
// over it (as most editors save): Ctrl+S asks before writing over it. "Annuler" writes nothing
// and keeps the edits marked, "Écraser" writes them, "Enregistrer sous" goes to the save under
// another name and leaves the file as the other program wrote it. The window's own saves ask
// nothing.
TEST_F(CatalogWindowTest, CtrlSAsksBeforeWritingOverAFileChangedOnDisk)
{
    const QString path = environment.write_file("Cat/Partagé.xml", catalog_of(2));
    const auto main = window(path);
    ASSERT_EQ(main->catalog->files().catalog_path, path);
    QApplication::setActiveWindow(main.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    CatalogModel *model = main->ui->hierarchy->cat_model();
    const auto edit_and_save = [&](const QString &text) {
        model->setData(model->index(0, 1), text);
        main->catalog->mark_modified();
        QTest::keyClick(main.get(), Qt::Key_S, Qt::ControlModifier);
    };
    const QByteArray other = catalog_of(3).replace("Ouvrage 2", "Ouvrage de l'autre programme");
    const struct
    {
        const char *name;
        std::function<bool()> write;
    } writers[] = {
        {"written into the file",
         [&] {
             QFile file(path);
             return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                    file.write(other) == other.size();
         }},
        {"renamed over the file",
         [&] {
             QFile file(path + ".tmp");
             return file.open(QIODevice::WriteOnly) && file.write(other) == other.size() &&
                    file.flush() &&
                    std::rename(QFile::encodeName(path + ".tmp").constData(),
                                QFile::encodeName(path).constData()) == 0;
         }},
    };
    const QString question = "Le catalogue " + QDir::toNativeSeparators(path) +
                             " a été modifié sur le disque depuis son ouverture. Voulez-vous "
                             "l'écraser ?";
    for (const auto &writer : writers) {
        SCOPED_TRACE(writer.name);
        answers.messages.clear();
        edit_and_save(QString("Première de ") + writer.name);
        EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join('|').toStdString();
        EXPECT_FALSE(main->catalog->modified());
        ASSERT_TRUE(read_text(path).contains(QString("Première de ") + writer.name));

        ASSERT_TRUE(writer.write());
        answers.next = {QMessageBox::Cancel};
        edit_and_save(QString("Seconde de ") + writer.name);
        EXPECT_EQ(answers.messages, QStringList{question});
        EXPECT_EQ(read_text(path).toUtf8(), other) << "nothing written";
        EXPECT_TRUE(main->catalog->modified());

        answers.messages.clear();
        answers.next = {QMessageBox::Ok};
        QTest::keyClick(main.get(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(answers.messages, QStringList{question});
        EXPECT_TRUE(read_text(path).contains(QString("Seconde de ") + writer.name));
        EXPECT_FALSE(main->catalog->modified());
    }

    // "Enregistrer sous": the copy is written where the user picks, the file stays the other
    // program's and the edits stay marked.
    const QString copy = environment.root() + "/Cat/Copie.xml";
    int pickers = 0;
    Browser::set_responder([&](QFileDialog &dialog) {
        ++pickers;
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        dialog.selectFile(copy);
        return true;
    });
    ASSERT_TRUE(writers[1].write());
    answers.messages.clear();
    // Then "Non" to opening the copy.
    answers.next = {QMessageBox::No, QMessageBox::No};
    edit_and_save("Pour la copie");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(copy); }, 5000));
    Browser::set_responder(nullptr);
    EXPECT_EQ(pickers, 1);
    ASSERT_FALSE(answers.messages.isEmpty());
    EXPECT_EQ(answers.messages.first(), question);
    EXPECT_TRUE(read_text(copy).contains("Pour la copie"));
    EXPECT_EQ(read_text(path).toUtf8(), other);
    EXPECT_TRUE(main->catalog->modified());
    EXPECT_EQ(main->catalog->files().catalog_path, path);
}
