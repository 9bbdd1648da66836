// The open catalog written out as a generic library file: the file and its backup copy.
#include "../writercase.h"
#include "sampleworld.h"

#include "conversion/exportcatalog.h"
#include "document/ui/catalogdatas.h"
#include "mainwindow/mainwindow.h"

namespace {

const QString folder = sample_world::documents + QStringLiteral("Exports/");
const QString target = folder + QStringLiteral("Murs.xml");

bool export_catalog(WriterWorld &world)
{
    Mainwindow window(false, true, world.path(sample_world::catalog));
    if (window.start_failed())
        return false;
    const ExportCatalog writer(window.catalog->catalog_model(), window.catalog->tarvelo_datas(),
                               world.path(target), QStringLiteral("Extern"));
    return writer.result();
}

WriterCase catalog_export()
{
    WriterCase writer;
    writer.name = QStringLiteral("catalog export");
    writer.arrange = [](WriterWorld &world) {
        sample_world::arrange(world);
        // A first export, whose file the next one replaces.
        write_bytes(world.path(target), "<Extern/>\r\n");
    };
    writer.act = export_catalog;
    writer.targets = QStringList{target};
    writer.backup_folders = QStringList{folder + QStringLiteral("Backup")};
    return writer;
}

const bool registered = register_writer(catalog_export());

} // namespace
