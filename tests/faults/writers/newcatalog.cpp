// The catalog dialog's confirm button: a new empty catalog, or a database converted into a new
// catalog. Each writes the catalog, its path file and its display file.
#include "../writercase.h"

#include "catalogs/widgetcatalognew.h"
#include "document/ui/catalogdatas.h"
#include "foundation/maindatas.h"
#include "mainwindow/mainwindow.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString folder = QStringLiteral("sample/C/Users/demo/Documents/Catalogues/");
const QString open_catalog = folder + QStringLiteral("Murs.xml");
const QString database = QStringLiteral("Bases/Export.xml");

QString catalog_of(const QString &name)
{
    return folder + name + QStringLiteral(".xml");
}
QString path_file_of(const QString &name)
{
    return folder + QStringLiteral("QLY_settings/") + name + QStringLiteral("_path.ini");
}
QString display_of(const QString &name)
{
    return folder + QStringLiteral("QLY_settings/") + name + QStringLiteral("_display.ini");
}

// A spreadsheet of the estimating program, as the conversion reads it: two folders, one
// material, one position.
QByteArray pendrix_export()
{
    const auto cell = [](const char *text) {
        return QByteArray("<Cell><Data ss:Type=\"String\">") + text + "</Data></Cell>";
    };
    return QByteArray("<?xml version=\"1.0\"?>\n<Workbook "
                      "xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                      "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">"
                      "<Worksheet ss:Name=\"Export\"><Table>"
                      "<Row ss:StyleID=\"PENDRIX_STYLE_Default\"><Cell/>") +
           cell("Kommentar") + cell("Kopf") + "</Row><Row ss:StyleID=\"PENDRIX_STYLE_H1\"><Cell/>" +
           cell("Raumelement") + cell("Projekt") + "</Row><Row ss:StyleID=\"PENDRIX_STYLE_H2\">" +
           cell("01") + cell("Element") + cell("Rohbau") +
           "</Row><Row ss:StyleID=\"PENDRIX_STYLE_H3\">" + cell("E1") + cell("Element") +
           cell("Wand") + "</Row><Row ss:StyleID=\"PENDRIX_STYLE_Default\">" + cell("P1") +
           cell("Position") + cell("Mauerwerk") + "</Row></Table></Worksheet></Workbook>";
}

void arrange_world(WriterWorld &world)
{
    world.environment->install_sample();
    write_bytes(world.path(open_catalog), "<?xml version='1.0' encoding='UTF-8'?>\n"
                                          "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n"
                                          "  <Node name=\"Murs\"/>\n</TarveloCatalog>\n");
    write_bytes(world.path(database), pendrix_export());
    world.environment->load_main_datas();
}

// The dialog shown in a mode by the main window, its name and folder typed, then confirmed.
// Done when the dialog closed on the new catalog, open, and nothing was told on the way but
// the questions the mode asks.
bool confirm_dialog(WriterWorld &world, const QString &name, int questions,
                    const std::function<bool(WidgetCatalogNew *)> &show)
{
    Mainwindow window(false, true, world.path(open_catalog));
    if (window.start_failed())
        return false;
    world.opened();
    WidgetCatalogNew *dialog = window.new_catalog_widget;
    if (!show(dialog))
        return false;
    dialog->findChild<QLineEdit *>(QStringLiteral("save_path"))->setText(world.path(folder));
    dialog->findChild<QLineEdit *>(QStringLiteral("cat_name"))->setText(name);
    const int told = world.told.size();
    dialog->findChild<QPushButton *>(QStringLiteral("bt_creation"))->click();
    return !dialog->isVisible() &&
           window.catalog->files().catalog_path == world.path(catalog_of(name)) &&
           world.told.size() == told + questions;
}

// The last-save marker holds the time of the creation.
QByteArray without_time(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes)
        .remove(QRegularExpression(QStringLiteral("Dernier enregistrement : [^\"]*")))
        .toUtf8();
}

// The next start opens the catalog that was open: what the killed creation left in its folder
// is settled then, the new catalog with its path file, or neither.
void next_start(WriterWorld &world)
{
    load_main_datas();
    WorldMessages messages(world, QMessageBox::Ok);
    Mainwindow window(false, true, world.path(open_catalog));
    window.close();
}

// What a killed creation leaves: a catalog that exists opens with its path file beside it; one
// that does not can be created again, and nothing of the killed run stays.
std::function<void(WriterWorld &)> after_kill(const QString &name, const QString &writer_name)
{
    return [name, writer_name](WriterWorld &world) {
        if (QFileInfo::exists(world.path(catalog_of(name)))) {
            EXPECT_TRUE(QFileInfo::exists(world.path(path_file_of(name))))
                << "a catalog without its path file";
            load_main_datas();
            world.told.clear();
            WorldMessages messages(world, QMessageBox::Ok);
            Mainwindow window(false, true, world.path(catalog_of(name)));
            EXPECT_EQ(window.catalog->files().catalog_path, world.path(catalog_of(name)));
            EXPECT_EQ(world.told, QStringList());
            return;
        }
        const WriterCase *writer = writer_case(writer_name);
        load_main_datas();
        world.told.clear();
        WorldMessages messages(world, QMessageBox::Ok);
        EXPECT_TRUE(writer->act(world)) << world.told.join("\n--\n").toStdString();
        const QString side = world.path(folder + QStringLiteral("QLY_settings"));
        for (const QString &place : {world.path(folder), side}) {
            EXPECT_EQ(QDir(place).entryList({QStringLiteral(".*.tmp")},
                                            QDir::Files | QDir::Hidden | QDir::System),
                      QStringList())
                << place.toStdString();
        }
    };
}

WriterCase new_catalog()
{
    const QString name = QStringLiteral("Bureau");
    WriterCase writer;
    writer.name = QStringLiteral("new catalog");
    writer.arrange = arrange_world;
    writer.opens_first = true;
    writer.act = [name](WriterWorld &world) {
        return confirm_dialog(world, name, 0, [](WidgetCatalogNew *dialog) {
            return dialog->personnalisation(true, false, false);
        });
    };
    writer.targets = QStringList{catalog_of(name), path_file_of(name), display_of(name)};
    writer.together = QStringList{catalog_of(name), path_file_of(name)};
    writer.all_or_nothing = false;
    writer.next_start = next_start;
    writer.comparable = without_time;
    writer.after_kill = after_kill(name, writer.name);
    return writer;
}

const QString warning = QStringLiteral(
    "Attention, une mauvaise configuration de la version d'Tarvelo et du chemin de données \n"
    "peut entrainer la perte d'informations ou la corruption du catalogue.\n"
    "Voulez-vous continuer ?");

WriterCase conversion()
{
    const QString name = QStringLiteral("Projekt");
    WriterCase writer;
    writer.name = QStringLiteral("conversion");
    writer.arrange = arrange_world;
    writer.opens_first = true;
    writer.act = [name](WriterWorld &world) {
        return confirm_dialog(world, name, 1, [&world](WidgetCatalogNew *dialog) {
            return dialog->personnalisation(false, false, true, world.path(database));
        });
    };
    // The path file goes first, the converted catalog after it: a path file may stand alone
    // after a kill, never the catalog (after_kill).
    writer.targets = QStringList{catalog_of(name), path_file_of(name), display_of(name)};
    writer.all_or_nothing = false;
    writer.next_start = next_start;
    writer.questions = QStringList{warning};
    writer.comparable = without_time;
    writer.after_kill = after_kill(name, writer.name);
    return writer;
}

const bool registered = register_writer(new_catalog()) && register_writer(conversion());

} // namespace
