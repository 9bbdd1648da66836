/*
 * Starts a copy-only drag from the source widget with a one-byte payload that merely marks its
 * format.
 */
#include "rowdrag.h"

#include "hierarchy.h"

#include "foundation/icons.h"

#include <QDrag>
#include <QMimeData>
#include <QPixmap>

void run_row_drag(QWidget *source)
{
    auto *data = new QMimeData;
    data->setData(Hierarchy::drag_format, QByteArrayLiteral("1"));
    auto *drag = new QDrag(source);
    drag->setMimeData(data);
    const QPixmap cursor(copy_icon);
    // Without a loaded picture Qt's own cursor stays.
    if (!cursor.isNull())
        drag->setDragCursor(cursor, Qt::CopyAction);
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}
