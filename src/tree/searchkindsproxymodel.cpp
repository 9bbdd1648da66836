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
    // A source row that shows children shows columns too; asking for its columns would build
    // the mapping this spares.
    return model->hasChildren(source_parent);
}
