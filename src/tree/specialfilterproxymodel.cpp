#include "specialfilterproxymodel.h"

#include "foundation/attributetables.h"
#include "foundation/elementkinds.h"
#include "foundation/itemroles.h"

#include <QRegExp>
#include <QRegularExpression>

SpecialFilterProxyModel::SpecialFilterProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}

void SpecialFilterProxyModel::set_custom_filter(const QString &search_number,
                                                const QString &search_type)
{
    m_search_number = search_number;
    m_search_type = search_type;
}

void SpecialFilterProxyModel::clear_custom_filter()
{
    m_search_number.clear();
    m_search_type.clear();
}

bool SpecialFilterProxyModel::active_custom_filter() const
{
    return !m_search_number.isEmpty() || !m_search_type.isEmpty();
}

// The expression may be set either as a QRegularExpression or through the older QRegExp
// setters (fixed string, wildcard); whichever was set last is the one in force.
bool SpecialFilterProxyModel::expression_empty() const
{
    return filterRegularExpression().pattern().isEmpty() && filterRegExp().isEmpty();
}

bool SpecialFilterProxyModel::expression_matches(const QString &text) const
{
    if (!filterRegularExpression().pattern().isEmpty())
        return filterRegularExpression().match(text).hasMatch();
    return filterRegExp().indexIn(text) != -1;
}

bool SpecialFilterProxyModel::filterAcceptsRow(int source_row,
                                               const QModelIndex &source_parent) const
{
    if (expression_empty())
        return true;
    const QAbstractItemModel *model = sourceModel();
    if (model == nullptr)
        return false;
    const QModelIndex key = model->index(source_row, filterKeyColumn(), source_parent);
    const QVariant text = key.data(filterRole());
    if (!key.isValid() || text.userType() != QMetaType::QString)
        return false;
    if (!expression_matches(text.toString()))
        return false;
    if (!active_custom_filter())
        return true;

    if (!m_search_type.isEmpty()) {
        // An attribute row is judged by the kind of the element it belongs to.
        QVariant kind = model->index(source_row, col_cat_value, source_parent).data(type_role);
        if (kind.toString() == attribute_code) {
            if (!source_parent.isValid())
                return false;
            kind = source_parent.data(type_role);
        }
        if (kind.userType() != QMetaType::QString || !m_search_type.contains(kind.toString()))
            return false;
    }
    if (!m_search_number.isEmpty() &&
        model->index(source_row, col_cat_number, source_parent).data().toString() !=
            m_search_number)
        return false;
    return true;
}
