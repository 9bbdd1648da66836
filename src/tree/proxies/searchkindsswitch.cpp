/*
 * Shows a view either the source's rows or those of the kinds filter, and maps positions through
 * whichever is shown. shown() and both mappings depend on m_searching, which is set together with
 * the filter's source, so set_kinds changes it inside a layout switch and setSourceModel inside a
 * reset.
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

void SearchKindsSwitch::set_kinds_source(QAbstractItemModel *source)
{
    m_kinds->setSourceModel(source);
    m_searching = source != nullptr;
}

const QAbstractItemModel *SearchKindsSwitch::shown() const
{
    if (searching())
        return m_kinds;
    return sourceModel();
}

QRegularExpression SearchKindsSwitch::kinds() const
{
    return m_kinds->filterRegularExpression();
}

bool SearchKindsSwitch::set_kinds(const QRegularExpression &kinds)
{
    if (kinds == m_kinds->filterRegularExpression())
        return false;
    // Without a source the expression is just stored, and setSourceModel starts the search later.
    const bool search = !kinds.pattern().isEmpty() && sourceModel() != nullptr;
    if (search == searching()) {
        // Still searching, or still not (the expression is then kept for kinds()).
        m_kinds->setFilterRegularExpression(kinds);
        return true;
    }
    switch_shown([this, search, &kinds] {
        // The kinds filter has a source only during a search, and filters it once.
        if (search) {
            // Expression first, so the filter takes in the source under the new kinds.
            m_kinds->setFilterRegularExpression(kinds);
            set_kinds_source(sourceModel());
        } else {
            // Source away first, so the empty expression does not make the filter take in every
            // row just before it is dropped.
            set_kinds_source(nullptr);
            m_kinds->setFilterRegularExpression(kinds);
        }
        // Comes after the source change, as shown() reads the flag set there.
        follow(shown());
    });
    return true;
}

void SearchKindsSwitch::setSourceModel(QAbstractItemModel *source)
{
    beginResetModel();
    unfollow();
    // A running search passes on a null source too, which ends it; the pattern stays, so the next
    // source resumes it.
    if (searching() || (source != nullptr && !kinds().pattern().isEmpty()))
        set_kinds_source(source);
    QAbstractProxyModel::setSourceModel(source);
    // A source destroyed leaves both models without one, as Qt empties them.
    disconnect(m_source_gone);
    // The former connection is cut first, or the end of an old source would clear the flag during
    // a search over the new one.
    if (source != nullptr)
        m_source_gone = connect(source, &QObject::destroyed, this, [this] { m_searching = false; });
    if (shown() != nullptr)
        follow(shown());
    endResetModel();
}

void SearchKindsSwitch::layout_about_to_change(const QList<QPersistentModelIndex> &parents,
                                               QAbstractItemModel::LayoutChangeHint hint)
{
    emit layoutAboutToBeChanged(from_shown(parents), hint);
    // Kept after the signal, so that persistent positions its receivers create in answer are
    // included.
    keep_positions([this](const QModelIndex &position) { return to_shown(position); });
}

void SearchKindsSwitch::layout_changed(const QList<QPersistentModelIndex> &parents,
                                       QAbstractItemModel::LayoutChangeHint hint)
{
    // Moved before the signal, whose receivers read their persistent positions again.
    move_positions([this](const QModelIndex &shown) { return from_shown(shown); });
    emit layoutChanged(from_shown(parents), hint);
}

QModelIndex SearchKindsSwitch::mapToSource(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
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
    // Counts only while a beat is set: rows 1 to 4095 pass quietly, and row 4096 calls it.
    if (m_row_beat && ++m_rows_asked % 4096 == 0)
        m_row_beat();
    return ShownModelProxy::index(row, column, parent);
}

void SearchKindsSwitch::set_row_beat(std::function<void()> beat)
{
    m_row_beat = std::move(beat);
    m_rows_asked = 0;
}
