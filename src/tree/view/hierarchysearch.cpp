#include "hierarchysearch.h"

#include "hierarchy.h"
#include "hierarchyexpansion.h"
#include "hierarchyselection.h"
#include "viewrows.h"

#include "tree/catalogmodel.h"
#include "tree/proxies/elementrowsswitch.h"
#include "tree/proxies/searchkindsswitch.h"
#include "tree/proxies/specialfilterproxymodel.h"

#include "foundation/elementkinds.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/maindatas.h"
#include "foundation/ui/busywindow.h"
#include "foundation/ui/messagedialog.h"

#include <QCoreApplication>
#include <QSet>
#include <QSortFilterProxyModel>

#include <algorithm>

namespace {

QString guid_of(const QModelIndex &index)
{
    return index.data(guid_role).toString();
}

} // namespace

HierarchySearch::HierarchySearch(Hierarchy &view) : m_view(view) {}

QRegularExpression HierarchySearch::kinds_expression()
{
    return QRegularExpression(pattern_filter, QRegularExpression::CaseInsensitiveOption);
}

QRegularExpression HierarchySearch::search_get_regex(const QString &text, int mode,
                                                     QRegularExpression::PatternOptions case_option)
{
    QString pattern;
    pattern.reserve(text.size() * 2);
    for (const QChar character : text) {
        if (!character.isLetterOrNumber() && character != QLatin1Char('_'))
            pattern.append(QLatin1Char('\\'));
        pattern.append(character);
    }
    switch (mode) {
    case 1:
        pattern = QLatin1Char('^') + pattern + QLatin1Char('$');
        break;
    case 2:
        pattern.prepend(QLatin1Char('^'));
        break;
    case 3:
        pattern.append(QLatin1Char('$'));
        break;
    default:
        break;
    }
    return QRegularExpression(pattern, case_option);
}

bool HierarchySearch::set_filter_expression(QSortFilterProxyModel *proxy,
                                            const QRegularExpression &expression)
{
    if (proxy->filterRegularExpression() == expression)
        return false;
    proxy->setFilterRegularExpression(expression);
    return true;
}

bool HierarchySearch::set_filter_key_column(QSortFilterProxyModel *proxy, int column)
{
    if (proxy->filterKeyColumn() == column)
        return false;
    proxy->setFilterKeyColumn(column);
    return true;
}

bool HierarchySearch::set_filter_role(QSortFilterProxyModel *proxy, int role)
{
    if (proxy->filterRole() == role)
        return false;
    proxy->setFilterRole(role);
    return true;
}

void HierarchySearch::no_result_message() const
{
    MessageDialog(QCoreApplication::translate("Hierarchy", "Aucun élément n'a été trouvé"),
                  QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                  QString(), QString(), warning_icon);
}

bool HierarchySearch::search_text(const QString &current_text, int search_column,
                                  const QString &search_number, const QString &search_type,
                                  int search_mode, QRegularExpression::PatternOptions search_case)
{
    const bool regex_mode = search_mode == 4;
    const QRegularExpression raw(current_text, search_case);
    const QRegularExpression expression =
        regex_mode ? raw : search_get_regex(current_text, search_mode, search_case);
    const int column = search_column == col_cat_number ? col_cat_number : col_cat_value;

    // Every row of the catalog is filtered again.
    BusyWindow busy(m_view.busy_window(),
                    m_view.cat_model() ? m_view.cat_model()->element_count() : 0);
    m_view.setUpdatesEnabled(false);
    show_search_filter();
    // Each setting filters the whole catalog again: with no expression first, the passes of
    // the column and role let every row through at once, and only the last one searches.
    m_view.cat_filter_1()->setFilterRegularExpression(QRegularExpression());
    set_filter_key_column(m_view.cat_filter_1(), column);
    set_filter_role(m_view.cat_filter_1(), Qt::DisplayRole);
    if (column == col_cat_number) {
        set_filter_expression(m_view.cat_filter_1(), expression);
    } else {
        m_view.cat_filter_1()->set_custom_filter(search_number, search_type);
        m_view.cat_filter_1()->set_literal_filter(expression, current_text,
                                                  regex_mode ? -1 : search_mode);
        // Always set again: the conditions take effect at the next filtering.
        m_view.cat_filter_1()->setFilterRegularExpression(expression);
        // A literal search that finds nothing is tried as a regular expression.
        if (!regex_mode && m_view.cat_filter_1()->rowCount() == 0)
            m_view.cat_filter_1()->setFilterRegularExpression(raw);
    }
    if (m_view.cat_filter_1()->rowCount() == 0) {
        m_view.setUpdatesEnabled(true);
        busy.end();
        no_result_message();
        return false;
    }
    m_view.cat_filter_2()->set_kinds(
        switches::debug || search_type.isEmpty()
            ? QRegularExpression()
            : QRegularExpression(search_type, QRegularExpression::CaseInsensitiveOption));
    m_view.setUpdatesEnabled(true);
    if (m_view.model()->rowCount() == 0) {
        busy.end();
        no_result_message();
        return false;
    }

    {
        HierarchyExpansion::Batch batch(&m_view.expansion());
        m_view.expandAll();
    }

    // Hits, each standing for the element of its row, kept when its kind is searched.
    const auto find_hits = [&](const QRegularExpression &pattern) {
        QStringList hits;
        QSet<QString> kept;
        walk_view_rows(m_view.cat_filter_1(), QModelIndex(), [&](const QModelIndex &index) {
            const QModelIndex cell = index.siblingAtColumn(column);
            if (!pattern.match(cell.data(Qt::DisplayRole).toString()).hasMatch())
                return true;
            QModelIndex element = index;
            if (element.data(type_role).toString() == attribute_code)
                element = element.parent();
            if (!element.isValid())
                return true;
            const QString kind = element.data(type_role).toString();
            const QString guid = guid_of(element);
            if (!search_type.isEmpty() && search_type.contains(kind) && !kept.contains(guid)) {
                kept.insert(guid);
                hits.append(guid);
            }
            return true;
        });
        return hits;
    };
    QStringList hits = find_hits(expression);
    if (!regex_mode && hits.isEmpty())
        hits = find_hits(raw);

    if (!hits.isEmpty()) {
        const QStringList selected = m_view.selection().selected_guid_list();
        if (selected.isEmpty()) {
            m_view.tree_select_list({hits.first()});
        } else {
            const QSet<QString> hit_set(hits.cbegin(), hits.cend());
            const auto kept =
                std::find_if(selected.cbegin(), selected.cend(),
                             [&hit_set](const QString &guid) { return hit_set.contains(guid); });
            m_view.tree_select_list(kept != selected.cend() ? QStringList{*kept} : selected);
        }
    }
    m_view.header_manage();
    return true;
}

