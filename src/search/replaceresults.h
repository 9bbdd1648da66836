#pragma once

#include "tree/itemkind.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include "tree/catalogmodel.h"
class QStandardItem;

// One element found by the search-and-replace window.
struct ReplaceResult
{
    QUuid guid;
    QStandardItem *element = nullptr;
    QString path;
    ItemKind kind = ItemKind::material;
};

// The elements found by the last search, keyed by their guid so that two elements with the
// same path stay two results. The element pointers are only trusted while the tree they came
// from keeps its rows: any insertion, removal, move or reset of that model (or its deletion)
// marks the results outdated, and an outdated result is never handed out again.
class ReplaceResults : public QObject
{
    Q_OBJECT

public:
    explicit ReplaceResults(QObject *parent = nullptr);

    // Replaces the results by those of a search run on `model`.
    void set_results(CatalogModel *model, const QList<ReplaceResult> &results);
    void clear();

    bool isEmpty() const { return m_order.isEmpty(); }
    int size() const { return m_order.size(); }
    // The guids in the order the search found them.
    const QList<QUuid> &guids() const { return m_order; }
    // The result of that guid, or null when it is not listed or the results are outdated.
    const ReplaceResult *result(const QUuid &guid) const;
    // The path a result was listed under, also once outdated; empty when never listed.
    QString path_of(const QUuid &guid) const { return m_results.value(guid).path; }
    // Removes the listed results of those guids.
    void remove(const QList<QUuid> &guids);

    // Whether the tree changed its rows since the search (or is gone, or is another one).
    bool outdated(const CatalogModel *current = nullptr) const;
    CatalogModel *model() const { return m_model.data(); }

signals:
    // The tree changed its rows after the search: the listed results must not be used.
    void results_outdated();

private:
    void watch(CatalogModel *model);
    void mark_outdated();

    QPointer<CatalogModel> m_model;
    bool m_outdated = false;
    QList<QUuid> m_order;
    QHash<QUuid, ReplaceResult> m_results;
    QList<QMetaObject::Connection> m_connections;
};
