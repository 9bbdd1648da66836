#pragma once

#include <QSortFilterProxyModel>

// The filter of a catalog tree view that carries the searched kinds during a search, matched
// on the kind of each row's value cell, rows below a match shown as well. Its filter is set as
// a regular expression (setFilterRegularExpression), never as a QRegExp.
class SearchKindsProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit SearchKindsProxyModel(QObject *parent = nullptr);
};
