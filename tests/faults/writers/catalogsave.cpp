// The catalog save (Ctrl+S) in the main window: the catalog and its display file, each backed
// up first.
#include "../writercase.h"

#include "document/ui/catalogdatas.h"
#include "foundation/maindatas.h"
#include "mainwindow/mainwindow.h"
#include "support/testenvironment.h"

#include <QRegularExpression>

namespace {

const QString folder = QStringLiteral("sample/C/Users/demo/Documents/Catalogues/");
const QString catalog = folder + QStringLiteral("Murs.xml");

WriterCase catalog_save()
{
    WriterCase writer;
    writer.name = QStringLiteral("catalog save");
    writer.arrange = [](WriterWorld &world) {
        world.environment->install_sample();
        write_bytes(world.path(catalog), "<?xml version='1.0' encoding='UTF-8'?>\n"
                                         "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n"
                                         "  <Node name=\"Murs\"/>\n</TarveloCatalog>\n");
        // A first save gives the catalog its display file.
        world.environment->load_main_datas();
        Mainwindow window(false, true, world.path(catalog));
        window.catalog->files().catalog_save_action();
    };
    writer.act = [](WriterWorld &world) {
        Mainwindow window(false, true, world.path(catalog));
        return !window.start_failed() && window.catalog->files().catalog_save_action();
    };
    writer.targets = QStringList{catalog, folder + QStringLiteral("QLY_settings/Murs_display.ini")};
    writer.backup_folders = QStringList{folder + QStringLiteral("Backup"),
                                        folder + QStringLiteral("QLY_settings/Backup")};
    writer.all_or_nothing = false;
    writer.backup_optional = true;
    // The next start opens the catalog again: what the killed save left beside it goes then,
    // not only at the next save.
    writer.next_start = [](WriterWorld &world) {
        load_main_datas();
        WorldMessages messages(world, QMessageBox::Ok);
        Mainwindow window(false, true, world.path(catalog));
        window.close();
    };
    // The last-save marker holds the time of the save.
    writer.comparable = [](const QByteArray &bytes) {
        return QString::fromUtf8(bytes)
            .remove(QRegularExpression(QStringLiteral("Dernier enregistrement : [^\"]*")))
            .toUtf8();
    };
    return writer;
}

const bool registered = register_writer(catalog_save());

} // namespace
