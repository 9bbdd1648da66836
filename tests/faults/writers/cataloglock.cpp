// The lock beside an open catalog, which tells other users of the program that the catalog is
// in use: written when the catalog opens.
#include "../writercase.h"
#include "sampleworld.h"

#include "document/catalogfilepaths.h"
#include "document/cataloglock.h"
#include "mainwindow/mainwindow.h"

namespace {

const QString lock = sample_world::catalogues + QStringLiteral("QLY_settings/Murs.lck");

WriterCase catalog_lock()
{
    WriterCase writer;
    writer.name = QStringLiteral("catalog lock");
    writer.arrange = sample_world::arrange;
    writer.act = [](WriterWorld &world) {
        Mainwindow window(false, true, world.path(sample_world::catalog));
        return !window.start_failed() &&
               CatalogLock::read_entries(world.path(lock)).contains(CatalogLock::current_entry());
    };
    writer.targets = QStringList{lock};
    // Nobody asked for the lock and nobody can act on it: the catalog opens all the same, and
    // the failure goes to the log.
    writer.told = false;
    return writer;
}

const bool registered = register_writer(catalog_lock());

} // namespace
