#pragma once

#include <QRegularExpression>
#include <QString>

class Hierarchy;
class QSortFilterProxyModel;

// The text search of a catalog tree (a Hierarchy): sets the search filter's conditions and the
// searched kinds, opens and selects what is found, and puts the tree's own filters back when
// the search ends. It owns no state of its own: the filters' settings are the search.
class HierarchySearch
{
public:
    explicit HierarchySearch(Hierarchy &view);

    // The expression of a typed text: the text taken literally, then per mode 1 whole text,
    // 2 starts with, 3 ends with; 0 (and any other mode) contains.
    static QRegularExpression search_get_regex(const QString &text, int mode,
                                               QRegularExpression::PatternOptions case_option);
    // Filters the tree on the text (mode 4: a regular expression), expands every row and
    // selects a hit. False, after telling the user, when nothing is found.
    bool search_text(
        const QString &current_text, int search_column = 0,
        const QString &search_number = QString(), const QString &search_type = QString(),
        int search_mode = 0,
        QRegularExpression::PatternOptions search_case = QRegularExpression::CaseInsensitiveOption);
    // Restores the normal filters, the expansion saved before the search and the selection.
    // False when no filter had to be removed.
    bool search_clear();
    // Whether any cell of the catalog carries a formula error message.
    bool search_formula_with_error() const;
    // The view shows the search filter's rows, until search_clear(). Called before a search sets
    // the filter's conditions: the filter shows the same rows until then, and the rows the search
    // hides leave the view as it follows the filter (the selection hears of those it loses).
    void show_search_filter();

    // Whether the search filter's conditions are other than the tree's own (element rows only).
    bool text_search_on() const;
    // The expression that hides attribute rows (empty in a debug build).
    static QRegularExpression kinds_expression();
    // Sets a proxy setting only when it differs; true when it changed.
    static bool set_filter_expression(QSortFilterProxyModel *proxy,
                                      const QRegularExpression &expression);
    static bool set_filter_key_column(QSortFilterProxyModel *proxy, int column);
    static bool set_filter_role(QSortFilterProxyModel *proxy, int role);

    // Whether a search's filters are in force, rather than the tree's own.
    bool search_filters_on() const;

private:
    void no_result_message() const;

    Hierarchy &m_view;
};
