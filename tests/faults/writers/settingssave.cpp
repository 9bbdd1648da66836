// The settings store as the user drives it alone: Shift+S saves the application settings
// (the group "app_setting"), backed up first.
#include "../writercase.h"

#include "foundation/jsontools.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "mainwindow/mainwindow.h"
#include "support/testenvironment.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

const QString catalog = QStringLiteral("sample/C/Users/demo/Documents/Catalogues/Murs.xml");
const QString settings =
    QStringLiteral("sample/C/Users/demo/Documents/Veldramont/Tarvelo/Quillory/settings/");
constexpr int new_height = 611;

WriterCase settings_save_alone()
{
    WriterCase writer;
    writer.name = QStringLiteral("settings save");
    writer.arrange = [](WriterWorld &world) {
        world.environment->install_sample();
        write_bytes(world.path(catalog), "<?xml version='1.0' encoding='UTF-8'?>\n"
                                         "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n"
                                         "  <Node name=\"Murs\"/>\n</TarveloCatalog>\n");
        world.environment->load_main_datas();
        Mainwindow window(false, true, world.path(catalog));
        window.resize(1300, 500);
        window.close();
    };
    writer.act = [](WriterWorld &world) {
        Mainwindow window(false, true, world.path(catalog));
        if (window.start_failed())
            return false;
        window.resize(1300, new_height);
        QKeyEvent shift_s(QEvent::KeyPress, Qt::Key_S, Qt::ShiftModifier);
        QCoreApplication::sendEvent(&window, &shift_s);
        return settings_read(app_setting_file).value("height", 0) == new_height;
    };
    writer.targets = QStringList{settings + QStringLiteral("app_setting.ini")};
    writer.backup_folders = QStringList{settings + QStringLiteral("Backup")};
    return writer;
}

const bool registered = register_writer(settings_save_alone());

} // namespace
