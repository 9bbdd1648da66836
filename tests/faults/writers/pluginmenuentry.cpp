// The editor's plug-in menu entry (the command line's create_menu): the menu file and the
// batch file in the Menu folder of every host version, each backed up first.
#include "../writercase.h"

#include "foundation/maindatas.h"
#include "mainwindow/managemenu.h"
#include "support/testenvironment.h"

namespace {

const QString menu = QStringLiteral("sample/C/Program Files/Tarvelo/2025/Menu/");

WriterCase plugin_menu_entry()
{
    WriterCase writer;
    writer.name = QStringLiteral("plug-in menu entry");
    writer.arrange = [](WriterWorld &world) {
        world.environment->install_sample();
        write_bytes(world.path(menu + QStringLiteral("Tarvelo - Quillory.xml")), "earlier entry");
        write_bytes(world.path(menu + QStringLiteral("Tarvelo - Quillory.bat")), "earlier batch");
    };
    writer.act = [](WriterWorld &world) {
        is_admin = true;
        qly_exe_path = world.path(QStringLiteral("Quillory/Tarvelo - Quillory.exe"));
        const ManageMenu mode(QStringLiteral("#"), false, false);
        return mode.exit_code() == 0 &&
               mode.report_lines().filter(QStringLiteral(" -> OK")) == mode.report_lines();
    };
    writer.targets = QStringList{menu + QStringLiteral("Tarvelo - Quillory.xml"),
                                 menu + QStringLiteral("Tarvelo - Quillory.bat")};
    writer.backup_folders = QStringList{menu + QStringLiteral("Backup")};
    return writer;
}

const bool registered = register_writer(plugin_menu_entry());

} // namespace
