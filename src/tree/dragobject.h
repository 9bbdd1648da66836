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
    // A payload of that kind whose rows the source makes only at the drop
    // (DragSource::drop_rows): the branch of a price list's folder may hold millions of rows,
    // and the user is asked first what goes along.
    static DragObject made_at_drop(const QString &kind);

    bool rows_made_at_drop() const { return m_made_at_drop; }

    // The dragged rows as they are found now; a row whose cell is gone comes back shorter.
    QList<CatalogRow> row_list() const;
    const QString &ele_type() const { return m_ele_type; }

private:
    QVector<QVector<ItemReference>> m_rows;
    QString m_ele_type;
    bool m_made_at_drop = false;
};
