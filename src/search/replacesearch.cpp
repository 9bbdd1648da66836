/*
 * Finds the materials or components whose title or attribute value equals a searched text, and
 * builds the path text of each hit. The public search rejects unusable input, then starts a Walk
 * that recurses through the tree and appends its hits to the caller's list. The walk holds
 * references to the criteria and that list, so it must not outlive the call.
 */
#include "replacesearch.h"

#include "tree/catalogitem.h"

#include "foundation/itemroles.h"

#include <QSet>

namespace {

struct Walk
{
    const ReplaceCriteria &criteria;
    QList<ReplaceResult> &found;
    // Several attribute rows of one element can match; its uuid here stops the second from adding
    // it again.
    QSet<QUuid> seen;

    void add(QStandardItem *element, ItemKind kind)
    {
        const CatalogItem *cell = CatalogItem::from(element);
        if (cell == nullptr || seen.contains(cell->uuid()))
            return;
        seen.insert(cell->uuid());
        found.append({cell->uuid(), element, ReplaceSearch::get_path_txt(element), kind});
    }

    void rows(const QStandardItem *parent)
    {
        const ItemKind wanted = criteria.kind();
        const bool titles = criteria.titles();
        const CatalogItem *owner = CatalogItem::from(parent);
        const bool owner_wanted = owner != nullptr && owner->kind() == wanted;
        for (int row = 0; row < parent->rowCount(); ++row) {
            QStandardItem *value = parent->child(row, col_cat_value);
            const CatalogItem *cell = CatalogItem::from(value);
            if (cell == nullptr)
                continue;
            const ItemKind kind = cell->kind();
            if (kind == ItemKind::attribute) {
                // An attribute row counts for the element that owns it, so the owner's kind is
                // tested, not the row's.
                if (titles || !owner_wanted || cell->cell_text() != criteria.value)
                    continue;
                const QStandardItem *number = parent->child(row, col_cat_number);
                // The owner is reached through its child because `parent` is const here and the
                // result stores a non-const pointer.
                if (number != nullptr && CatalogItem::text_of(number) == criteria.number)
                    add(parent->child(row, col_cat_value)->parent(), wanted);
                continue;
            }
            if (titles && kind == wanted && cell->cell_text() == criteria.value)
                add(value, wanted);
            if (is_element_kind(kind) && value->hasChildren())
                rows(value);
        }
    }
};

} // namespace

QList<ReplaceResult> ReplaceSearch::search(const QStandardItem *root,
                                           const ReplaceCriteria &criteria)
{
    QList<ReplaceResult> found;
    if (root == nullptr || criteria.value.isEmpty() || criteria.number.isEmpty())
        return found;
    Walk walk{criteria, found, {}};
    walk.rows(root);
    return found;
}

QString ReplaceSearch::get_path_txt(const QStandardItem *element)
{
    QStringList titles;
    // parent() is null for a top-level item, so the model's invisible root adds no empty first
    // title.
    for (const QStandardItem *item = element; item != nullptr; item = item->parent())
        titles.prepend(CatalogItem::text_of(item));
    return titles.join(QLatin1Char('\\'));
}
