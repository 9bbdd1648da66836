// The chooser's favourite attributes, written when the chooser closes after a favourite was
// marked ("Favoris Ouvrage"): the favourites file of the settings folder, backed up first.
#include "../writercase.h"

#include "foundation/itemroles.h"
#include "foundation/settingsstore.h"
#include "host/tarvelodatas.h"
#include "models/attributeswidget.h"
#include "support/testenvironment.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>

namespace {

const QString settings =
    QStringLiteral("sample/C/Users/demo/Documents/Veldramont/Tarvelo/Quillory/settings/");

WriterCase attribute_favorites()
{
    WriterCase writer;
    writer.name = QStringLiteral("attribute favourites");
    writer.targets = QStringList{settings + QStringLiteral("attribute_config.ini")};
    writer.backup_folders = QStringList{settings + QStringLiteral("Backup")};
    writer.arrange = [](WriterWorld &world) {
        world.environment->install_sample();
        // The world is laid out fully here, before any rule of the run applies: the sample, the
        // main datas, then the settings files.
        world.environment->load_main_datas();
        settings_verifications();
    };
    // Drives the chooser alone, with no main window: it marks one attribute, closes the chooser
    // and judges the save by whether a change is still pending.
    writer.act = [](WriterWorld &) {
        TarveloDatas datas(true);
        datas.version_tarvelo_current = QStringLiteral("2025");
        datas.tarvelo_loading();
        AttributesWidget chooser(nullptr, &datas);
        chooser.attribute_show(QString(), nullptr, {});
        // Attribute 96 marked as a material favourite, then the chooser closed.
        auto *table = chooser.findChild<QTableView *>(QStringLiteral("attributes_list"));
        const QAbstractItemModel *model = table->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex cell = model->index(row, col_attr_number);
            if (cell.data().toString() == QLatin1String("96")) {
                // The row is made both current and the whole selection, so the button below acts
                // on attribute 96 and no other row.
                table->selectionModel()->setCurrentIndex(
                    cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                break;
            }
        }
        chooser.findChild<QPushButton *>(QStringLiteral("material_bt"))->click();
        // Without this check, a click that marked nothing would leave no pending change and pass
        // the last test as a successful save.
        if (!chooser.favorites.changed())
            return false;
        chooser.close();
        // Closing is what writes. A change still pending afterwards means the file was not
        // written, and the action counts as failed.
        return !chooser.favorites.changed();
    };
    return writer;
}

const bool registered = register_writer(attribute_favorites());

} // namespace
