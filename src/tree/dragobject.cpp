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

QList<CatalogRow> DragObject::row_list() const
{
    QList<CatalogRow> rows;
    for (const QVector<ItemReference> &references : m_rows) {
        CatalogRow row;
        for (const ItemReference &reference : references) {
            if (QStandardItem *cell = reference.item())
                row.append(cell);
        }
        rows.append(row);
    }
    return rows;
}
