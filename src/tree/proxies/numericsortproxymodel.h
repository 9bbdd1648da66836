#pragma once

#include <QCollator>
#include <QSortFilterProxyModel>

#include <optional>

// Sorts one column by the whole numbers its cells carry under type_role (so "@OBJ@=2" comes
// before "@OBJ@=10"; -1: no such column); other columns, and cells without such a number, sort
// as usual. A locale-aware sort compares texts as the current default locale does (the
// interface language's), also after it has changed: the attribute lists share this comparison.
class NumericSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit NumericSortProxyModel(int numeric_column, QObject *parent = nullptr);

    int numeric_column() const { return m_numeric_column; }

protected:
    bool lessThan(const QModelIndex &source_left, const QModelIndex &source_right) const override;

private:
    const QCollator &collator() const;

    int m_numeric_column;
    mutable std::optional<QCollator> m_collator;
};
