#pragma once

#include "tree/rowarrows.h"

#include <QRegularExpression>
#include <QSortFilterProxyModel>

class CatalogItem;
class QStandardItem;
class QStandardItemModel;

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

    // A typed text searched literally (mode 0 contains, 1 whole text, 2 starts with, 3 ends
    // with), compared as text while `expression`, the same search as a regular expression, is
    // the filter's expression: a big catalog is filtered several times faster.
    void set_literal_filter(const QRegularExpression &expression, const QString &text, int mode);

    const QString &search_number() const { return m_search_number; }
    const QString &search_type() const { return m_search_type; }

    // Without a search, whether a row shows children is asked for every row a view lays out:
    // it is answered from the source rows instead of building the row's mapping.
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    // Asked twice for each row a view lays out: a catalog row noted with the default flags when
    // it was judged is answered without reading its cell.
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void setSourceModel(QAbstractItemModel *source) override;

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex &source_parent) const override;

private:
    // Whether the expression in force is the tree's own (element kinds only).
    bool kinds_expression() const;
    // The catalog cell a row's filter key is read from, when the source holds catalog cells:
    // null for any other source or cell.
    const CatalogItem *key_cell(int source_row, const QModelIndex &source_parent) const;
    // The catalog cell whose children a source parent's rows are, or null (see key_cell()).
    const QStandardItem *cell_parent(const QModelIndex &source_parent) const;
    // Whether rows are judged by the kind of their catalog cell alone: the tree's own filter.
    bool kinds_read_from_cells() const;
    bool is_kinds_expression(const QRegularExpression &expression) const;
    // Whether the rows of `cells` show under the kinds filter, read from the last one (element
    // rows follow the attribute rows); unknown when only the full mapping can tell.
    RowArrows::Arrow arrow_of(const QStandardItem &cells) const;
    bool expression_matches(const QRegularExpression &expression, const QString &text) const;
    bool literal_matches(const QString &value) const;

    // The expression last found in force and whether it was the kinds expression: the same
    // expression shares its data, and is recognised again without reading its pattern.
    mutable QRegularExpression m_checked_expression;
    mutable bool m_checked_kinds = false;
    // The source as a model of catalog cells, or null.
    const QStandardItemModel *m_cells = nullptr;
    // Whether the source is a catalog, whose flags are its cells' own.
    bool m_catalog_flags = false;
    // Whether the rows judged under the kinds filter show an arrow and keep the default flags,
    // noted while judging them.
    mutable RowArrows m_arrows;

    QRegularExpression m_literal_expression;
    QString m_literal_text;
    int m_literal_mode = -1;
    Qt::CaseSensitivity m_literal_case = Qt::CaseInsensitive;
    // The number the row's number cell must equal.
    QString m_search_number;
    // A pattern text within which the row's kind code must occur.
    QString m_search_type;
};
