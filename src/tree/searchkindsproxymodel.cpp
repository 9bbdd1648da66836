#include "searchkindsproxymodel.h"

#include <QRegExp>
#include <QRegularExpression>

SearchKindsProxyModel::SearchKindsProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}

bool SearchKindsProxyModel::hasChildren(const QModelIndex &parent) const
{
    const QAbstractItemModel *model = sourceModel();
    const bool filtering =
        !filterRegularExpression().pattern().isEmpty() || !filterRegExp().isEmpty();
    if (model == nullptr || filtering)
        return QSortFilterProxyModel::hasChildren(parent);
    const QModelIndex source_parent = mapToSource(parent);
    if (parent.isValid() && !source_parent.isValid())
        return false;
    return model->hasChildren(source_parent) && model->columnCount(source_parent) > 0;
}
