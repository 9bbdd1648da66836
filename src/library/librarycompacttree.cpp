#include "librarycompacttree.h"

#include "libraryrowsmodel.h"
#include "libraryrowsview.h"

#include "document/paste/ui/elementpastequestions.h"
#include "foundation/elementkinds.h"
#include "foundation/itemroles.h"
#include "foundation/ui/mycontextmenu.h"
#include "foundation/workpulse.h"
#include "tree/catalogmodel.h"
#include "tree/view/hierarchy.h"
#include "tree/view/hierarchydrop.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// Where the elements of a kind are kept: folders, materials, components.
int kind_slot(ItemKind kind)
{
    return int(kind) - int(ItemKind::folder);
}

} // namespace

LibraryCompactTree::LibraryCompactTree(LibraryRowsView *view, LibraryRowsModel *model)
    : LibraryTreeOver(view), m_model(model)
{
}

bool LibraryCompactTree::has_rows() const
{
    return m_model->has_rows();
}

int LibraryCompactTree::selection_count() const
{
    return m_view->selected_count();
}

bool LibraryCompactTree::possible_to_add(QStandardItem *target) const
{
    // The kind of the first selected element decides, as in the catalog tree.
    const Node first = m_view->first_selected_node();
    if (first == CompactRows::top || m_model->rows() == nullptr)
        return false;
    return HierarchyDrop::library_kind_possible_to_add(
        LibraryRowsModel::kind_code(m_model->rows()->kind(first)), target);
}

QString LibraryCompactTree::selected_text() const
{
    if (m_view->selected_count() != 1)
        return QString();
    const QVector<Node> selected = m_view->selected_nodes();
    return selected.size() == 1 ? m_model->rows()->name(selected.first()).toString() : QString();
}

QStringList LibraryCompactTree::folders_of_components() const
{
    QStringList names;
    for (const Node node : m_view->selected_nodes()) {
        if (m_model->folder_of_components(node))
            names.append(m_model->rows()->name(node).toString());
    }
    return names;
}

QStandardItem *LibraryCompactTree::selected_element()
{
    if (m_view->selected_count() != 1)
        return nullptr;
    const QVector<Node> selected = m_view->selected_nodes();
    if (selected.size() != 1)
        return nullptr;
    // Only a material or a component shows its rows: a folder's branch is never made for it.
    const ItemKind kind = m_model->rows()->kind(selected.first());
    if (kind != ItemKind::material && kind != ItemKind::component)
        return nullptr;
    // The rows made for a former selection, add or drag are not wanted any more.
    m_model->forget_made();
    return m_model->made(selected.first());
}

bool LibraryCompactTree::children_ask()
{
    m_with_children.reset();
    if (m_model->rows() == nullptr)
        return true;
    const std::optional<QSet<Node>> with_children = m_view->children_ask(m_view->selected_nodes());
    if (!with_children)
        return false;
    m_with_children = with_children;
    return true;
}

bool LibraryCompactTree::with_branch(Node node) const
{
    return !m_with_children || m_with_children->contains(node);
}

int LibraryCompactTree::rows_to_make(int limit) const
{
    return m_view->rows_to_make(m_view->selected_nodes(), m_with_children, limit);
}

QList<QStandardItem *> LibraryCompactTree::selected_elements(const std::function<void()> &building)
{
    m_model->forget_made();
    // Made from the last to the first: the paste takes the elements out of the rows made in
    // the order of the list, and the last of the rows leaves at once, where the first would
    // move every row after it (hundreds of thousands for a whole list).
    const QVector<Node> nodes = m_view->selected_nodes();
    QVector<QStandardItem *> made(nodes.size(), nullptr);
    // The busy window tells how far the making is, in selected rows.
    WorkPulse::Progress progress(nodes.size());
    for (int k = nodes.size() - 1; k >= 0; --k) {
        made[k] = m_model->made(nodes.at(k), with_branch(nodes.at(k)), building);
        // Elements without a branch call nothing back: a whole list of them takes seconds.
        if (building && k % 256 == 0) {
            progress.set_done(nodes.size() - k);
            building();
        }
    }
    QList<QStandardItem *> elements;
    elements.reserve(nodes.size());
    for (QStandardItem *element : qAsConst(made)) {
        if (element != nullptr)
            elements.append(element);
    }
    return elements;
}

void LibraryCompactTree::added(const std::function<void()> &building)
{
    m_with_children.reset();
    // The rows made for an add of the whole list take gigabytes.
    m_model->forget_made(building);
}

