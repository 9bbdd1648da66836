#pragma once

#include "catalogrows.h"
#include "itemreference.h"

#include <QList>
#include <QString>
#include <QVector>

// The payload of a drag from a library tree into the catalog tree: the dragged element rows of
// the source tree (not copies) and the kind of the first one. The drop reads it from the view
// where the drag started.
class DragObject
{
public:
    DragObject() = default;
    DragObject(const QList<CatalogRow> &rows, const QString &kind);

    // The dragged rows as they are found now; a row whose cell is gone comes back shorter.
    QList<CatalogRow> row_list() const;
    const QString &ele_type() const { return m_ele_type; }

private:
    QVector<QVector<ItemReference>> m_rows;
    QString m_ele_type;
};
