#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class EditorPool;

// The attribute panel's item delegate: it paints the rows as the list's own does, and offers
// the row editor of a dropped row to the pool instead of deleting it.
class PanelRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    PanelRowDelegate(EditorPool *pool, QObject *parent = nullptr);

    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;
    const EditorPool *pool() const { return m_pool; }

private:
    QPointer<EditorPool> m_pool;
};
