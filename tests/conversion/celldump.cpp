/*
 * Turns a tree of model items into lines of text that two readings can be compared by. The walk
 * writes a cell's line, then goes down into that cell's own rows before moving to the next column,
 * and each role value passes through the formatter above it on the way. Lines are appended to the
 * caller's list, so text already there stays in front.
 */
#include "celldump.h"

#include "tree/catalogitem.h"
#include "tree/material.h"

#include "foundation/itemroles.h"

#include <QBrush>
#include <QFont>
#include <QIcon>
#include <QStandardItemModel>

QString shown(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::QString:
        // A null text and an empty one are told apart: the writers may be.
        return value.toString().isNull() ? QStringLiteral("null") : '"' + value.toString() + '"';
    case QMetaType::QIcon:
        return value.value<QIcon>().isNull() ? QStringLiteral("icon(null)")
                                             : QStringLiteral("icon");
    case QMetaType::QFont: {
        // The family is the platform's: only what the tree sets.
        const QFont font = value.value<QFont>();
        return QStringLiteral("font(%1,%2,%3)")
            .arg(font.pointSize())
            .arg(font.bold())
            .arg(font.italic());
    }
    case QMetaType::QBrush:
        return QStringLiteral("brush(%1)").arg(value.value<QBrush>().color().name());
    case QMetaType::QColor:
        return QStringLiteral("color(%1)").arg(value.value<QColor>().name());
    default:
        // Both texts go in through one call, so a "%1" inside the value is left as it is. An int
        // role of 3 gives "int(3)".
        return QStringLiteral("%1(%2)").arg(QString::fromLatin1(value.typeName()),
                                            value.toString());
    }
}

void dump_cells(const QStandardItemModel &model, const QStandardItem *parent, int depth,
                QStringList *lines)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        for (int column = 0; column < parent->columnCount(); ++column) {
            const QStandardItem *cell = parent->child(row, column);
            QString line = QString(depth * 2, ' ') + QStringLiteral("%1,%2").arg(row).arg(column);
            // A place with no item still gets its line, so a missing cell differs from an empty
            // one.
            if (cell == nullptr) {
                lines->append(line + " none");
                continue;
            }
            line += QStringLiteral(" type=%1 size=%2x%3 flags=%4")
                        .arg(cell->type())
                        .arg(cell->rowCount())
                        .arg(cell->columnCount())
                        .arg(int(cell->flags()));
            // The map is sorted by role number, which keeps the order of roles the same from one
            // run to the next.
            const QMap<int, QVariant> roles = model.itemData(cell->index());
            for (auto role = roles.cbegin(); role != roles.cend(); ++role) {
                if (role.key() != guid_role)
                    line += QStringLiteral(" %1=%2").arg(role.key()).arg(shown(role.value()));
            }
            if (const CatalogItem *catalog_cell = CatalogItem::from(cell)) {
                // Only the guid's size is written, since its value changes between readings.
                line += QStringLiteral(" tooltips=%1 guid=%2")
                            .arg(catalog_cell->tooltips())
                            .arg(catalog_cell->guid().size());
            }
            // The kind is checked first because the static cast checks nothing itself.
            if (CatalogItem::is_kind(cell, ItemKind::material)) {
                const auto *material = static_cast<const Material *>(cell);
                line += QStringLiteral(" links=%1 linked=%2")
                            .arg(material->used_by_links_count())
                            .arg(material->linked_look());
            }
            lines->append(line);
            // Only this column's cell is descended into; rows under another column show only in
            // its size.
            if (column == col_cat_value)
                dump_cells(model, cell, depth + 1, lines);
        }
    }
}
