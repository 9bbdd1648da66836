#pragma once

#include <QSortFilterProxyModel>

// The search filter of a catalog tree view: the standard expression on one column and role,
// plus two optional conditions, the element kind and the attribute number of the row.
class SpecialFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit SpecialFilterProxyModel(QObject *parent = nullptr);

    // The conditions take effect at the next filtering, which setting the expression, key
    // column or role starts.
    void set_custom_filter(const QString &search_number, const QString &search_type);
    void clear_custom_filter();
    bool active_custom_filter() const;

    const QString &search_number() const { return m_search_number; }
    const QString &search_type() const { return m_search_type; }

    // Without a search, whether a row shows children is asked for every row a view lays out:
    // it is answered from the source rows instead of building the row's mapping.
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex &source_parent) const override;

private:
    bool expression_empty() const;
    // Whether the expression in force is the tree's own (element kinds only).
    bool kinds_expression() const;
    bool expression_matches(const QString &text) const;

    // The number the row's number cell must equal.
    QString m_search_number;
    // A pattern text within which the row's kind code must occur.
    QString m_search_type;
};
