#pragma once

#include <QSortFilterProxyModel>

// The second filter of a catalog tree view, which carries the searched kinds during a search.
// Outside a search it lets every row through, so whether a row shows children is its source's
// answer: the view asks it for every row it lays out, and no mapping need be built for that.
// Its filter is set as a regular expression (setFilterRegularExpression), never as a QRegExp.
class SearchKindsProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit SearchKindsProxyModel(QObject *parent = nullptr);

    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
};
