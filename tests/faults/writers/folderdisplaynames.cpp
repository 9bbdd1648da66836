// "Personnaliser dossiers Quillory" of the main menu: the "desktop.ini" of the version's ETC and
// STD catalog folders, put in place together.
#include "../writercase.h"

#include "host/tarvelodatas.h"
#include "mainwindow/mainwindow.h"
#include "support/testenvironment.h"

namespace {

const QString version = QStringLiteral("sample/C/ProgramData/Veldramont/Tarvelo/2025/");

WriterCase folder_display_names()
{
    WriterCase writer;
    writer.name = QStringLiteral("folder display names");
    writer.targets = QStringList{version + QStringLiteral("Etc/Xml/Quillory/desktop.ini"),
                                 version + QStringLiteral("Data/Std/Xml/Quillory/desktop.ini")};
    writer.arrange = [targets = writer.targets](WriterWorld &world) {
        world.environment->install_sample();
        // Names given by an earlier version of the program.
        for (const QString &target : targets)
            write_bytes(world.path(target), "[.ShellClassInfo]\r\n"
                                            "    LocalizedResourceName=Quillory 2025\r\n"
                                            "    IconResource=quillory.exe,0");
    };
    writer.opens_first = true;
    writer.act = [](WriterWorld &world) {
        Mainwindow window(false, true);
        if (window.start_failed())
            return false;
        world.opened();
        return window.tarvelo_datas->tarvelo_customize_folder_name_apply();
    };
    return writer;
}

const bool registered = register_writer(folder_display_names());

} // namespace
