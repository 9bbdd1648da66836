// "Enregistrer" of the attribute display order window: the order file of the settings folder,
// backed up first.
#include "../writercase.h"

#include "foundation/settingsstore.h"
#include "host/tarvelodatas.h"
#include "models/attributeswidget.h"
#include "models/orderwidget.h"
#include "support/testenvironment.h"

#include <QPushButton>

namespace {

// Checks a save over an existing order file, made by pressing the window's own button. The arrange
// step puts the earlier file on disk, and the act step builds the window afresh and returns
// whether the save went through.
const QString settings =
    QStringLiteral("sample/C/Users/demo/Documents/Veldramont/Tarvelo/Quillory/settings/");

WriterCase attribute_order()
{
    WriterCase writer;
    writer.name = QStringLiteral("attribute order");
    writer.targets = QStringList{settings + QStringLiteral("order_config.csv")};
    writer.backup_folders = QStringList{settings + QStringLiteral("Backup")};
    writer.arrange = [](WriterWorld &world) {
        world.environment->install_sample();
        world.environment->load_main_datas();
        settings_verifications();
        // Written after settings_verifications(), so the earlier content is these four codes
        // whatever that call left in the folder.
        write_bytes(world.path(settings + QStringLiteral("order_config.csv")),
                    "207, 202, 120, 209");
    };
    writer.act = [](WriterWorld &) {
        TarveloDatas datas(true);
        datas.version_tarvelo_current = QStringLiteral("2025");
        datas.tarvelo_loading();
        AttributesWidget chooser(&datas);
        OrderWidget order(&datas, &chooser);
        order.order_show();
        // No row is moved here, so the edit flag is set by hand before the click.
        order.modification_made = true;
        order.findChild<QPushButton *>(QStringLiteral("order_save"))->click();
        // The window stays open, with its edits, when the order was not written.
        const bool saved = !order.isVisible();
        order.modification_made = false;
        order.hide();
        chooser.hide();
        return saved;
    };
    return writer;
}

// Initialising this constant registers the case; settings is defined above it and so is built
// first.
const bool registered = register_writer(attribute_order());

} // namespace
