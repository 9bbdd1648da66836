/*
 * Puts the pool between the view and editor deletion: an editor the pool keeps survives, anything
 * else takes Qt's normal path.
 */
#include "panelrowdelegate.h"

#include "attributeeditor.h"
#include "editorpool.h"

PanelRowDelegate::PanelRowDelegate(EditorPool *pool, QObject *parent)
    : QStyledItemDelegate(parent), m_pool(pool)
{
}

void PanelRowDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    auto *row = qobject_cast<AttributeEditor *>(editor);
    if (m_pool != nullptr && row != nullptr && m_pool->keep(row))
        return;
    QStyledItemDelegate::destroyEditor(editor, index);
}
