/*
 * Decides which rows of a catalog pass a search: the expression on the key column first, then the
 * kind and the number where these are set. The two setters only store their values, which are read
 * when rows are next filtered. A literal text can stand in for the expression, so that plain
 * string comparisons replace running it, but only while that same expression is in force.
 */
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

// The text and mode must accept the same values as the expression, since nothing here compares the
// two. A mode outside 0 to 3, such as 4, is stored as -1 and turns the comparison of plain text
// off.
void SpecialFilterProxyModel::set_literal_filter(const QRegularExpression &expression,
                                                 const QString &text, int mode)
{
    m_literal_expression = expression;
    m_literal_text = text;
    m_literal_mode = mode >= 0 && mode <= 3 ? mode : -1;
    // The case rule is read from the expression, so both ways of matching treat capitals alike.
    m_literal_case = expression.patternOptions() & QRegularExpression::CaseInsensitiveOption
                         ? Qt::CaseInsensitive
                         : Qt::CaseSensitive;
}

// Mode 0 takes the default branch. With the text "wall" and the value "wall tile", modes 0 and 2
// match, while 1 and 3 do not.
bool SpecialFilterProxyModel::literal_matches(const QString &value) const
{
    switch (m_literal_mode) {
    case 1:
        return value.compare(m_literal_text, m_literal_case) == 0;
    case 2:
        return value.startsWith(m_literal_text, m_literal_case);
    case 3:
        return value.endsWith(m_literal_text, m_literal_case);
    default:
        return value.contains(m_literal_text, m_literal_case);
    }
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
bool SpecialFilterProxyModel::filterAcceptsRow(int source_row,
                                               const QModelIndex &source_parent) const
{
    // Called for every row of a big catalog at each filtering: the expression is taken once.
    const QRegularExpression expression = filterRegularExpression();
    // An empty pattern means that the QRegExp, if there is one, is in force. When that is empty
    // too the row passes at once, before the kind and number conditions are reached.
    const bool regular = !expression.pattern().isEmpty();
    if (!regular && filterRegExp().isEmpty())
        return true;
    const QAbstractItemModel *model = sourceModel();
    if (model == nullptr)
        return false;
    const QModelIndex key = model->index(source_row, filterKeyColumn(), source_parent);
    const QVariant text = key.data(filterRole());
    // A value of another type is refused rather than converted: a cell holding the integer 12 does
    // not match the expression "1".
    if (!key.isValid() || text.userType() != QMetaType::QString)
        return false;
    const QString value = text.toString();
    // The expression may have been replaced since the literal text was stored; the comparison
    // keeps an old text from judging rows for a new expression.
    if (regular && m_literal_mode >= 0 && expression == m_literal_expression) {
        if (!literal_matches(value))
            return false;
    } else if (regular ? !expression.match(value).hasMatch()
                       : filterRegExp().indexIn(value) == -1) {
        return false;
    }
    if (!active_custom_filter())
        return true;

    if (!m_search_type.isEmpty()) {
        // An attribute row is judged by the kind of the element it belongs to.
        QVariant kind = model->index(source_row, col_cat_value, source_parent).data(type_role);
        if (kind.toString() == attribute_code) {
            // An attribute at the top level has no element to take a kind from, so it is refused.
            if (!source_parent.isValid())
                return false;
            kind = source_parent.data(type_role);
        }
        // The search runs from the row's code into m_search_type, not the other way round, so one
        // text holding several codes lets several kinds through.
        if (kind.userType() != QMetaType::QString || !m_search_type.contains(kind.toString()))
            return false;
    }
    // The number must be equal as a whole, so 12 does not accept 120. It is read from the row's
    // own cell, even for an attribute row.
    if (!m_search_number.isEmpty() &&
        model->index(source_row, col_cat_number, source_parent).data().toString() !=
            m_search_number)
        return false;
    return true;
}
