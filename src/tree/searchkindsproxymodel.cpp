#include "searchkindsproxymodel.h"

#include <QRegularExpression>

SearchKindsProxyModel::SearchKindsProxyModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    // Held as a regular expression from the start: hasChildren() reads it without a copy of the
    // older QRegExp being made for each row.
    setFilterRegularExpression(QRegularExpression());
}

bool SearchKindsProxyModel::hasChildren(const QModelIndex &parent) const
{
    const QAbstractItemModel *model = sourceModel();
    if (model == nullptr || !filterRegularExpression().pattern().isEmpty())
        return QSortFilterProxyModel::hasChildren(parent);
    const QModelIndex source_parent = mapToSource(parent);
    if (parent.isValid() && !source_parent.isValid())
        return false;
    // A source row that shows children shows columns too; asking for its columns would build
    // the mapping this spares.
    return model->hasChildren(source_parent);
}
