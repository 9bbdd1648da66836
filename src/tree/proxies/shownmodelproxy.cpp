/*
 * Answers a view's questions with another model's answers, changing only the model a position
 * names and keeping its row, column and pointer. Each query asks shown() first and falls back to
 * the own_ calls when it is null. follow() repeats the shown model's signals as this model's, so
 * the counts read through shown() change between the matching begin and end calls. Changes of
 * layout and switches of model carry the persistent positions across by way of another model's
 * positions.
 */
#include "shownmodelproxy.h"

namespace {

// A position of another model rebuilt from the row, column and pointer a proxy keeps of it, as
// QIdentityProxyModel does: createIndex is protected, but may be reached through a member
// pointer named by a derived class.
class PositionOf : public QAbstractItemModel
{
public:
    static QModelIndex make(const QAbstractItemModel *model, int row, int column, void *pointer)
    {
        using Create = QModelIndex (QAbstractItemModel::*)(int, int, void *) const;
        // createIndex is overloaded for a pointer and for an integer id, and the cast picks the
        // pointer one. It runs on `model` itself, so the position made belongs to that model.
        return (model->*static_cast<Create>(&PositionOf::createIndex))(row, column, pointer);
    }
};

} // namespace

QModelIndex ShownModelProxy::position_of(const QAbstractItemModel *model, int row, int column,
                                         void *pointer)
{
    return PositionOf::make(model, row, column, pointer);
}

QModelIndex ShownModelProxy::to_shown(const QAbstractItemModel *shown,
                                      const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    // The pointer is handed on unread, so a position of any other model would reach the shown
    // model with a pointer that model never gave out.
    Q_ASSERT(index.model() == this);
    return position_of(shown, index.row(), index.column(), index.internalPointer());
}

// Nothing here checks which model the position came from: callers must pass one of the shown
// model. Row 4, column 1 with its pointer stays row 4, column 1 with the same pointer.
QModelIndex ShownModelProxy::from_shown(const QModelIndex &index) const
{
    return index.isValid() ? createIndex(index.row(), index.column(), index.internalPointer())
                           : QModelIndex();
}

QList<QPersistentModelIndex>
ShownModelProxy::from_shown(const QList<QPersistentModelIndex> &parents) const
{
    QList<QPersistentModelIndex> mapped;
    mapped.reserve(parents.size());
    // An invalid parent, the root, stays in the list as an invalid position, and an empty list
    // stays empty, which in Qt's layout signals means the whole model.
    for (const QPersistentModelIndex &parent : parents)
        mapped.append(from_shown(parent));
    return mapped;
}

QModelIndex ShownModelProxy::index(int row, int column, const QModelIndex &parent) const
{
    // The shown model judges the range: when it answers with an invalid position, from_shown()
    // keeps it invalid.
    if (const QAbstractItemModel *model = shown())
        return from_shown(model->index(row, column, to_shown(model, parent)));
    return own_index(row, column, parent);
}

QModelIndex ShownModelProxy::parent(const QModelIndex &child) const
{
    if (const QAbstractItemModel *model = shown())
        return from_shown(to_shown(model, child).parent());
    return own_parent(child);
}

QModelIndex ShownModelProxy::sibling(int row, int column, const QModelIndex &index) const
{
    if (const QAbstractItemModel *model = shown())
        return from_shown(to_shown(model, index).sibling(row, column));
    return own_sibling(row, column, index);
}

int ShownModelProxy::rowCount(const QModelIndex &parent) const
{
    if (const QAbstractItemModel *model = shown())
        return model->rowCount(to_shown(model, parent));
    return own_row_count(parent);
}

int ShownModelProxy::columnCount(const QModelIndex &parent) const
{
    if (const QAbstractItemModel *model = shown())
        return model->columnCount(to_shown(model, parent));
    return own_column_count(parent);
}

