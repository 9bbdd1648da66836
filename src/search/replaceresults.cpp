/*
 * Holds search results in found order beside a hash by guid, and listens to the searched model so
 * that a change to its rows blocks further use of the element pointers. Storing a new search
 * clears the old state first, then watches the new model. Text changes are not listened to, so
 * writing replacements does not itself outdate the results.
 */
#include "replaceresults.h"

ReplaceResults::ReplaceResults(QObject *parent) : QObject(parent) {}

void ReplaceResults::watch(CatalogModel *model)
{
    // Old connections go first, otherwise a previously searched tree could still outdate the new
    // results.
    for (const QMetaObject::Connection &connection : m_connections)
        disconnect(connection);
    m_connections.clear();
    m_model = model;
    if (model == nullptr)
        return;
    // Removals are caught before the rows go, so no pointer is used once freed.
    m_connections = {
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &ReplaceResults::mark_outdated),
        connect(model, &QAbstractItemModel::rowsInserted, this, &ReplaceResults::mark_outdated),
        connect(model, &QAbstractItemModel::rowsMoved, this, &ReplaceResults::mark_outdated),
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this,
                &ReplaceResults::mark_outdated),
        connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this,
                &ReplaceResults::mark_outdated),
        connect(model, &QObject::destroyed, this, &ReplaceResults::mark_outdated),
    };
}

void ReplaceResults::set_results(CatalogModel *model, const QList<ReplaceResult> &results)
{
    clear();
    watch(model);
    for (const ReplaceResult &result : results) {
        // The first result for a guid wins, keeping the order list and the hash in step.
        if (result.guid.isNull() || m_results.contains(result.guid))
            continue;
        m_order.append(result.guid);
        m_results.insert(result.guid, result);
    }
}

void ReplaceResults::clear()
{
    watch(nullptr);
    m_order.clear();
    m_results.clear();
    m_outdated = false;
}

const ReplaceResult *ReplaceResults::result(const QUuid &guid) const
{
    if (m_outdated || m_model.isNull())
        return nullptr;
    const auto found = m_results.constFind(guid);
    // The pointer refers into the hash, so it must not be kept across a removal, a clear or a new
    // search.
    return found == m_results.constEnd() ? nullptr : &found.value();
}

void ReplaceResults::remove(const QList<QUuid> &guids)
{
    for (const QUuid &guid : guids) {
        if (m_results.remove(guid) > 0)
            m_order.removeOne(guid);
    }
}

bool ReplaceResults::outdated(const CatalogModel *current) const
{
    if (m_outdated)
        return true;
    if (m_model.isNull())
        return !m_order.isEmpty();
    return current != nullptr && current != m_model.data();
}

void ReplaceResults::mark_outdated()
{
    // The signal goes out once per search, however many row changes follow.
    if (m_outdated)
        return;
    m_outdated = true;
    emit results_outdated();
}
