#include "specialfilterproxymodel.h"

#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"

#include "foundation/attributetables.h"
#include "foundation/elementkinds.h"
#include "foundation/itemroles.h"

#include <QRegExp>
#include <QRegularExpression>
#include <QStandardItemModel>

namespace {

// What the kinds expression "^(folder|material|component|link)", without case, matches.
bool starts_with_element_kind(const QString &text)
{
    for (const QString *kind : {&folder_code, &material_code, &component_code, &link_code}) {
        if (text.startsWith(*kind, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

SpecialFilterProxyModel::SpecialFilterProxyModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    connect(this, &QAbstractProxyModel::sourceModelChanged, this, [this] {
        m_cells = qobject_cast<const QStandardItemModel *>(sourceModel());
        m_catalog_flags = qobject_cast<const CatalogModel *>(sourceModel()) != nullptr;
    });
}

void SpecialFilterProxyModel::set_custom_filter(const QString &search_number,
                                                const QString &search_type)
{
    m_search_number = search_number;
    m_search_type = search_type;
}

void SpecialFilterProxyModel::set_literal_filter(const QRegularExpression &expression,
                                                 const QString &text, int mode)
{
    m_literal_expression = expression;
    m_literal_text = text;
    m_literal_mode = mode >= 0 && mode <= 3 ? mode : -1;
    m_literal_case = expression.patternOptions() & QRegularExpression::CaseInsensitiveOption
                         ? Qt::CaseInsensitive
                         : Qt::CaseSensitive;
}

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

bool SpecialFilterProxyModel::kinds_expression() const
{
    const QRegularExpression expression = filterRegularExpression();
    if (expression != m_checked_expression) {
        m_checked_kinds = is_kinds_expression(expression);
        m_checked_expression = expression;
    }
    return m_checked_kinds;
}

const QStandardItem *SpecialFilterProxyModel::cell_parent(const QModelIndex &source_parent) const
{
    if (m_cells == nullptr)
        return nullptr;
    return source_parent.isValid() ? m_cells->itemFromIndex(source_parent)
                                   : m_cells->invisibleRootItem();
}

const CatalogItem *SpecialFilterProxyModel::key_cell(int source_row,
                                                     const QModelIndex &source_parent) const
{
    const QStandardItem *parent = cell_parent(source_parent);
    return parent != nullptr ? CatalogItem::from(parent->child(source_row, filterKeyColumn()))
                             : nullptr;
}

bool SpecialFilterProxyModel::kinds_read_from_cells() const
{
    return m_cells != nullptr && filterRole() == type_role && !active_custom_filter() &&
           kinds_expression();
}

bool SpecialFilterProxyModel::is_kinds_expression(const QRegularExpression &expression) const
{
    return !pattern_filter.isEmpty() && expression.pattern() == pattern_filter &&
           expression.patternOptions() == QRegularExpression::CaseInsensitiveOption;
}

// The expression may be set either as a QRegularExpression or through the older QRegExp
// setters (fixed string, wildcard); whichever was set last is the one in force.
// Called for every row of a big catalog at each filtering: the expression is fetched once by the
// caller, and the two common cases skip the expression engine.
bool SpecialFilterProxyModel::expression_matches(const QRegularExpression &expression,
                                                 const QString &text) const
{
    if (!expression.pattern().isEmpty()) {
        // A typed search is compared as text while its expression is the one in force.
        if (m_literal_mode >= 0 && expression == m_literal_expression)
            return literal_matches(text);
        // The tree's own filter runs for every row a view opens: the kinds are compared as text.
        if (is_kinds_expression(expression))
            return starts_with_element_kind(text);
        return expression.match(text).hasMatch();
    }
    return filterRegExp().indexIn(text) != -1;
}

void SpecialFilterProxyModel::setSourceModel(QAbstractItemModel *source)
{
    // Followed before the filter connects to it: a change the filter judges again is noted anew.
    m_arrows.follow(qobject_cast<const QStandardItemModel *>(source));
    QSortFilterProxyModel::setSourceModel(source);
}

RowArrows::Arrow SpecialFilterProxyModel::arrow_of(const QStandardItem &cells) const
{
    if (!cells.hasChildren())
        return RowArrows::Arrow::none;
    const int last = cells.rowCount() - 1;
    const CatalogItem *cell = CatalogItem::from(cells.child(last, filterKeyColumn()));
    if (cell == nullptr)
        return RowArrows::Arrow::unknown;
    if (starts_with_element_kind(cell->kind_code()))
        return RowArrows::Arrow::shown;
    // A hidden row shows when a row below it does: the full mapping decides.
    const QStandardItem *row = cells.child(last, 0);
    if (isRecursiveFilteringEnabled() && row != nullptr && row->hasChildren())
        return RowArrows::Arrow::unknown;
    return RowArrows::Arrow::none;
}

bool SpecialFilterProxyModel::hasChildren(const QModelIndex &parent) const
{
    const QAbstractItemModel *model = sourceModel();
    // The expression is read once for each of the rows a view lays out.
    if (model == nullptr || active_custom_filter() || !kinds_expression())
        return QSortFilterProxyModel::hasChildren(parent);
    const QModelIndex source_parent = mapToSource(parent);
    if (parent.isValid() && !source_parent.isValid())
        return false;
    // The notes and the last row speak for the tree's own kinds filter only, as in
    // filterAcceptsRow(): any other expression or a search goes through the rows themselves.
    const bool kinds_of_cells = m_cells != nullptr && filterRole() == type_role;
    if (kinds_of_cells && source_parent.isValid() && source_parent.column() == 0) {
        // A row noted when it was judged is answered without reading its cells again: laying
        // out a folder of millions of rows reads none of the cells below them.
        const QStandardItem *holder = cell_parent(source_parent.parent());
        switch (m_arrows.arrow(holder, source_parent.row())) {
        case RowArrows::Arrow::shown:
            return true;
        case RowArrows::Arrow::none:
            return false;
        case RowArrows::Arrow::unknown:
            break;
        }
    }
    // Element rows follow the attribute rows: the last row decides at once, without walking
    // the attribute rows of every material a view lays out.
    if (const QStandardItem *cells = kinds_of_cells ? cell_parent(source_parent) : nullptr) {
        // Asked for each of the rows a view lays out: the cell is read once, not through the
        // model for each question.
        const RowArrows::Arrow arrow = arrow_of(*cells);
        if (arrow != RowArrows::Arrow::unknown) {
            if (source_parent.isValid() && source_parent.column() == 0)
                m_arrows.note(cell_parent(source_parent.parent()), source_parent.row(),
                              arrow == RowArrows::Arrow::shown);
            return arrow == RowArrows::Arrow::shown;
        }
        if (!cells->hasChildren())
            return false;
        const int last = cells->rowCount() - 1;
        if (!CatalogItem::from(cells->child(last, filterKeyColumn())) &&
            filterAcceptsRow(last, source_parent))
            return true;
        return QSortFilterProxyModel::hasChildren(parent);
    }
    if (!model->hasChildren(source_parent) || model->columnCount(source_parent) == 0)
        return false;
    const int last = model->rowCount(source_parent) - 1;
    if (filterAcceptsRow(last, source_parent))
        return true;
    // A hidden row shows when a row below it does: the full mapping decides.
    if (isRecursiveFilteringEnabled() && model->hasChildren(model->index(last, 0, source_parent)))
        return QSortFilterProxyModel::hasChildren(parent);
    return false;
}

Qt::ItemFlags SpecialFilterProxyModel::flags(const QModelIndex &index) const
{
    if (m_catalog_flags && index.column() == 0 && index.model() == this) {
        const QModelIndex source = mapToSource(index);
        if (source.isValid() &&
            m_arrows.default_flags(cell_parent(source.parent()), source.row())) {
            static const Qt::ItemFlags defaults = QStandardItem().flags();
            return defaults;
        }
    }
    return QSortFilterProxyModel::flags(index);
}

bool SpecialFilterProxyModel::filterAcceptsRow(int source_row,
                                               const QModelIndex &source_parent) const
{
    // The tree's own filter is asked for every row a view lays out: a catalog cell gives its
    // kind as it is, without the value the model would wrap it in.
    if (kinds_read_from_cells()) {
        if (const CatalogItem *cell = key_cell(source_row, source_parent)) {
            // The row's cell is at hand: whether it shows an arrow is noted now, which spares
            // a view laying out the row a read of its cells.
            if (filterKeyColumn() == 0) {
                const QStandardItem *parent = cell_parent(source_parent);
                const RowArrows::Arrow arrow = arrow_of(*cell);
                if (arrow != RowArrows::Arrow::unknown)
                    m_arrows.note(parent, source_row, arrow == RowArrows::Arrow::shown);
                if (m_catalog_flags && !cell->has_own_flags())
                    m_arrows.note_default_flags(parent, source_row);
            }
            return starts_with_element_kind(cell->kind_code());
        }
    }
    const QRegularExpression expression = filterRegularExpression();
    if (expression.pattern().isEmpty() && filterRegExp().isEmpty())
        return true;
    const QAbstractItemModel *model = sourceModel();
    if (model == nullptr)
        return false;
    const QModelIndex key = model->index(source_row, filterKeyColumn(), source_parent);
    const QVariant text = key.data(filterRole());
    if (!key.isValid() || text.userType() != QMetaType::QString)
        return false;
    if (!expression_matches(expression, text.toString()))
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
