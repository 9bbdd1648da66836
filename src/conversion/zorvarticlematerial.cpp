/*
 * Reshapes a tree of article nodes so that folders, materials and components no longer lie side by
 * side under one parent. analyse() goes through the tree depth first, cuts loops and branches that
 * are too deep, then decides from the kinds of a node's children which regrouping method to call.
 * New nodes come from make_node() and belong to the store, while the child lists hold plain
 * pointers, so the store must outlive the tree. Comment nodes take on the kind of their
 * surroundings on the way.
 */
#include "zorvarticlematerial.h"

#include "readermessages.h"
#include "readerrows.h"

#include "foundation/elementkinds.h"
#include "foundation/readlimits.h"

#include <QSet>

#include <algorithm>

const QString ZorvArticleMaterial::root_code = QStringLiteral("Root");
const QString ZorvArticleMaterial::comment_code = QStringLiteral("Comment");

namespace {

bool is_component_like(const ZorvArticleMaterial *node)
{
    return node->type_ele == component_code || node->type_ele == link_code;
}

bool is_folder_or_material(const ZorvArticleMaterial *node)
{
    return node->type_ele == folder_code || node->type_ele == material_code;
}

// Every node below `node` that is neither a folder nor a material, depth first, in order,
// each once (`taken` holds those found).
void collect_components(const ZorvArticleMaterial *node, QVector<ZorvArticleMaterial *> &found,
                        QSet<const ZorvArticleMaterial *> &taken,
                        QSet<const ZorvArticleMaterial *> &path)
{
    // Only the nodes on the way down to this one are in `path`, which stops a loop. A node reached
    // through two branches is entered twice, and `taken` then keeps its components from being
    // listed twice.
    if (path.contains(node))
        return;
    path.insert(node);
    for (ZorvArticleMaterial *child : node->children_article_list) {
        if (is_folder_or_material(child))
            collect_components(child, found, taken, path);
        else if (!taken.contains(child)) {
            taken.insert(child);
            found.append(child);
        }
    }
    path.remove(node);
}

} // namespace

QStringList ZorvArticleMaterial::get_children_type() const
{
    // One kind for each child, repeats included, in the order of the children.
    QStringList kinds;
    for (const ZorvArticleMaterial *child : children_article_list)
        kinds.append(child->type_ele);
    return kinds;
}

void ZorvArticleMaterial::analyse_children(ZorvArticleStore &store, QStringList &errors)
{
    QSet<const ZorvArticleMaterial *> path;
    analyse(store, errors, path);
}

void ZorvArticleMaterial::analyse(ZorvArticleStore &store, QStringList &errors,
                                  QSet<const ZorvArticleMaterial *> &path)
{
    // The sort is stable, so children with the same index keep the order in which they were
    // attached. It comes before the regrouping, which builds its lists in this order.
    std::stable_sort(children_article_list.begin(), children_article_list.end(),
                     [](const ZorvArticleMaterial *left, const ZorvArticleMaterial *right) {
                         return left->srt_index < right->srt_index;
                     });
    if (is_component_like(this) || type_ele == comment_code)
        return;

    // The node enters the path before its children are looked at, so a node listed as its own
    // child is caught too. The path runs from the starting node to this one, so its size is also
    // the depth of the children below the start.
    path.insert(this);
    for (int index = 0; index < children_article_list.size();) {
        ZorvArticleMaterial *child = children_article_list.at(index);
        if (path.contains(child)) {
            errors.append(reader_own_parent(child->code));
            log_reader(QStringLiteral("ZorvArticleMaterial"), QStringLiteral("analyse_children"),
                       QStringLiteral("loop : ") + child->code +
                           QStringLiteral(" is its own parent"));
            // The index is not moved on: the next child has slid into this place.
            children_article_list.remove(index);
            continue;
        }
        // The catalog's depth rule: what lies deeper is left out, with its line.
        if (path.size() > tree_depth_limit) {
            errors.append(reader_too_deep(child->code));
            log_reader(QStringLiteral("ZorvArticleMaterial"), QStringLiteral("analyse_children"),
                       QStringLiteral("deeper than %1 levels : ").arg(tree_depth_limit) +
                           child->code);
            children_article_list.remove(index);
            continue;
        }
        child->analyse(store, errors, path);
        ++index;
    }
    path.remove(this);

    // Taken only after the children were analysed, since that can change their kind: a folder
    // without children, or with components alone, has become a material by now.
    const QStringList kinds = get_children_type();
    if (kinds.isEmpty()) {
        // A folder that holds nothing, or lost all its children above, ends as a material. Other
        // kinds stay as they are.
        if (type_ele == folder_code)
            type_ele = material_code;
        return;
    }
    const bool folders = kinds.contains(folder_code);
    const bool materials = kinds.contains(material_code);
    const bool components = kinds.contains(component_code) || kinds.contains(link_code);

    if (!materials && !components) {
        // Also the case of a node with nothing but comments: each of them becomes a folder.
        change_comments_to(folder_code);
    } else if (!folders && materials && !components) {
        // Materials are not left directly under the root: each gets a folder of its own. Below any
        // other node they may stay, and comments join them as materials.
        if (type_ele == root_code)
            move_every_material_to_new_folder(store);
        else
            change_comments_to(material_code);
    } else if (!folders && !materials && components) {
        // A node that holds only components is itself the material they make up, so its own kind
        // changes and no new node is needed.
        type_ele = material_code;
        change_comments_to(component_code);
    } else if (folders && materials && !components) {
        move_every_material_to_new_folder(store);
    } else if (folders && !materials && components) {
        // The components leave the list first, wrapped in a folder; the comments that remain then
        // become folders like their neighbours.
        move_all_component_to_folder(store);
        change_comments_to(folder_code);
    } else if (!folders && materials && components) {
        move_all_components_to_new_material(store);
    } else {
        // The order matters: the first call creates a material and turns the comments into its
        // components, the second wraps that material and the others in folders. The other way
        // round, the comments would become folders and the new material would stay beside them.
        move_all_components_to_new_material(store);
        move_every_material_to_new_folder(store);
    }
}

