// The menu installer's run (the brantwell program): the plug-in menu file and the batch file
// in the Menu folder of every host version, the earlier menu file kept as "<name>.xml.bak".
// The run is the program's own, in the writer's process: the table kills that process.
#include "../writercase.h"

#include "menuinstaller/createmenuplugin.h"
#include "platform/hostpath.h"
#include "support/testenvironment.h"

namespace {

const QString menu = QStringLiteral("sample/C/Program Files/Tarvelo/2025/Menu/");
const QString entry = QStringLiteral("Tarvelo - Brantwell");

WriterCase brantwell()
{
    WriterCase writer;
    writer.name = QStringLiteral("brantwell");
    writer.arrange = [](WriterWorld &world) {
        world.environment->install_sample();
        write_bytes(world.path(menu + entry + QStringLiteral(".xml")), "earlier entry");
        write_bytes(world.path(menu + entry + QStringLiteral(".bat")), "earlier batch");
    };
    writer.act = [](WriterWorld &world) {
        CreateMenuPlugin run(
            HostPath::to_host(world.path(QStringLiteral("sample/C/Apps/"))), {},
            [&world](const QString &, const QString &text) { world.told.append(text); });
        return run.creation_menu() == CreateMenuPlugin::exit_done;
    };
    writer.targets =
        QStringList{menu + entry + QStringLiteral(".xml"), menu + entry + QStringLiteral(".bat")};
    // The batch file goes first, on its own: the menu file, earlier or new, names it.
    writer.all_or_nothing = false;
    return writer;
}

const bool registered = register_writer(brantwell());

} // namespace