bool HierarchySearch::search_filters_on() const
{
    return !m_view.cat_filter_2()->kinds().pattern().isEmpty() ||
           m_view.cat_filter_1()->active_custom_filter() ||
           m_view.cat_filter_1()->filterKeyColumn() != col_cat_value ||
           m_view.cat_filter_1()->filterRole() != type_role ||
           m_view.cat_filter_1()->filterRegularExpression() != kinds_expression();
}

bool HierarchySearch::text_search_on() const
{
    return pattern_filter.isEmpty() || m_view.cat_filter_1()->active_custom_filter() ||
           m_view.cat_filter_1()->filterKeyColumn() != col_cat_value ||
           m_view.cat_filter_1()->filterRole() != type_role ||
           m_view.cat_filter_1()->filterRegularExpression() != kinds_expression();
}

void HierarchySearch::show_search_filter()
{
    m_view.cat_rows()->set_searching(true);
}

bool HierarchySearch::search_clear()
{
    // Taking a search's filters away filters every row of the catalog again.
    const bool searched = search_filters_on();
    const BusyWindow busy(m_view.busy_window(),
                          searched && m_view.cat_model() ? m_view.cat_model()->element_count() : 0);
    if (searched) {
        // The rows the search opened are closed before the filters change: the view keeps each
        // open row as a persistent position, which every row the filters take away or bring
        // back would otherwise walk, all of them each time. They are opened again below.
        HierarchyExpansion::Batch batch(&m_view.expansion());
        m_view.collapseAll();
    }
    m_view.setUpdatesEnabled(false);
    bool changed = m_view.cat_filter_2()->set_kinds(QRegularExpression());
    // The catalog's element rows are shown before the search filter's conditions are taken
    // away: the filter is not filtered again for the view. A debug build shows every row
    // through the filter.
    m_view.cat_rows()->set_searching(pattern_filter.isEmpty());
    const bool conditions = m_view.cat_filter_1()->active_custom_filter();
    m_view.cat_filter_1()->clear_custom_filter();
    changed |= conditions;
    const bool column_or_role = m_view.cat_filter_1()->filterKeyColumn() != col_cat_value ||
                                m_view.cat_filter_1()->filterRole() != type_role;
    if (column_or_role) {
        // As in a search: the passes of the column and role let every row through at once.
        changed = true;
        m_view.cat_filter_1()->setFilterRegularExpression(QRegularExpression());
        set_filter_key_column(m_view.cat_filter_1(), col_cat_value);
        set_filter_role(m_view.cat_filter_1(), type_role);
    }
    if (set_filter_expression(m_view.cat_filter_1(), kinds_expression()))
        changed = true;
    else if (conditions)
        // The cleared conditions take effect at the next filtering.
        m_view.cat_filter_1()->setFilterRegularExpression(kinds_expression());
    // Its row tables are dropped once its conditions are the tree's own (dropped before, the
    // next setting would filter the whole catalog again to build the top ones): nothing shows
    // them, and their upkeep would cost every change of the catalog. Qt's filter keeps the rows
    // of a folder the search hid as they stood then, and does not follow rows put back under it
    // while hidden (the undo of the delete of its last hit), which this also forgets.
    if (!m_view.cat_rows()->searching())
        m_view.cat_filter_1()->invalidate();
    m_view.setUpdatesEnabled(true);

    const QStringList selected = m_view.selection().selected_guid_list();
    if (!changed) {
        m_view.tree_select_list(selected);
        return false;
    }
    {
        HierarchyExpansion::Batch batch(&m_view.expansion());
        m_view.collapseAll();
        if (!m_view.expansion().expanded_list().isEmpty())
            m_view.expand_list(m_view.expansion().expanded_list());
    }
    if (!m_view.tree_select_list(selected) && m_view.model()->rowCount() > 0)
        m_view.tree_select_list({guid_of(m_view.model()->index(0, col_cat_value))});
    m_view.header_manage();
    return true;
}

bool HierarchySearch::search_formula_with_error() const
{
    static const QRegularExpression message(QStringLiteral("^.*\\S+.*$"));
    bool found = false;
    walk_view_rows(m_view.cat_model(), QModelIndex(), [&](const QModelIndex &index) {
        for (int column = 0; column < col_cat_count && !found; ++column) {
            const QVariant text = index.siblingAtColumn(column).data(formule_ok_role);
            found =
                text.userType() == QMetaType::QString && message.match(text.toString()).hasMatch();
        }
        return !found;
    });
    return found;
}
