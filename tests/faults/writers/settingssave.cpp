// The settings store as the user drives it alone: Shift+S saves the application settings
// (the group "app_setting"), backed up first.
#include "../writercase.h"

#include "foundation/jsontools.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "mainwindow/mainwindow.h"
#include "support/testenvironment.h"

#include <QTest>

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
        window.show();
        // Through the window system, as a user's keys come, and Shift let go at the end: the
        // application would otherwise hold it down for every later click of the program.
        QTest::keyClick(window.windowHandle(), Qt::Key_S, Qt::ShiftModifier);
        QTest::keyRelease(window.windowHandle(), Qt::Key_Shift, Qt::NoModifier);
        return settings_read(app_setting_file).value("height", 0) == new_height;
    };
    writer.targets = QStringList{settings + QStringLiteral("app_setting.ini")};
    writer.backup_folders = QStringList{settings + QStringLiteral("Backup")};
    return writer;
}

const bool registered = register_writer(settings_save_alone());

} // namespace
