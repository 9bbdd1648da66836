#include "hierarchyexpansion.h"

#include "hierarchy.h"
#include "hierarchysearch.h"
#include "hierarchyselection.h"
#include "viewrows.h"

#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/proxies/elementrowsswitch.h"
#include "tree/proxies/searchkindsswitch.h"

#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/ui/busywindow.h"
#include "foundation/workpulse.h"

#include <QItemSelectionModel>
#include <QSet>
#include <QSignalBlocker>

#include <functional>
#include <utility>

namespace {

// Up to this many rows are opened one by one rather than in a batch laid out once.
constexpr int few_rows_to_expand = 16;

QString guid_of(const QModelIndex &index)
{
    return index.data(guid_role).toString();
}

} // namespace

HierarchyExpansion::HierarchyExpansion(Hierarchy &view, std::function<void()> lay_out_later,
                                       std::function<void()> lay_out_now)
    : m_view(view), m_lay_out_later(std::move(lay_out_later)), m_lay_out_now(std::move(lay_out_now))
{
}

void HierarchyExpansion::log(const QString &function, const QString &detail) const
{
    logger.print(
        {QStringLiteral("hierarchy"), QStringLiteral("HierarchyExpansion"), function, detail});
}

void HierarchyExpansion::expand_start()
{
    if (m_batch_depth++ > 0)
        return;
    m_signals_were_blocked = m_view.blockSignals(true);
    // Rows opened from now on are only noted; the view lays itself out once afterwards.
    m_lay_out_later();
}

void HierarchyExpansion::expand_end()
{
    if (m_batch_depth == 0 || --m_batch_depth > 0)
        return;
    m_view.blockSignals(m_signals_were_blocked);
    // The view lays out the rows opened at once, hundreds of thousands after a big paste, in
    // one step of its own: a shown busy window is painted meanwhile, nothing else handled.
    m_view.cat_filter_2()->set_row_beat(BusyWindow::repaint_shown);
    m_lay_out_now();
    m_view.cat_filter_2()->set_row_beat(nullptr);
    m_view.header_manage();
}

void HierarchyExpansion::expand_all()
{
    Batch batch(this);
    m_view.expandAll();
}

void HierarchyExpansion::expand_all_folders(bool recursive)
{
    if (m_view.model()->rowCount() == 0) {
        log(QStringLiteral("expand_all_folders"), QStringLiteral("empty view"));
        return;
    }
    Batch batch(this);
    for (const QModelIndex &folder :
         rows_of_kind(m_view.model(), QModelIndex(), folder_code, recursive)) {
        if (!m_view.isExpanded(folder))
            m_view.expand(folder);
    }
}

bool HierarchyExpansion::expand_all_sub_items_selected(bool recursive, const QString &type_ele)
{
    const QVector<QModelIndex> rows = m_view.selectionModel() != nullptr
                                          ? selected_rows(m_view.selectionModel(), col_cat_value)
                                          : QVector<QModelIndex>();
    if (rows.isEmpty()) {
        log(QStringLiteral("expand_all_sub_items_selected"), QStringLiteral("nothing selected"));
        return false;
    }
    QStringList guids;
    for (const QModelIndex &row : rows)
        guids.append(guid_of(row));
    return expand_all_sub_items(guids, recursive, type_ele);
}

bool HierarchyExpansion::expand_all_sub_items(const QStringList &guid_list, bool recursive,
                                              const QString &type_ele)
{
    if (type_ele != folder_code && type_ele != material_code) {
        log(QStringLiteral("expand_all_sub_items"), QStringLiteral("kind : ") + type_ele);
        return false;
    }
    Batch batch(this);
    for (const QModelIndex &element : m_view.selection().view_rows_of(guid_list)) {
        if (element.isValid())
            expand_children(element, recursive, type_ele);
    }
    return true;
}

QList<QPersistentModelIndex> HierarchyExpansion::expand_all_children(const QString &guid,
                                                                     bool recursive,
                                                                     const QString &type_ele)
{
    QList<QPersistentModelIndex> handled;
    if (guid.isEmpty() || (type_ele != folder_code && type_ele != material_code)) {
        log(QStringLiteral("expand_all_children"), QStringLiteral("bad guid or kind"));
        return handled;
    }
    const QModelIndex element = m_view.get_qm_by_guid(guid, true);
    if (!element.isValid())
        return handled;
    return expand_children(element, recursive, type_ele);
}

