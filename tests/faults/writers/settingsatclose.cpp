// The settings written when the main window closes (the window's size and place, the open
// catalog, the language...): the group "app_setting", backed up first. A failure asks whether
// to try again or to quit without them; the table answers quitting.
#include "../writercase.h"

#include "foundation/jsontools.h"
#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"
#include "mainwindow/mainwindow.h"
#include "support/testenvironment.h"

namespace {

const QString catalog = QStringLiteral("sample/C/Users/demo/Documents/Catalogues/Murs.xml");
const QString settings =
    QStringLiteral("sample/C/Users/demo/Documents/Veldramont/Tarvelo/Quillory/settings/");
constexpr int new_height = 587;

WriterCase settings_at_close()
{
    WriterCase writer;
    writer.name = QStringLiteral("settings at close");
    writer.arrange = [](WriterWorld &world) {
        world.environment->install_sample();
        write_bytes(world.path(catalog), "<?xml version='1.0' encoding='UTF-8'?>\n"
                                         "<TarveloCatalog Region=\"FR\" version=\"1.0\">\n"
                                         "  <Node name=\"Murs\"/>\n</TarveloCatalog>\n");
        // A first session leaves the settings of this catalog.
        world.environment->load_main_datas();
        Mainwindow window(false, true, world.path(catalog));
        window.resize(700, 500);
        window.close();
    };
    writer.act = [](WriterWorld &world) {
        Mainwindow window(false, true, world.path(catalog));
        if (window.start_failed())
            return false;
        window.resize(1300, new_height);
        if (!window.close())
            return false;
        // The next start finds the window as it was left.
        const nlohmann::ordered_json kept = settings_read(app_setting_file);
        return kept.value("height", 0) == new_height;
    };
    writer.targets = QStringList{settings + QStringLiteral("app_setting.ini")};
    writer.backup_folders = QStringList{settings + QStringLiteral("Backup")};
    // "Quitter sans les enregistrer".
    writer.answer = QMessageBox::Ok;
    return writer;
}

const bool registered = register_writer(settings_at_close());

} // namespace
