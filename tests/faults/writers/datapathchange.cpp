// "Modifier le chemin de données" with another code attribute: the catalog is saved under the
// new attribute and its path file takes the attribute, the two put in place together; the
// display file follows. A kill between the two renames is settled by the next start, which
// opens the catalog: both files then hold their former contents, or both their new ones.
#include "../writercase.h"
#include "sampleworld.h"

#include "catalogs/widgetcatalognew.h"
#include "foundation/attributedefault.h"
#include "foundation/maindatas.h"
#include "mainwindow/mainwindow.h"

#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QString side = sample_world::catalogues + QStringLiteral("QLY_settings/");
const QString path_file = side + QStringLiteral("Murs_path.ini");
const QString display = side + QStringLiteral("Murs_display.ini");

bool change_attribute(WriterWorld &world)
{
    Mainwindow window(false, true, world.path(sample_world::catalog));
    if (window.start_failed())
        return false;
    world.opened();
    WidgetCatalogNew *dialog = window.new_catalog_widget;
    if (!dialog->personnalisation(false, true, false))
        return false;
    const QString before = attribut_default_obj.current;
    auto *list = dialog->findChild<QComboBox *>(QStringLiteral("attribute_list"));
    int other = -1;
    for (int entry = 0; entry < list->count() && other < 0; ++entry) {
        const QString attribute = list->itemData(entry).toString();
        if (!attribute.isEmpty() && attribute != before)
            other = entry;
    }
    if (other < 0)
        return false;
    list->setCurrentIndex(other);
    dialog->findChild<QPushButton *>(QStringLiteral("bt_creation"))->click();
    return !dialog->isVisible() && attribut_default_obj.current != before;
}

// The catalog opened again, as the next start does.
void next_start(WriterWorld &world)
{
    load_main_datas();
    WorldMessages messages(world, QMessageBox::Ok);
    Mainwindow window(false, true, world.path(sample_world::catalog));
    EXPECT_FALSE(window.start_failed());
    window.close();
}

WriterCase data_path_change()
{
    WriterCase writer;
    writer.name = QStringLiteral("data path change");
    writer.arrange = sample_world::arrange;
    writer.opens_first = true;
    writer.act = change_attribute;
    writer.targets = QStringList{sample_world::catalog, path_file, display};
    writer.together = QStringList{sample_world::catalog, path_file};
    writer.backup_folders = QStringList{sample_world::catalogues + QStringLiteral("Backup"),
                                        side + QStringLiteral("Backup")};
    writer.all_or_nothing = false;
    writer.backup_optional = true;
    writer.next_start = next_start;
    // The last-save marker holds the time of the save.
    writer.comparable = [](const QByteArray &bytes) {
        return QString::fromUtf8(bytes)
            .remove(QRegularExpression(QStringLiteral("Dernier enregistrement : [^\"]*")))
            .toUtf8();
    };
    return writer;
}

const bool registered = register_writer(data_path_change());

} // namespace
