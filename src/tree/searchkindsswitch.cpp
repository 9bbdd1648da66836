/*
 * Presents a catalog's source model either directly or, while a kinds expression with a pattern is
 * set, through a filter it owns. Callers get this model's own positions, which are turned into
 * positions of the shown model and back around calls to it. set_kinds() and setSourceModel()
 * decide which of the two models is shown, and follow() then passes on that model's changes. A
 * layout change comes as a pair of calls sharing m_layout_positions and m_layout_shown.
 */
#include "searchkindsswitch.h"

#include "searchkindsproxymodel.h"

SearchKindsSwitch::SearchKindsSwitch(QObject *parent)
    : ShownModelProxy(parent), m_kinds(new SearchKindsProxyModel(this))
{
}

SearchKindsSwitch::~SearchKindsSwitch() = default;

bool SearchKindsSwitch::searching() const
{
    return m_searching;
}

// Keeps m_searching in step with whether the filter has a source, so that shown() does not pick a
// filter without one.
void SearchKindsSwitch::set_kinds_source(QAbstractItemModel *source)
{
    m_kinds->setSourceModel(source);
    m_searching = source != nullptr;
}

QAbstractItemModel *SearchKindsSwitch::shown() const
{
    return searching() ? m_kinds : sourceModel();
}

QModelIndex SearchKindsSwitch::to_shown(const QModelIndex &index) const
{
    return ShownModelProxy::to_shown(shown(), index);
}

QRegularExpression SearchKindsSwitch::kinds() const
{
    return m_kinds->filterRegularExpression();
}

bool SearchKindsSwitch::set_kinds(const QRegularExpression &kinds)
{
    // Equality covers the pattern and its options, so the same pattern with another case option
    // counts as a change.
    if (kinds == m_kinds->filterRegularExpression())
        return false;
    // Without a source no search can start: the expression is only kept, and setSourceModel()
    // starts the search when a source comes.
    const bool search = !kinds.pattern().isEmpty() && sourceModel() != nullptr;
    if (search == searching()) {
        // Still searching, or still not (the expression is then kept for kinds()).
        m_kinds->setFilterRegularExpression(kinds);
        return true;
    }
    switch_shown([this, search, &kinds] {
        // The kinds filter has a source only during a search, and filters it once.
        if (search) {
            m_kinds->setFilterRegularExpression(kinds);
            set_kinds_source(sourceModel());
        } else {
            // The source goes first: a new expression on a filter still attached would filter rows
            // again for a result dropped at once.
            set_kinds_source(nullptr);
            m_kinds->setFilterRegularExpression(kinds);
        }
        // shown() is asked after m_searching has changed, so it answers with the model of the new
        // state.
        follow(shown());
    });
    return true;
}

void SearchKindsSwitch::setSourceModel(QAbstractItemModel *source)
{
    beginResetModel();
    // The filter announces its own reset when its source is replaced below; unfollowed, it cannot
    // pass that on in the middle of this one.
    unfollow();
    // A running search goes on in the new source, or ends with a null one. An expression kept
    // while there was no source starts its search here.
    if (searching() || (source != nullptr && !kinds().pattern().isEmpty()))
        set_kinds_source(source);
    QAbstractProxyModel::setSourceModel(source);
    // A source destroyed leaves both models without one, as Qt empties them.
    disconnect(m_source_gone);
    // Only the present source may clear the flag: were the former connection kept, deleting the
    // former model would make shown() pass over the filter in the middle of a search.
    if (source != nullptr)
        m_source_gone = connect(source, &QObject::destroyed, this, [this] { m_searching = false; });
    if (shown() != nullptr)
        follow(shown());
    endResetModel();
}

void SearchKindsSwitch::layout_about_to_change(const QList<QPersistentModelIndex> &parents,
                                               QAbstractItemModel::LayoutChangeHint hint)
{
    // The signal comes before the list is taken, because receivers may create persistent positions
    // in answer to it, and those must be carried over too.
    emit layoutAboutToBeChanged(from_shown(parents), hint);
    m_layout_positions = persistentIndexList();
    m_layout_shown.clear();
    m_layout_shown.reserve(m_layout_positions.size());
    for (const QModelIndex &position : qAsConst(m_layout_positions))
        m_layout_shown.append(to_shown(position));
}

void SearchKindsSwitch::layout_changed(const QList<QPersistentModelIndex> &parents,
                                       QAbstractItemModel::LayoutChangeHint hint)
{
    QModelIndexList moved;
    moved.reserve(m_layout_shown.size());
    // The shown model has moved its own persistent positions by now. Both lists run in step, so
    // entry 3 of the new list is where entry 3 of m_layout_positions now stands.
    for (const QPersistentModelIndex &shown : qAsConst(m_layout_shown))
        moved.append(from_shown(shown));
    changePersistentIndexList(m_layout_positions, moved);
    m_layout_positions.clear();
    m_layout_shown.clear();
    emit layoutChanged(from_shown(parents), hint);
}

QModelIndex SearchKindsSwitch::mapToSource(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    // Outside a search the shown model is the source itself, so the first step is already the
    // answer.
    return searching() ? m_kinds->mapToSource(to_shown(index)) : to_shown(index);
}

QModelIndex SearchKindsSwitch::mapFromSource(const QModelIndex &source) const
{
    if (!source.isValid())
        return QModelIndex();
    return from_shown(searching() ? m_kinds->mapFromSource(source) : source);
}

QModelIndex SearchKindsSwitch::index(int row, int column, const QModelIndex &parent) const
{
    // Long walks over the rows come through here, so the beat is called on every 4096th request:
    // at 4096, then at 8192.
    if (m_row_beat && ++m_rows_asked % 4096 == 0)
        m_row_beat();
    const QAbstractItemModel *model = shown();
    return model ? from_shown(model->index(row, column, to_shown(parent))) : QModelIndex();
}

void SearchKindsSwitch::set_row_beat(std::function<void()> beat)
{
    m_row_beat = std::move(beat);
    // A new beat waits a full 4096 requests; an empty function turns the beat off.
    m_rows_asked = 0;
}

QModelIndex SearchKindsSwitch::parent(const QModelIndex &child) const
{
    return from_shown(to_shown(child).parent());
}

QModelIndex SearchKindsSwitch::sibling(int row, int column, const QModelIndex &index) const
{
    return from_shown(to_shown(index).sibling(row, column));
}

int SearchKindsSwitch::rowCount(const QModelIndex &parent) const
{
    const QAbstractItemModel *model = shown();
    return model ? model->rowCount(to_shown(parent)) : 0;
}

int SearchKindsSwitch::columnCount(const QModelIndex &parent) const
{
    const QAbstractItemModel *model = shown();
    return model ? model->columnCount(to_shown(parent)) : 0;
}

bool SearchKindsSwitch::hasChildren(const QModelIndex &parent) const
{
    const QAbstractItemModel *model = shown();
    return model && model->hasChildren(to_shown(parent));
}

Qt::ItemFlags SearchKindsSwitch::flags(const QModelIndex &index) const
{
    // Asked twice for every row the view lays out and once for every selected row: passed on
    // as the other calls are, without a mapping to the source of the kinds filter.
    const QAbstractItemModel *model = shown();
    return model ? model->flags(to_shown(index)) : Qt::NoItemFlags;
}

QVariant SearchKindsSwitch::headerData(int section, Qt::Orientation orientation, int role) const
{
    const QAbstractItemModel *model = shown();
    return model ? model->headerData(section, orientation, role) : QVariant();
}
