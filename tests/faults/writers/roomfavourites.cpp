// The room favourites of the interface language (the room dialog of the attribute panel: a
// favourite added, then "Enregistrer").
#include "../writercase.h"
#include "sampleworld.h"

#include "mainwindow/mainwindow.h"
#include "rooms/attributeroom.h"
#include "rooms/roomfavorites.h"
#include "rooms/roomforms.h"
#include "rooms/widgetroom.h"

#include <QPushButton>
#include <QStandardItemModel>

namespace {

// RoomFavorites::settings_name("FR"), named here: the table is built before the program's
// own constants.
const QString favourites = sample_world::settings_file(QStringLiteral("room_config_fr"));

WriterCase room_favourites()
{
    WriterCase writer;
    writer.name = QStringLiteral("room favourites");
    // The shared arrangement is used as it is: its catalog already holds "Salle de bain", the
    // material with room attributes that act selects.
    writer.arrange = sample_world::arrange;
    writer.act = [](WriterWorld &world) {
        Mainwindow window(false, true, world.path(sample_world::catalog));
        // qobject_cast passes null through, so the one check below covers a missing element, a
        // failed selection and a panel without a room editor.
        auto *block = qobject_cast<AttributeRoom *>(
            sample_world::select_element(window, QStringLiteral("Salle de bain"), "AttributeRoom"));
        if (!block)
            return false;
        world.opened();
        // Same order as the user's: the room dialog is opened, the favourite is added to it, then
        // its save button is clicked.
        block->favoris_ouvrir_aide();
        block->widget_room->ajouter_favoris_action(QStringLiteral("Atelier"), -1);
        block->widget_room->ui->bt_enregistrer->click();
        QStandardItemModel saved;
        // Read back into a fresh model, so the verdict rests on what was saved and not on what the
        // dialog still holds in memory.
        RoomFavorites::read_file(&saved, block->fichier_config, QStringLiteral("FR"), QString());
        // The search starts at row 1: an "Atelier" in row 0 would not count as saved.
        for (int row = 1; row < saved.rowCount(); ++row) {
            if (RoomFavorites::row_name(&saved, row) == QLatin1String("Atelier"))
                return true;
        }
        return false;
    };
    writer.opens_first = true;
    writer.targets = QStringList{favourites};
    writer.backup_folders = QStringList{sample_world::settings + QStringLiteral("Backup")};
    return writer;
}

const bool registered = register_writer(room_favourites());

} // namespace