QList<QPersistentModelIndex> HierarchyExpansion::expand_children(const QModelIndex &element,
                                                                 bool recursive,
                                                                 const QString &type_ele)
{
    QList<QPersistentModelIndex> handled;
    if (m_view.model()->rowCount(element) == 0) {
        log(QStringLiteral("expand_all_children"),
            QStringLiteral("no child row : ") + guid_of(element));
        return handled;
    }
    Batch batch(this);
    // The element, then the folders and materials below it: each row once.
    QModelIndexList rows{element};
    if (recursive)
        rows += rows_of_kind(m_view.model(), element, folder_code, true);
    if (type_ele == material_code)
        rows += rows_of_kind(m_view.model(), element, material_code, recursive);
    int opened = 0;
    for (const QModelIndex &row : rows) {
        handled.append(row);
        if (!m_view.isExpanded(row)) {
            m_view.expand(row);
            ++opened;
        }
    }
    if (opened == 0)
        log(QStringLiteral("expand_all_children"),
            QStringLiteral("nothing to expand : ") + guid_of(element));
    return handled;
}

bool HierarchyExpansion::expand_list(const QStringList &guid_list, bool with_children)
{
    if (guid_list.isEmpty()) {
        log(QStringLiteral("expand_list"), QStringLiteral("empty list"));
        return false;
    }
    return expand_rows(m_view.selection().view_rows_of(guid_list), guid_list, with_children);
}

bool HierarchyExpansion::expand_rows(const QVector<QModelIndex> &rows, const QStringList &guid_list,
                                     bool with_children)
{
    // The closed rows are counted up to the few opened one by one: past them, the batch opens
    // every row, and the view passes over the open ones itself. Asking the view whether a row is
    // open notes and forgets a persistent position of it, thousands of times for a big paste.
    QVector<QModelIndex> closed;
    const bool few_wanted = !with_children && m_batch_depth == 0;
    for (const QModelIndex &row : rows) {
        if (!few_wanted || closed.size() > few_rows_to_expand)
            break;
        if (row.isValid() && !m_view.isExpanded(row))
            closed.append(row);
    }
    // A few rows (those a command has just selected) are opened one by one: each lays out
    // only its own children, where the batch's single layout goes over every row shown.
    if (few_wanted && closed.size() <= few_rows_to_expand) {
        {
            // Opened by the program after a command, as the batch opens them: not animated
            // (an animated opening draws the whole view into a picture first).
            const QSignalBlocker quiet(&m_view);
            const bool animated = m_view.isAnimated();
            m_view.setAnimated(false);
            for (const QModelIndex &row : qAsConst(closed))
                m_view.expand(row);
            m_view.setAnimated(animated);
        }
        m_view.header_manage();
        return true;
    }
    Batch batch(this);
    // Only noted, even when something laid the view out since the batch began (a collapse
    // does): opened at once, each row would be laid out, and drawn for the animation, alone.
    m_lay_out_later();
    // Outside a search the tree shows element rows alone: an element without any shows nothing
    // open, and is left closed. The view keeps a persistent position of each open row, which
    // every later change of the tree's rows goes over (a whole pasted price list of them).
    const bool elements_shown = !m_view.search().search_filters_on() &&
                                !HierarchySearch::kinds_expression().pattern().isEmpty();
    const auto shows_children = [this, elements_shown](const QModelIndex &row) {
        if (!elements_shown)
            return true;
        const QStandardItem *cell = m_view.get_qs_by_qm(row);
        for (int child = 0; cell != nullptr && child < cell->rowCount(); ++child) {
            if (CatalogItem::is_element(cell->child(child, col_cat_value)))
                return true;
        }
        return false;
    };
    for (const QModelIndex &row : rows) {
        WorkPulse::beat();
        if (row.isValid() && shows_children(row))
            m_view.expand(row);
    }
    if (with_children)
        expand_all_sub_items(guid_list, true, material_code);
    return true;
}

