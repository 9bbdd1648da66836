/*
 * Reads the host's layer file line by line into a tree and a flat list, and collects a table from
 * layer number to name on the way. A line's prefix or its number of "@" decides whether it opens a
 * group, opens a subgroup or describes a layer. The current subgroup is carried from line to line,
 * so the order of lines in the file shapes the tree. The value-name table is handed over only once
 * the whole file has been read.
 */
#include "layerloader.h"

#include "foundation/elementkinds.h"
#include "foundation/formats.h"
#include "foundation/icons.h"
#include "foundation/textfiles.h"

#include <QBrush>
#include <QColor>
#include <QStandardItemModel>

namespace {

const QString group_marker = QStringLiteral("g@");
const QString subgroup_marker = QStringLiteral("b@");
// A layer line holds at least this many "@".
constexpr int layer_separators = 5;
// Both markers are two characters long, hence the fixed cut: "g@Walls@" gives "Walls".
QString marker_name(const QString &line)
{
    return line.mid(2).remove(QLatin1Char('@')).trimmed();
}

// A group or subgroup row: enabled, not selectable.
QList<QStandardItem *> folder_row(const QString &name, bool italic)
{
    QList<QStandardItem *> row{
        set_style_qs(new QStandardItem(get_icon(folder_icon), name), false, italic),
        new QStandardItem(), new QStandardItem()};
    // Without the selectable flag a heading can be opened but not picked as a layer.
    for (QStandardItem *item : row)
        item->setFlags(Qt::ItemIsEnabled);
    return row;
}

} // namespace

QString LayerLoader::layer_file_path(const DefinitionFolders &folders)
{
    return DefinitionFolders::first_file({{folders.catalog, QStringLiteral("layerdef.dat")},
                                          {folders.std_path, QStringLiteral("layerdef.dat")},
                                          {folders.etc_path, QStringLiteral("layerbas.dat")}});
}

bool LayerLoader::tarvelo_layer_loading(const DefinitionFolders &folders,
                                        QStandardItemModel *layers, QStandardItemModel *layers_view,
                                        EnumerationTranslations &translations)
{
    if (!folders.current || !layers || !layers_view) {
        host_log(QStringLiteral("tarvelo_layer_loading"), QStringLiteral("no host version"));
        return false;
    }
    // Both models are emptied before the file is looked for, so a failed load never leaves the
    // layers of an earlier host version on show.
    enumeration_reset(layers, false);
    layers_view->removeRows(0, layers_view->rowCount());

    const QString path = layer_file_path(folders);
    if (path.isEmpty()) {
        host_log(QStringLiteral("tarvelo_layer_loading"), QStringLiteral("no layer file"));
        return false;
    }

    const QString standard = host_tr(QT_TRANSLATE_NOOP("TarveloDatas", "STANDARD"));
    // Added ahead of the content check, so "STANDARD" stays available even when the file turns out
    // not to be a layer file.
    tarvelo_layer_add_item(standard, QStringLiteral("0"), QString(), nullptr, layers, layers_view);

    const QStringList lines = read_file_to_list(path);
    // A layer file must open with a group line; anything else is rejected before a row is made
    // from it.
    if (lines.isEmpty() || !lines.first().startsWith(group_marker)) {
        host_log(QStringLiteral("tarvelo_layer_loading"),
                 QStringLiteral("not a layer file : ") + path);
        return false;
    }

    EnumerationTable table{{QStringLiteral("0"), standard}};
    QStandardItem *group = nullptr;
    // Stays null until the first subgroup line, so layers before it go to the tree's top level.
    QStandardItem *subgroup = nullptr;
    for (const QString &line : lines) {
        if (line.startsWith(group_marker)) {
            const QList<QStandardItem *> row = folder_row(marker_name(line), false);
            layers_view->appendRow(row);
            group = row.first();
        } else if (line.startsWith(subgroup_marker)) {
            const QList<QStandardItem *> row = folder_row(marker_name(line), true);
            if (group)
                group->appendRow(row);
            subgroup = row.first();
        } else if (line.count(QLatin1Char('@')) >= layer_separators) {
            // Five separators give at least six fields, so indexes 1 to 3 exist.
            // "x@Walls@12@7@a@b" yields name "Walls", identifier "12" and number "7".
            const QStringList fields = line.split(QLatin1Char('@'));
            const QString name = fields.at(1).trimmed();
            const QString number = fields.at(3).trimmed();
            // A repeated number replaces the earlier name in the table, while both models still
            // get a row for each line.
            table.insert(number, name);
            tarvelo_layer_add_item(name, number, fields.at(2).trimmed(), subgroup, layers,
                                   layers_view);
        }
    }
    // Reached only on success, so a failed load leaves an earlier "141" table as it was.
    translations.insert(QStringLiteral("141"), table);
    return true;
}

void LayerLoader::tarvelo_layer_add_item(const QString &layer_name, const QString &layer_number,
                                         const QString &layer_id, QStandardItem *qs_parent,
                                         QStandardItemModel *layers,
                                         QStandardItemModel *layers_view)
{
    // The tree's columns are name, number, identifier, whereas the flat list starts with the
    // number, as choice lists do.
    QList<QStandardItem *> row{new QStandardItem(get_icon(layer_icon), layer_name),
                               new QStandardItem(layer_number), new QStandardItem(layer_id)};
    for (QStandardItem *item : row) {
        set_style_qs(item, true);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (layer_name == missing_value_name)
            item->setBackground(QBrush(QColor(missing_value_background)));
    }
    if (layer_name == missing_value_name) {
        row.first()->setToolTip(host_tr(QT_TRANSLATE_NOOP(
            "TarveloDatas", "Valeur ajoutée -> introuvable ds liste déroulante !")));
    }
    // appendRow hands the items to the model. With no tree, qs_parent is ignored and the row,
    // which nobody would own, is deleted.
    if (layers_view) {
        if (qs_parent)
            qs_parent->appendRow(row);
        else
            layers_view->appendRow(row);
    } else {
        qDeleteAll(row);
    }
    if (layers) {
        // New items are needed because a QStandardItem can belong to one model only.
        layers->appendRow({new QStandardItem(layer_number), new QStandardItem(layer_name),
                           new QStandardItem(layer_id)});
    }
}