bool ShownModelProxy::hasChildren(const QModelIndex &parent) const
{
    // Asked as its own question, not as a row count: a filter such as SpecialFilterProxyModel can
    // often answer it without building the row's mapping.
    if (const QAbstractItemModel *model = shown())
        return model->hasChildren(to_shown(model, parent));
    return own_children(parent);
}

Qt::ItemFlags ShownModelProxy::flags(const QModelIndex &index) const
{
    if (const QAbstractItemModel *model = shown())
        return model->flags(to_shown(model, index));
    return own_flags(index);
}

QVariant ShownModelProxy::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (const QAbstractItemModel *model = shown())
        return model->headerData(section, orientation, role);
    return own_header(section, orientation, role);
}

// The defaults from here on agree with each other as an empty model. A derived model with rows of
// its own must keep its overrides in agreement too; own_children() is not worked out from
// own_row_count().
QModelIndex ShownModelProxy::own_index(int, int, const QModelIndex &) const
{
    return QModelIndex();
}

QModelIndex ShownModelProxy::own_parent(const QModelIndex &) const
{
    return QModelIndex();
}

QModelIndex ShownModelProxy::own_sibling(int, int, const QModelIndex &) const
{
    return QModelIndex();
}

int ShownModelProxy::own_row_count(const QModelIndex &) const
{
    return 0;
}

int ShownModelProxy::own_column_count(const QModelIndex &) const
{
    return 0;
}

bool ShownModelProxy::own_children(const QModelIndex &) const
{
    return false;
}

Qt::ItemFlags ShownModelProxy::own_flags(const QModelIndex &) const
{
    return Qt::NoItemFlags;
}

QVariant ShownModelProxy::own_header(int, Qt::Orientation, int) const
{
    return QVariant();
}

void ShownModelProxy::follow(const QAbstractItemModel *shown)
{
    using Model = QAbstractItemModel;
    // The assignment drops the handles of an earlier follow() without ending its connections, so
    // unfollow() has to come first, as in switch_shown().
    m_followed = {
        connect(shown, &Model::rowsAboutToBeInserted, this,
                [this](const QModelIndex &parent, int first, int last) {
                    // Rows are the same in both models, so only the parent is translated. Qt notes
                    // here which persistent positions will shift, which must happen while the old
                    // rows still stand.
                    beginInsertRows(from_shown(parent), first, last);
                }),
        connect(shown, &Model::rowsInserted, this, [this] { endInsertRows(); }),
        connect(shown, &Model::rowsAboutToBeRemoved, this,
                [this](const QModelIndex &parent, int first, int last) {
                    // Must come before beginRemoveRows(), which already picks the persistent
                    // positions to shift or drop.
                    end_positions_gone();
                    beginRemoveRows(from_shown(parent), first, last);
                }),
        connect(shown, &Model::rowsRemoved, this, [this] { endRemoveRows(); }),
        connect(shown, &Model::rowsAboutToBeMoved, this,
                [this](const QModelIndex &parent, int first, int last,
                       const QModelIndex &destination, int row) {
                    beginMoveRows(from_shown(parent), first, last, from_shown(destination), row);
                }),
        connect(shown, &Model::rowsMoved, this, [this] { endMoveRows(); }),
        connect(shown, &Model::columnsAboutToBeInserted, this,
                [this](const QModelIndex &parent, int first, int last) {
                    beginInsertColumns(from_shown(parent), first, last);
                }),
        connect(shown, &Model::columnsInserted, this, [this] { endInsertColumns(); }),
        connect(shown, &Model::columnsAboutToBeRemoved, this,
                [this](const QModelIndex &parent, int first, int last) {
                    beginRemoveColumns(from_shown(parent), first, last);
                }),
        connect(shown, &Model::columnsRemoved, this, [this] { endRemoveColumns(); }),
        connect(shown, &Model::columnsAboutToBeMoved, this,
                [this](const QModelIndex &parent, int first, int last,
                       const QModelIndex &destination, int column) {
                    beginMoveColumns(from_shown(parent), first, last, from_shown(destination),
                                     column);
                }),
        connect(shown, &Model::columnsMoved, this, [this] { endMoveColumns(); }),
        connect(shown, &Model::dataChanged, this,
                [this](const QModelIndex &top_left, const QModelIndex &bottom_right,
                       const QVector<int> &roles) {
                    emit dataChanged(from_shown(top_left), from_shown(bottom_right), roles);
                }),
        connect(shown, &Model::headerDataChanged, this, &ShownModelProxy::headerDataChanged),
        connect(shown, &Model::layoutAboutToBeChanged, this,
                &ShownModelProxy::layout_about_to_change),
        connect(shown, &Model::layoutChanged, this, &ShownModelProxy::layout_changed),
        connect(shown, &Model::modelAboutToBeReset, this, [this] { beginResetModel(); }),
        connect(shown, &Model::modelReset, this, [this] { endResetModel(); }),
    };
}