QStringList HierarchyExpansion::get_qm_model_expanded_list() const
{
    QStringList folders;
    QStringList materials;
    expanded_rows(m_view.cat_model()->invisibleRootItem(), folders, materials);
    return folders + materials;
}

void HierarchyExpansion::expanded_rows(const QStandardItem *parent, QStringList &folders,
                                       QStringList &materials) const
{
    // The model's element rows are walked, not the view's rows: the proxies would map the rows
    // of every material on the way. Element rows follow an element's attribute rows.
    int first = parent->rowCount();
    while (first > 0 && CatalogItem::is_element(parent->child(first - 1, col_cat_value)))
        --first;
    for (int row = first; row < parent->rowCount(); ++row) {
        WorkPulse::beat();
        const QStandardItem *cell = parent->child(row, col_cat_value);
        const ItemKind kind = CatalogItem::from(cell)->kind();
        if (kind == ItemKind::folder || kind == ItemKind::material) {
            // A row the filters hide is not shown, nor is anything below it.
            const QModelIndex shown = m_view.cat_filter_2()->mapFromSource(
                m_view.cat_rows()->mapFromSource(cell->index()));
            if (!shown.isValid())
                continue;
            if (m_view.isExpanded(shown))
                (kind == ItemKind::folder ? folders : materials).append(guid_of(shown));
        }
        if (cell->hasChildren())
            expanded_rows(cell, folders, materials);
    }
}

void HierarchyExpansion::save_qm_model_expanded_list()
{
    // The same list as get_qm_model_expanded_list, without walking into the materials: only
    // folders and materials are listed, and the proxies then map no material of a big catalog.
    QStringList folders;
    QStringList materials;
    const std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int row = 0; row < m_view.model()->rowCount(parent); ++row) {
            const QModelIndex index = m_view.model()->index(row, col_cat_value, parent);
            const QString kind = index.data(type_role).toString();
            if (kind == folder_code) {
                if (m_view.isExpanded(index))
                    folders.append(guid_of(index));
                walk(index);
            } else if (kind == material_code && m_view.isExpanded(index)) {
                materials.append(guid_of(index));
            }
        }
    };
    walk(QModelIndex());
    m_expanded_list = folders + materials;
}

void HierarchyExpansion::collapse_all()
{
    Batch batch(this);
    m_view.collapseAll();
}

void HierarchyExpansion::collapse_all_materials(bool recursive)
{
    if (m_view.model()->rowCount() == 0) {
        log(QStringLiteral("collapse_all_materials"), QStringLiteral("empty view"));
        return;
    }
    Batch batch(this);
    for (const QModelIndex &material :
         rows_of_kind(m_view.model(), QModelIndex(), material_code, recursive)) {
        if (m_view.isExpanded(material))
            m_view.collapse(material);
    }
}

void HierarchyExpansion::collapse_all_sub_items(bool recursive, const QString &type_ele)
{
    if (type_ele != folder_code && type_ele != material_code) {
        log(QStringLiteral("collapse_all_sub_items"), QStringLiteral("kind : ") + type_ele);
        return;
    }
    const QVector<QModelIndex> selected =
        m_view.selectionModel() != nullptr ? selected_rows(m_view.selectionModel(), col_cat_value)
                                           : QVector<QModelIndex>();
    if (selected.isEmpty()) {
        log(QStringLiteral("collapse_all_sub_items"), QStringLiteral("nothing selected"));
        return;
    }
    Batch batch(this);
    QSet<QPersistentModelIndex> done;
    for (const QModelIndex &row : selected) {
        if (done.contains(row))
            continue;
        done.insert(row);
        m_view.expand(row);
        if (m_view.model()->rowCount(row) == 0)
            continue;
        QModelIndexList below = rows_of_kind(m_view.model(), row, material_code, recursive);
        if (type_ele == folder_code)
            below += rows_of_kind(m_view.model(), row, folder_code, recursive);
        for (const QModelIndex &child : below) {
            if (m_view.isExpanded(child))
                m_view.collapse(child);
        }
    }
}
