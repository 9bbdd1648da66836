/*
 * Presents the catalog shown in a Hierarchy view as a library tree: it answers questions about
 * selection, expansion and search, and feeds attribute synchronisation. That work has two steps:
 * gather_all or gather_selection fills one element list per kind and returns the attribute numbers
 * found, then synchronise takes the list for one kind and writes its elements through the target's
 * row commands. The lists hold plain item pointers, so the matching gathering must come first and
 * the catalog must not lose those items in between.
 */
#include "librarycatalogtree.h"

#include "foundation/attributedefault.h"
#include "foundation/elementkinds.h"
#include "foundation/itemroles.h"
#include "foundation/ui/mycontextmenu.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/proxies/specialfilterproxymodel.h"
#include "tree/view/hierarchy.h"
#include "tree/view/hierarchydrop.h"
#include "tree/view/hierarchysearch.h"
#include "tree/view/viewrows.h"

#include <QSet>

namespace {

bool is_kind(const QStandardItem *item, ItemKind kind)
{
    return CatalogItem::is_kind(item, kind);
}

} // namespace

LibraryCatalogTree::LibraryCatalogTree(Hierarchy *hierarchy) : LibraryTreeOver(hierarchy) {}

bool LibraryCatalogTree::has_rows() const
{
    // The view may have no model yet, which counts as having no rows.
    return m_view->cat_model() && m_view->cat_model()->rowCount() > 0;
}

int LibraryCatalogTree::selection_count() const
{
    return selected_row_count(m_view->selectionModel());
}

bool LibraryCatalogTree::possible_to_add(QStandardItem *target) const
{
    return HierarchyDrop::library_possible_to_add(m_view, target);
}

QString LibraryCatalogTree::selected_text() const
{
    if (selection_count() != 1)
        return QString();
    const QList<QStandardItem *> selected = m_view->get_qs_selection_list();
    // The list is measured again although one row is selected, so that first() is never called on
    // an empty list.
    return selected.size() == 1 ? selected.first()->text() : QString();
}

QStringList LibraryCatalogTree::folders_of_components() const
{
    QStringList names;
    for (QStandardItem *selected : m_view->get_qs_selection_list()) {
        const CatalogItem *item = CatalogItem::from(selected);
        // Keeps the selected folders that accept components as children, whether or not they hold
        // any yet. Other selected items are passed over.
        if (item != nullptr && item->kind() == ItemKind::folder &&
            item->get_children_type_list().contains(component_code))
            names.append(item->text());
    }
    return names;
}

QStandardItem *LibraryCatalogTree::selected_element()
{
    if (selection_count() != 1)
        return nullptr;
    const QList<QStandardItem *> selected = m_view->get_qs_selection_list();
    if (selected.size() != 1)
        return nullptr;
    QStandardItem *item = selected.first();
    // A single selected folder, or any other kind, gives null just as an empty or multiple
    // selection does.
    return is_kind(item, ItemKind::material) || is_kind(item, ItemKind::component) ? item : nullptr;
}

QList<QStandardItem *> LibraryCatalogTree::selected_elements(const std::function<void()> &)
{
    return m_view->get_qs_selection_list();
}

bool LibraryCatalogTree::opens(const QModelIndex &index) const
{
    // The index may lie in any column, while the catalog item is looked up from the value column
    // of the same row.
    const CatalogItem *item =
        CatalogItem::from(m_view->get_qs_by_qm(index.siblingAtColumn(col_cat_value)));
    if (item == nullptr)
        return false;
    // A folder opens even when empty; any other item needs at least one child.
    return item->kind() == ItemKind::folder || !item->get_children_qs(true, false).isEmpty();
}

