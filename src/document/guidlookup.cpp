/*
 * Finds a cell of the catalog tree from its guid and gives a null pointer when no cell, or more
 * than one, carries it. guid_get_qs settles the root's guid first, then asks the model's uuid
 * index when the value column is searched, and otherwise walks the rows with collect. The walk
 * shares one hit and one counter across its recursion.
 */
#include "guidlookup.h"

#include "foundation/logger.h"
#include "tree/catalogmodel.h"

#include "foundation/itemroles.h"

namespace {

void log_line(const QString &detail)
{
    logger.print({QStringLiteral("document"), QStringLiteral("guidlookup"),
                  QStringLiteral("guid_get_qs"), detail});
}

// Counts the hits below `parent`; stops looking once a second one is met.
void collect(const QStandardItem *parent, const QString &guid, int column, QStandardItem **hit,
             int *hits)
{
    // The second hit settles that the guid is ambiguous, and as the counter is shared, it ends the
    // loops of the outer levels too.
    for (int row = 0; row < parent->rowCount() && *hits < 2; ++row) {
        QStandardItem *cell = parent->child(row, column);
        if (cell != nullptr && cell->data(guid_role).toString() == guid) {
            *hit = cell;
            ++*hits;
        }
        // The descent goes through the cell of column 0 whatever column is searched, since that
        // cell carries the child rows.
        if (const QStandardItem *first = parent->child(row, 0);
            first != nullptr && first->hasChildren())
            collect(first, guid, column, hit, hits);
    }
}

} // namespace

QString guid_of(const QStandardItem *item)
{
    return item != nullptr ? item->data(guid_role).toString() : QString();
}

QStandardItem *guid_get_qs(const CatalogModel *model, const QString &guid,
                           const QModelIndex &parent, int column)
{
    // An empty guid would equal the empty text read from cells that carry none, so it is refused
    // before a search.
    if (model == nullptr || guid.isEmpty()) {
        log_line(QStringLiteral("no model or guid"));
        return nullptr;
    }
    // The walk tests children and not its starting point, so the root is compared here.
    if (guid == model->root_guid())
        return model->invisibleRootItem();
    const QStandardItem *start =
        parent.isValid() ? model->itemFromIndex(parent) : model->invisibleRootItem();
    if (start == nullptr)
        return nullptr;
    QStandardItem *hit = nullptr;
    int hits = 0;
    // An element is found through the model's index, anything else by a walk.
    if (column == col_cat_value) {
        // The index covers the whole tree: two elements with this guid end the search even when a
        // single one lies under `parent`.
        const QList<QStandardItem *> elements = model->elements_by_uuid(QUuid::fromString(guid));
        if (elements.size() > 1) {
            log_line(QStringLiteral("found twice : ") + guid);
            return nullptr;
        }
        if (elements.size() == 1) {
            hit = elements.first();
            if (start == model->invisibleRootItem())
                return hit;
            // parent() gives null for a top-level item, not the invisible root, which is why the
            // whole-tree search returned before this climb.
            const QStandardItem *above = hit->parent();
            while (above != nullptr && above != start)
                above = above->parent();
            if (above == start)
                return hit;
            hit = nullptr;
        }
    }
    collect(start, guid, column, &hit, &hits);
    if (hits != 1) {
        log_line((hits == 0 ? QStringLiteral("not found : ") : QStringLiteral("found twice : ")) +
                 guid);
        return nullptr;
    }
    return hit;
}
