#include "searchkindsproxymodel.h"

#include "foundation/itemroles.h"

#include <QRegularExpression>

SearchKindsProxyModel::SearchKindsProxyModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    // Held as a regular expression from the start, as each search sets it; the case setting
    // then makes it the empty expression ignoring case.
    setFilterRegularExpression(QRegularExpression());
    setRecursiveFilteringEnabled(true);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    setSortLocaleAware(true);
    setFilterKeyColumn(col_cat_value);
    setFilterRole(type_role);
}