void LibraryCatalogTree::open_or_close(const QModelIndex &index)
{
    if (m_view->isExpanded(index)) {
        m_view->collapse(index);
        return;
    }
    m_view->expand(index);
    // Scrolls after expanding, so that the centring takes the newly shown children into account.
    m_view->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void LibraryCatalogTree::save_expansion()
{
    m_view->save_qm_model_expanded_list();
}

bool LibraryCatalogTree::searching() const
{
    // The filter holds pattern_filter while no search is running, so any other pattern means one
    // is active.
    return m_view->cat_filter_1()->filterRegularExpression().pattern() != pattern_filter;
}

bool LibraryCatalogTree::search(const Search &search)
{
    return m_view->search().search_text(search.text, search.column, search.number, search.kinds,
                                        search.mode, search.case_option);
}

// --- Synchronisation

LibraryTree::KindNumbers LibraryCatalogTree::gather_all()
{
    // Cleared before the early return, so that an empty catalog can't leave pointers from an
    // earlier gathering.
    folders_all_list.clear();
    materials_all_list.clear();
    component_all_list.clear();
    KindNumbers numbers;
    CatalogModel *model = m_view->cat_model();
    if (model == nullptr || model->rowCount() == 0)
        return numbers;
    for (const QString &kind : {folder_code, material_code, component_code}) {
        // The search starts at the first top-level row, which exists since rowCount was tested. -1
        // lifts the limit on hits, and MatchRecursive is what reaches items below the top level.
        const QModelIndexList found = model->match(model->index(0, col_cat_value), type_role, kind,
                                                   -1, Qt::MatchExactly | Qt::MatchRecursive);
        if (found.isEmpty())
            continue;
        const QStringList kind_numbers = get_attributes(found, kind);
        // A kind without numbers is left out of the result, though its element list stays filled.
        if (!kind_numbers.isEmpty())
            numbers.insert(kind, kind_numbers);
    }
    return numbers;
}

QStringList LibraryCatalogTree::get_attributes(const QModelIndexList &search_list,
                                               const QString &item_type)
{
    // Besides returning the numbers, this fills the element list of the kind, which synchronise
    // reads later. An unknown kind fills nothing and returns an empty list.
    QList<QStandardItem *> *elements = nullptr;
    if (item_type == folder_code)
        elements = &folders_all_list;
    else if (item_type == material_code)
        elements = &materials_all_list;
    else if (item_type == component_code)
        elements = &component_all_list;
    else
        return {};
    QStringList numbers;
    CatalogModel *model = m_view->cat_model();
    for (const QModelIndex &index : search_list) {
        QStandardItem *item = model->itemFromIndex(index);
        const CatalogItem *catalog_item = CatalogItem::from(item);
        if (catalog_item == nullptr)
            continue;
        elements->append(item);
        // A folder contributes this single number whatever attributes it carries; materials and
        // components contribute their own lists.
        if (catalog_item->kind() == ItemKind::folder) {
            add_numbers({QStringLiteral("207")}, numbers);
            continue;
        }
        add_numbers(catalog_item->get_attribute_numbers_list(), numbers);
    }
    sort_numbers(numbers);
    return numbers;
}

LibraryTree::KindNumbers LibraryCatalogTree::gather_selection()
{
    folders_select_list.clear();
    materials_select_list.clear();
    component_select_list.clear();
    QStringList folders;
    QStringList materials;
    QStringList components;
    // Each selected item brings its descendants. If the selection holds both a folder and
    // something inside it, the inner item is listed twice, and the name check in
    // library_synchro_action then skips the repeat.
    for (QStandardItem *item : m_view->get_qs_selection_list()) {
        if (is_kind(item, ItemKind::folder) || is_kind(item, ItemKind::material) ||
            is_kind(item, ItemKind::component))
            get_attributes_child_selection(item, folders, materials, components);
    }
    return selection_numbers(folders, materials, components);
}

// Sorts an item and what lies below it into the lists by kind. Selecting a folder that holds one
// material with one component puts one element in each of the three selection lists, and adds the
// numbers of each to the list of its own kind.
void LibraryCatalogTree::get_attributes_child_selection(QStandardItem *item,
                                                        QStringList &folders_list,
                                                        QStringList &materials_list,
                                                        QStringList &components_list)
{
    const CatalogItem *catalog_item = CatalogItem::from(item);
    if (catalog_item == nullptr)
        return;
    const auto children = [&] {
        for (const CatalogRow &row : catalog_item->get_children_qs(true, false)) {
            // Only complete rows are followed; the first cell of a row carries the item to descend
            // into.
            if (row.size() == col_cat_count)
                get_attributes_child_selection(row.first(), folders_list, materials_list,
                                               components_list);
        }
    };
    switch (catalog_item->kind()) {
    case ItemKind::folder:
        folders_select_list.append(item);
        add_numbers({QStringLiteral("207")}, folders_list);
        children();
        break;
    case ItemKind::material:
        materials_select_list.append(item);
        add_numbers(catalog_item->get_attribute_numbers_list(), materials_list);
        children();
        break;
    case ItemKind::component:
        // The recursion ends here, as components are not searched for children.
        component_select_list.append(item);
        add_numbers(catalog_item->get_attribute_numbers_list(), components_list);
        break;
    default:
        break;
    }
}

int LibraryCatalogTree::synchronise(const SynchroTarget &target, bool selection,
                                    const QString &kind, const QStringList &numbers, bool creation)
{
    // Stays null for an unknown kind, which returns 0 below just like a kind with no gathered
    // element.
    const QList<QStandardItem *> *elements = nullptr;
    if (kind == folder_code)
        elements = selection ? &folders_select_list : &folders_all_list;
    else if (kind == material_code)
        elements = selection ? &materials_select_list : &materials_all_list;
    else if (kind == component_code)
        elements = selection ? &component_select_list : &component_all_list;
    if (elements == nullptr || elements->isEmpty())
        return 0;
    return library_synchro_action(target.rows, *elements, numbers, kind, creation);
}

int LibraryCatalogTree::library_synchro_action(AttributeRowCommands &rows,
                                               const QList<QStandardItem *> &library_elements,
                                               const QStringList &numbers, const QString &kind,
                                               bool creation)
{
    int count = 0;
    // Names are compared exactly, so "A" and "a" are two elements. The set lives for one call,
    // hence one kind: a folder and a material may share a name and both be synchronised.
    QSet<QString> names;
    for (QStandardItem *element : library_elements) {
        if (!is_kind(element, ItemKind::folder) && !is_kind(element, ItemKind::material) &&
            !is_kind(element, ItemKind::component))
            continue;
        const QVariant name_data = element->data(Qt::DisplayRole);
        // An element whose displayed value isn't a string has no name to be matched by and is
        // skipped.
        if (name_data.type() != QVariant::String)
            continue;
        const QString name = name_data.toString();
        // Among namesakes of one kind only the first counts.
        if (names.contains(name))
            continue;
        // The name is taken before the work is done, so a later namesake is skipped even if this
        // element changes nothing. Elements named A, B, A lead to two calls, and the result is the
        // sum of what those two return.
        names.insert(name);
        count += synchronise_element(rows, element, numbers, kind, creation);
    }
    return count;
}