// Entry i of one list belongs to entry i of the other. For example, a position at row 2 is kept as
// row 7 of another model; if that row shows at row 0 after the change, `back` gives row 0 and the
// position moves there.
void ShownModelProxy::keep_positions(const std::function<QModelIndex(const QModelIndex &)> &keep)
{
    m_layout_positions = persistentIndexList();
    m_layout_kept.clear();
    m_layout_kept.reserve(m_layout_positions.size());
    // An invalid answer is appended as well, since skipping one would pair all later positions
    // with the wrong rows.
    for (const QModelIndex &position : qAsConst(m_layout_positions))
        m_layout_kept.append(keep(position));
}

void ShownModelProxy::move_positions(const std::function<QModelIndex(const QModelIndex &)> &back)
{
    QModelIndexList moved;
    moved.reserve(m_layout_kept.size());
    for (const QPersistentModelIndex &kept : qAsConst(m_layout_kept))
        moved.append(back(kept));
    // Where `back` gives an invalid position, the persistent position ends.
    changePersistentIndexList(m_layout_positions, moved);
    // Persistent positions burden their model with updates for as long as they live, so they are
    // let go at once.
    m_layout_positions.clear();
    m_layout_kept.clear();
}

void ShownModelProxy::end_positions_gone()
{
    // A copy is walked, because changePersistentIndex() alters the model's own record of these
    // positions.
    const QModelIndexList positions = persistentIndexList();
    for (const QModelIndex &position : positions) {
        for (QModelIndex up = position; up.isValid(); up = up.parent()) {
            // Positions are equal only with the same row, column, pointer and model, so a row that
            // now holds something else fails as surely as a missing one. Ancestors are tested too,
            // since a position may still look right under a parent that is gone.
            if (index(up.row(), up.column(), up.parent()) != up) {
                changePersistentIndex(position, QModelIndex());
                break;
            }
        }
    }
}

void ShownModelProxy::unfollow()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_followed))
        disconnect(connection);
    m_followed.clear();
}

void ShownModelProxy::switch_shown(const std::function<void()> &change)
{
    emit layoutAboutToBeChanged();
    // Read after the signal, because views may make persistent positions in answer to it.
    const QModelIndexList positions = persistentIndexList();
    QModelIndexList sources;
    sources.reserve(positions.size());
    // Mapped while the old model is still shown; after `change` the same call would go through the
    // new one.
    for (const QModelIndex &position : positions)
        sources.append(mapToSource(position));
    // Ended before `change`, so that signals of the old model are not passed on during the switch
    // and the connections `change` makes are kept.
    unfollow();
    change();
    QModelIndexList moved;
    moved.reserve(sources.size());
    for (const QModelIndex &source : qAsConst(sources))
        moved.append(mapFromSource(source));
    changePersistentIndexList(positions, moved);
    emit layoutChanged();
}