ZorvArticleMaterial *ZorvArticleMaterial::make_node(ZorvArticleStore &store, const QString &kind,
                                                    const QString &name,
                                                    const QString &description) const
{
    auto node = std::make_unique<ZorvArticleMaterial>();
    node->type_ele = kind;
    // The new node takes the three indexes of the node it is made from, so it carries the same
    // place and parent as that node.
    node->cid_index = cid_index;
    node->pid_index = pid_index;
    node->srt_index = srt_index;
    node->code = name;
    node->desc = description;
    store.push_back(std::move(node));
    // The store holds the nodes through smart pointers, so this plain pointer stays good when the
    // store grows.
    return store.back().get();
}

// The new code is built from this node, the parent, and replaces the comment's own: under a parent
// "A1" it reads " -------- A1 --------". A parent without a code gives a third group of dashes
// instead. The comment's description is kept unless it is empty.
void ZorvArticleMaterial::change_comment_to(ZorvArticleMaterial *comment, const QString &kind) const
{
    const QString dashes(8, QLatin1Char('-'));
    comment->type_ele = kind;
    comment->code = QLatin1Char(' ') + dashes + QLatin1Char(' ') +
                    (code.isEmpty() ? dashes : code) + QLatin1Char(' ') + dashes;
    if (comment->desc.isEmpty())
        comment->desc = QString(50, QLatin1Char('-'));
    if (kind == component_code)
        comment->formula = QStringLiteral("0");
}

void ZorvArticleMaterial::change_comments_to(const QString &kind)
{
    for (ZorvArticleMaterial *child : children_article_list) {
        if (child->type_ele == comment_code)
            change_comment_to(child, kind);
    }
}

void ZorvArticleMaterial::move_every_material_to_new_folder(ZorvArticleStore &store)
{
    // `child` is a reference to the place in the list, so assigning the folder to it swaps the
    // material for its folder without changing the list's length or order.
    for (ZorvArticleMaterial *&child : children_article_list) {
        if (child->type_ele == comment_code) {
            change_comment_to(child, folder_code);
        } else if (child->type_ele == material_code) {
            // Called on the material, not on this node, so the folder gets the material's indexes,
            // code and description.
            ZorvArticleMaterial *folder =
                child->make_node(store, folder_code, child->code, child->desc);
            folder->children_article_list.append(child);
            child = folder;
        }
    }
}

// The new material gathers this node's own components and comments, and also the components found
// below its folders and materials. The latter are not taken out of their old place: the same node
// is then listed under two parents, and a change to it shows in both.
void ZorvArticleMaterial::move_all_components_to_new_material(ZorvArticleStore &store)
{
    ZorvArticleMaterial *material = make_node(store, material_code, code, desc);
    QVector<ZorvArticleMaterial *> kept;
    // What the new material holds, each node once.
    QSet<const ZorvArticleMaterial *> held;
    const auto hold = [material, &held](ZorvArticleMaterial *node) {
        // A component can be a direct child and also lie below a sibling; it is listed once, where
        // it was first met.
        if (held.contains(node))
            return;
        held.insert(node);
        material->children_article_list.append(node);
    };
    for (ZorvArticleMaterial *child : children_article_list) {
        if (is_folder_or_material(child)) {
            QVector<ZorvArticleMaterial *> found;
            QSet<const ZorvArticleMaterial *> taken;
            QSet<const ZorvArticleMaterial *> path;
            // `found` and its sets start afresh for each child; repeats between children are left
            // to `held`.
            collect_components(child, found, taken, path);
            for (ZorvArticleMaterial *node : found)
                hold(node);
            kept.append(child);
            continue;
        }
        if (child->type_ele == comment_code)
            change_comment_to(child, component_code);
        hold(child);
    }
    // The new material comes first, before the folders and materials in their old order. The list
    // is replaced only now because the loop above was still going through it.
    kept.prepend(material);
    children_article_list = kept;
}

// Ends with a folder that holds one material that holds the components, so that this node has
// folders as children. Both new nodes bear the name of this node, or the root's fixed name for
// code and description alike.
void ZorvArticleMaterial::move_all_component_to_folder(ZorvArticleStore &store)
{
    const bool root = type_ele == root_code;
    const QString name = root ? root_code : code;
    const QString description = root ? root_code : desc;
    QVector<ZorvArticleMaterial *> components;
    // Going backwards keeps the indexes still to visit valid while takeAt() shortens the list; the
    // components are gathered from last to first.
    for (int index = children_article_list.size() - 1; index >= 0; --index) {
        if (is_component_like(children_article_list.at(index)))
            components.append(children_article_list.takeAt(index));
    }
    ZorvArticleMaterial *folder = make_node(store, folder_code, name, description);
    ZorvArticleMaterial *material = make_node(store, material_code, name, description);
    material->children_article_list = components;
    folder->children_article_list.append(material);
    children_article_list.append(folder);
}
