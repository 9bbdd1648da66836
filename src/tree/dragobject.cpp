/*
 * Keeps dragged rows as item references and resolves them to cells only when the drop asks for
 * them.
 */
#include "dragobject.h"

DragObject::DragObject(const QList<CatalogRow> &rows, const QString &kind) : m_ele_type(kind)
{
    m_rows.reserve(rows.size());
    for (const CatalogRow &row : rows) {
        QVector<ItemReference> references;
        references.reserve(row.size());
        for (QStandardItem *cell : row)
            references.append(ItemReference(cell));
        m_rows.append(references);
    }
}

DragObject DragObject::made_at_drop(const QString &kind)
{
    // No rows are stored, so row_list gives an empty list for this payload.
    DragObject payload;
    payload.m_ele_type = kind;
    payload.m_made_at_drop = true;
    return payload;
}

QList<CatalogRow> DragObject::row_list() const
{
    QList<CatalogRow> rows;
    for (const QVector<ItemReference> &references : m_rows) {
        CatalogRow row;
        for (const ItemReference &reference : references) {
            // Later cells move up: with the second of three gone, the third lands at index 1.
            if (QStandardItem *cell = reference.item())
                row.append(cell);
        }
        rows.append(row);
    }
    return rows;
}