bool LibraryCompactTree::opens(const QModelIndex &index) const
{
    const Node node = m_model->node(index);
    return m_model->rows()->kind(node) == ItemKind::folder ||
           m_model->rows()->child_count(node) > 0;
}

void LibraryCompactTree::open_or_close(const QModelIndex &index)
{
    m_view->open_or_close(index);
}

void LibraryCompactTree::save_expansion()
{
    m_view->save_expansion();
}

bool LibraryCompactTree::searching() const
{
    return m_model->searching();
}

bool LibraryCompactTree::search(const Search &search)
{
    return m_view->search_text(search);
}

// --- Synchronisation

QStringList LibraryCompactTree::node_numbers(Node node) const
{
    const CompactRows &rows = *m_model->rows();
    QStringList numbers;
    if (rows.kind(node) != ItemKind::link)
        numbers.append(QStringLiteral("207"));
    rows.visit_attributes(node, [&numbers](const CompactRows::Attribute &attribute) {
        numbers.append(attribute.number.toString());
        return true;
    });
    return numbers;
}

LibraryTree::KindNumbers LibraryCompactTree::gather_all()
{
    for (QVector<Node> &nodes : m_all)
        nodes.clear();
    KindNumbers numbers;
    const CompactRows *rows = m_model->rows();
    if (rows == nullptr)
        return numbers;
    QStringList kind_numbers[3];
    for (Node node = 1; node <= rows->element_count(); ++node) {
        const ItemKind kind = rows->kind(node);
        if (kind == ItemKind::link)
            continue;
        const int slot = kind_slot(kind);
        m_all[slot].append(node);
        if (kind == ItemKind::folder)
            add_numbers({QStringLiteral("207")}, kind_numbers[slot]);
        else
            add_numbers(node_numbers(node), kind_numbers[slot]);
    }
    const QString codes[3] = {folder_code, material_code, component_code};
    for (int slot = 0; slot < 3; ++slot) {
        sort_numbers(kind_numbers[slot]);
        if (!kind_numbers[slot].isEmpty())
            numbers.insert(codes[slot], kind_numbers[slot]);
    }
    return numbers;
}

void LibraryCompactTree::gather_node(Node node, QStringList &folders, QStringList &materials,
                                     QStringList &components)
{
    const CompactRows &rows = *m_model->rows();
    const ItemKind kind = rows.kind(node);
    if (kind == ItemKind::link)
        return;
    m_selected[kind_slot(kind)].append(node);
    if (kind == ItemKind::folder)
        add_numbers({QStringLiteral("207")}, folders);
    else
        add_numbers(node_numbers(node), kind == ItemKind::material ? materials : components);
    if (kind == ItemKind::component)
        return;
    for (int row = 0; row < rows.child_count(node); ++row)
        gather_node(rows.child(node, row), folders, materials, components);
}

LibraryTree::KindNumbers LibraryCompactTree::gather_selection()
{
    for (QVector<Node> &nodes : m_selected)
        nodes.clear();
    QStringList folders;
    QStringList materials;
    QStringList components;
    for (const Node node : m_view->selected_nodes())
        gather_node(node, folders, materials, components);
    return selection_numbers(folders, materials, components);
}

int LibraryCompactTree::synchronise(const SynchroTarget &target, bool selection,
                                    const QString &kind, const QStringList &numbers, bool creation)
{
    const CatalogModel *model = target.model;
    const int slot = kind == folder_code      ? 0
                     : kind == material_code  ? 1
                     : kind == component_code ? 2
                                              : -1;
    if (model == nullptr || slot < 0 || m_model->rows() == nullptr)
        return 0;
    const CompactRows &rows = *m_model->rows();
    int count = 0;
    QSet<QString> names;
    m_model->forget_made();
    for (const Node node : selection ? m_selected[slot] : m_all[slot]) {
        const QString name = rows.name(node).toString();
        // Among namesakes of one kind only the first counts.
        if (names.contains(name))
            continue;
        names.insert(name);
        // Only elements the catalog holds by name take values: the others are never made.
        if (model->elements_named(name).isEmpty())
            continue;
        // Its own rows: a folder's branch may be the whole list.
        if (const QStandardItem *element = m_model->made(node, false))
            count += synchronise_element(target.rows, element, numbers, kind, creation);
        if (m_model->made_count() > 1000)
            m_model->forget_made();
    }
    m_model->forget_made();
    return count;
}
