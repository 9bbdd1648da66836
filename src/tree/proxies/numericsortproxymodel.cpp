/*
 * Compares two cells in up to three steps: by whole number when they stand in the numeric column
 * and both hold one, then by collator when the sort is locale aware and both are strings, else by
 * the base class. The collator is made at the first text comparison and kept for the next ones.
 */
#include "numericsortproxymodel.h"

#include "foundation/itemroles.h"

namespace {

// The whole number under type_role, when the cell holds one.
bool whole_number(const QModelIndex &index, qlonglong *number)
{
    const QVariant value = index.data(type_role);
    if (!value.isValid())
        return false;
    // The stored type decides, not the content: a string "10" or a double gives false and leaves
    // *number as it was.
    switch (static_cast<QMetaType::Type>(value.type())) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
        *number = value.toLongLong();
        return true;
    default:
        return false;
    }
}

} // namespace

NumericSortProxyModel::NumericSortProxyModel(int numeric_column, QObject *parent)
    : QSortFilterProxyModel(parent), m_numeric_column(numeric_column)
{
}

bool NumericSortProxyModel::lessThan(const QModelIndex &source_left,
                                     const QModelIndex &source_right) const
{
    // A sort compares cells of one column, so the left cell's column decides.
    if (source_left.isValid() && source_right.isValid() &&
        source_left.column() == m_numeric_column) {
        qlonglong left = 0;
        qlonglong right = 0;
        // Numbers 2 and 10 sort as 2, 10, where texts would put "10" first. If just one cell holds
        // a number, the comparisons below decide.
        if (whole_number(source_left, &left) && whole_number(source_right, &right))
            return left < right;
    }
    if (isSortLocaleAware()) {
        const QVariant left = source_left.data(sortRole());
        const QVariant right = source_right.data(sortRole());
        if (left.type() == QVariant::String && right.type() == QVariant::String)
            return collator().compare(left.toString(), right.toString()) < 0;
    }
    return QSortFilterProxyModel::lessThan(source_left, source_right);
}

const QCollator &NumericSortProxyModel::collator() const
{
    // Qt's own locale-aware comparison keeps the locale of its first use.
    const QLocale locale;
    if (!m_collator || m_collator->locale() != locale)
        m_collator.emplace(locale);
    // Checked after the locale, since a collator just made has its default case setting, not the
    // sort's.
    if (m_collator->caseSensitivity() != sortCaseSensitivity())
        m_collator->setCaseSensitivity(sortCaseSensitivity());
    return *m_collator;
}
