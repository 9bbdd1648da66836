/*
 * Keeps, for each text of a model column, its first row and its number of rows. Changes of the
 * model only clear a flag through drop(), and the next look-up rebuilds the table, so a run of
 * many insertions costs one walk rather than one each.
 */
#include "listtextindex.h"

#include <QAbstractItemModel>

ListTextIndex::ListTextIndex(QAbstractItemModel *model, int column)
    : QObject(model), m_model(model), m_column(column)
{
    // of() finds the index again by this name, so both places must build it alike.
    setObjectName(QStringLiteral("list_text_index_%1").arg(column));
    // These four signals share one parameter list and so fit one array; the others differ and are
    // connected singly.
    for (const auto signal :
         {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved,
          &QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
        connect(model, signal, this, &ListTextIndex::drop);
    connect(model, &QAbstractItemModel::rowsMoved, this, &ListTextIndex::drop);
    connect(model, &QAbstractItemModel::columnsMoved, this, &ListTextIndex::drop);
    connect(model, &QAbstractItemModel::dataChanged, this, &ListTextIndex::drop);
    connect(model, &QAbstractItemModel::modelReset, this, &ListTextIndex::drop);
    connect(model, &QAbstractItemModel::layoutChanged, this, &ListTextIndex::drop);
}

const ListTextIndex &ListTextIndex::of(const QAbstractItemModel *model, int column)
{
    // The cast is needed because the index becomes a child of the model, which deletes it with
    // itself.
    auto *owner = const_cast<QAbstractItemModel *>(model);
    const QString name = QStringLiteral("list_text_index_%1").arg(column);
    if (auto *index = owner->findChild<ListTextIndex *>(name, Qt::FindDirectChildrenOnly))
        return *index;
    return *new ListTextIndex(owner, column);
}

void ListTextIndex::build() const
{
    if (m_built)
        return;
    m_rows.clear();
    const int rows = m_model->rowCount();
    m_rows.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        const QString text = m_model->index(row, m_column).data(Qt::DisplayRole).toString();
        // A new text starts at count 0, so only its first row is stored: X, Y, X gives X row 0 and
        // count 2.
        Rows &entry = m_rows[text];
        if (entry.count++ == 0)
            entry.first = row;
    }
    m_built = true;
}

int ListTextIndex::first_row(const QString &text) const
{
    build();
    // value() gives a default entry for an unknown text, hence -1, and adds nothing to the table.
    return m_rows.value(text).first;
}

int ListTextIndex::count(const QString &text) const
{
    build();
    return m_rows.value(text).count;
}
