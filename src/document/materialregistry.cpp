/*
 * Keeps the catalog's name lists (materials, holders of links, link targets) in step with the
 * elements of the tree, and derives from them each material's link count and look. Adding and
 * forgetting gather the names below an element, change the lists in one go, then refresh the
 * materials whose counts moved; that order matters because the refresh reads the lists. A deletion
 * can be built up element by element and registered at its end. The remaining methods search the
 * tree by name, carry a rename or a new description to the links, and follow links downwards or
 * upwards.
 */
#include "materialregistry.h"

#include "foundation/catalognames.h"
#include "foundation/elementkinds.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/workpulse.h"
#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"
#include "tree/material.h"

#include <QBrush>
#include <QFont>
#include <QHash>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <functional>

namespace {

// The element cells below `parent` whose text is `name`, depth first: attribute rows are passed
// over, texts are read without a QVariant.
void collect_named(QStandardItem *parent, const QString &name, QList<QStandardItem *> *found)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem *cell = parent->child(row, col_cat_value);
        if (!CatalogItem::is_element(cell))
            continue;
        if (static_cast<const CatalogItem *>(cell)->cell_text() == name)
            found->append(cell);
        // A cell that matched is searched too, since an element below it may carry the same text.
        if (cell->hasChildren())
            collect_named(cell, name, found);
    }
}

// Goes down through folders alone: a material is collected but its own rows are not searched.
void collect_materials(const QStandardItem *parent, QList<const QStandardItem *> *found)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        const QStandardItem *cell = parent->child(row, col_cat_value);
        if (CatalogItem::is_kind(cell, ItemKind::material))
            found->append(cell);
        else if (CatalogItem::is_kind(cell, ItemKind::folder))
            collect_materials(cell, found);
    }
}

// Appends the names the material's links point to; false when it holds no link.
bool append_link_targets(const QStandardItem *material, QStringList *targets)
{
    bool holder = false;
    for (int row = 0; row < material->rowCount(); ++row) {
        const CatalogItem *cell = CatalogItem::from(material->child(row, col_cat_value));
        if (cell == nullptr || cell->kind() != ItemKind::link)
            continue;
        holder = true;
        // A target is appended once per link, repeats included, because the link counts are made
        // from these entries. Two links to OAK give OAK twice.
        targets->append(cell->cell_text());
    }
    return holder;
}

// What the materials of some elements bring to the registry's lists: their names, in upper
// case too, the upper-case names of those holding links, and the names their links point to.
// The texts are read without a QVariant and upper-cased once: a command's elements are
// thousands.
struct MaterialsAndLinks
{
    // `uppers`: whether the names are wanted in upper case too (to add them; a removal compares
    // them, see remove_upper_entries).
    explicit MaterialsAndLinks(bool uppers) : m_uppers(uppers) {}

    // The materials of a folder at any depth, or the material itself; nothing for other kinds.
    void add(const QStandardItem *item)
    {
        if (CatalogItem::is_kind(item, ItemKind::material))
            add_material(item);
        else if (CatalogItem::is_kind(item, ItemKind::folder))
            add_folder(item);
    }
    // Testing the names is enough: holders and targets are appended only along with a material's
    // name.
    bool isEmpty() const { return names.isEmpty(); }

    QStringList names;
    QStringList upper_names;
    // One entry per material that holds links, however many it holds, whereas `targets` has one
    // entry per link.
    QStringList upper_holders;
    QStringList targets;

private:
    void add_folder(const QStandardItem *folder)
    {
        for (int row = 0; row < folder->rowCount(); ++row) {
            const QStandardItem *cell = folder->child(row, col_cat_value);
            if (CatalogItem::is_kind(cell, ItemKind::material))
                add_material(cell);
            else if (CatalogItem::is_kind(cell, ItemKind::folder))
                add_folder(cell);
        }
    }
    void add_material(const QStandardItem *material)
    {
        const QString &name = CatalogItem::from(material)->cell_text();
        names.append(name);
        if (m_uppers)
            upper_names.append(name.toUpper());
        // With m_uppers set, the last upper-case name is the one just appended for this material,
        // so it is reused instead of being computed again.
        if (append_link_targets(material, &targets))
            upper_holders.append(m_uppers ? upper_names.constLast() : name.toUpper());
    }

    bool m_uppers;
};

} // namespace

namespace {

// Null when the root is null or does not belong to a CatalogModel; the methods that use the lists
// have to allow for that.
CatalogNames *names_of(const QStandardItem *root)
{
    auto *catalog = root != nullptr ? qobject_cast<CatalogModel *>(root->model()) : nullptr;
    return catalog != nullptr ? &catalog->catalog_names() : nullptr;
}

} // namespace

// The name lists are looked up here, at construction, from the model the root belongs to at that
// moment.
MaterialRegistry::MaterialRegistry(QStandardItem *root) : m_root(root), m_names(names_of(root)) {}

void MaterialRegistry::log(const QString &function, const QString &detail) const
{
    logger.print(
        {QStringLiteral("document"), QStringLiteral("MaterialRegistry"), function, detail});
}

// Counts the entries of the link list equal to the name. Without name lists the count is 0, so no
// material then appears to be in use.
int MaterialRegistry::link_count(const QString &name) const
{
    return m_names != nullptr ? m_names->link_list.count(name) : 0;
}

// Returns elements of any kind, so callers filter for links or materials themselves. An empty name
// finds nothing.
QList<QStandardItem *> MaterialRegistry::cells_named(const QString &name) const
{
    if (m_root == nullptr || name.isEmpty())
        return {};
    const auto *catalog = qobject_cast<const CatalogModel *>(m_root->model());
    // The model's own lookup by name covers the whole tree, so it serves only when the root is the
    // tree's root; a smaller subtree is walked instead.
    if (catalog != nullptr && m_root == catalog->invisibleRootItem())
        return catalog->elements_named(name);
    QList<QStandardItem *> found;
    collect_named(m_root, name, &found);
    return found;
}

// The root merely leads to the model here: the search is not limited to the elements below it.
// Text that is no valid guid parses to a null uuid and gives null, as does a uuid that no element
// carries.
QStandardItem *MaterialRegistry::cell_by_guid(const QString &guid) const
{
    const auto *catalog =
        m_root != nullptr ? qobject_cast<const CatalogModel *>(m_root->model()) : nullptr;
    const QUuid uuid = QUuid::fromString(guid);
    return catalog != nullptr && !uuid.isNull() ? catalog->elements_by_uuid(uuid).value(0)
                                                : nullptr;
}

QList<QStandardItem *> MaterialRegistry::materials_named(const QString &name) const
{
    QList<QStandardItem *> materials;
    for (QStandardItem *cell : cells_named(name)) {
        if (CatalogItem::is_kind(cell, ItemKind::material))
            materials.append(cell);
    }
    return materials;
}

// When several materials share the name, the first one found is returned.
QStandardItem *MaterialRegistry::get_qs_by_material_name(const QString &name) const
{
    const QList<QStandardItem *> materials = materials_named(name);
    return materials.isEmpty() ? nullptr : materials.first();
}

void MaterialRegistry::material_update_link_number(const QString &name) const
{
    update_link_numbers({name});
}

// Must run after the link list has changed, since the new counts are read from it. All the
// materials bearing a target's name receive the same count.
void MaterialRegistry::update_link_numbers(const QStringList &targets) const
{
    if (targets.isEmpty())
        return;
    // Each target once, in the order given.
    QSet<QString> done;
    done.reserve(int(targets.size()));
    for (const QString &target : targets) {
        // A material named by many links would otherwise be searched for and redrawn once per
        // link: for OAK, PINE, OAK the work is done twice, not three times.
        if (done.contains(target))
            continue;
        done.insert(target);
        const int count = link_count(target);
        for (QStandardItem *cell : materials_named(target))
            static_cast<Material *>(cell)->set_material_look(count);
    }
}

void MaterialRegistry::material_refresh_look(const QString &name) const
{
    auto *material = static_cast<Material *>(get_qs_by_material_name(name));
    if (material == nullptr)
        return;
    // Nothing is redrawn when the list has no link to the name and the material shows none either.
    // A count of 0 with a material still showing 2 does go on, to reset its look.
    const int count = link_count(name);
    if (count == 0 && material->used_by_links_count() == 0)
        return;
    material->set_material_look(count);
}

// Carries a material's new name to the links and the lists. The material's own cell is not written
// here. False means that the two names are equal and nothing was done.
bool MaterialRegistry::material_code_renamed(const QString &old_name, const QString &new_name) const
{
    if (old_name == new_name)
        return false;
    // The cells are gathered in a list before the loop, so changing their texts does not disturb
    // the iteration.
    for (QStandardItem *cell : cells_named(old_name)) {
        if (CatalogItem::is_kind(cell, ItemKind::link))
            cell->setText(new_name);
    }
    // Without name lists the links in the tree have still been renamed, hence true.
    if (m_names == nullptr)
        return true;
    // Several links may name the material and each has its entry, so all of them are replaced; in
    // the other three lists a single entry is.
    m_names->link_list.replace_all(old_name, new_name);
    m_names->material_list.replace_first(old_name, new_name);
    m_names->material_upper_list.replace_first(old_name.toUpper(), new_name.toUpper());
    m_names->material_with_link_list.replace_first(old_name.toUpper(), new_name.toUpper());
    return true;
}

// Writes the description beside the links that name the material. True when at least one text
// really changed; an empty name is refused.
bool MaterialRegistry::material_desc_changed(const QString &name, const QString &description) const
{
    if (name.isEmpty())
        return false;
    bool changed = false;
    for (QStandardItem *cell : cells_named(name)) {
        if (!CatalogItem::is_kind(cell, ItemKind::link))
            continue;
        QStandardItem *parent = cell->parent();
        if (!CatalogItem::is_kind(parent, ItemKind::material))
            continue;
        // The description lies in the same row as the link, in another column of the holding
        // material.
        QStandardItem *cell_description = parent->child(cell->row(), col_cat_desc);
        if (cell_description != nullptr && cell_description->text() != description) {
            cell_description->setText(description);
            changed = true;
        }
    }
    return changed;
}

// The material itself, or those of a folder at any depth; other kinds give an empty list.
QList<const QStandardItem *> MaterialRegistry::materials_of(const QStandardItem *item)
{
    QList<const QStandardItem *> materials;
    if (CatalogItem::is_kind(item, ItemKind::material))
        materials.append(item);
    else if (CatalogItem::is_kind(item, ItemKind::folder))
        collect_materials(item, &materials);
    return materials;
}

// Components and links can always go. A material can go when no registered link names it, and a
// folder when that holds for all its materials; kinds other than these four are refused.
bool MaterialRegistry::material_is_deletable(const QStandardItem *item) const
{
    if (CatalogItem::is_kind(item, ItemKind::component) ||
        CatalogItem::is_kind(item, ItemKind::link))
        return true;
    if (!CatalogItem::is_kind(item, ItemKind::folder) &&
        !CatalogItem::is_kind(item, ItemKind::material))
        return false;
    const QList<const QStandardItem *> materials = materials_of(item);
    // An empty folder passes, as none_of is true for an empty list. Links inside the folder count
    // as well: if PINE links to OAK and both lie in the folder, OAK's count is 1 and the folder is
    // refused.
    return std::none_of(materials.cbegin(), materials.cend(),
                        [this](const QStandardItem *material) {
                            return link_count(CatalogItem::from(material)->cell_text()) > 0;
                        });
}

// The lists are touched only once the check has passed. The element itself is not taken out of the
// tree here.
bool MaterialRegistry::material_delete(const QStandardItem *item) const
{
    return material_is_deletable(item) && material_forget(item);
}

// Unregisters without checking whether links still name the materials; material_delete does that
// check first. False is returned for a kind that the lists do not follow.
bool MaterialRegistry::material_forget(const QStandardItem *item) const
{
    if (CatalogItem::is_kind(item, ItemKind::component))
        return true;
    if (CatalogItem::is_kind(item, ItemKind::link)) {
        // Only one entry goes, since other links may name the same material. A missing entry is
        // logged and does not stop the refresh below.
        if (m_names == nullptr || !m_names->link_list.removeOne(item->text()))
            log(QStringLiteral("material_forget"),
                QStringLiteral("no registered link to ") + item->text());
        material_update_link_number(item->text());
        return true;
    }
    if (!CatalogItem::is_kind(item, ItemKind::folder) &&
        !CatalogItem::is_kind(item, ItemKind::material))
        return false;
    // The registries are changed once for all the materials taken, then the looks of the
    // materials their links named follow the new counts.
    if (m_names == nullptr)
        return true;
    // No upper-case names are gathered: remove_upper_of is given the names as they are written.
    MaterialsAndLinks gathered(false);
    gathered.add(item);
    m_names->material_list.remove_each(gathered.names);
    m_names->material_upper_list.remove_upper_of(gathered.names);
    m_names->material_with_link_list.remove_each(gathered.upper_holders);
    NameRegistry &link_list = m_names->link_list;
    const int links_before = int(link_list.size());
    link_list.remove_each(gathered.targets);
    // An unchanged size means that no link entry went, so the counts are as before and no look
    // needs redrawing.
    if (link_list.size() != links_before)
        update_link_numbers(gathered.targets);
    return true;
}

// A link must already be in the tree when it is added, because its holder is read from its parent.
bool MaterialRegistry::material_add(const QStandardItem *item) const
{
    if (CatalogItem::is_kind(item, ItemKind::component))
        return true;
    if (CatalogItem::is_kind(item, ItemKind::link)) {
        const QStandardItem *holder = item->parent();
        const bool in_material = CatalogItem::is_kind(holder, ItemKind::material);
        if (m_names != nullptr) {
            m_names->link_list.append(item->text());
            if (in_material)
                m_names->material_with_link_list.append_missing({holder->text().toUpper()});
        }
        material_update_link_number(item->text());
        // A link outside a material has its target registered all the same, but the answer is
        // false.
        return in_material;
    }
    if (!CatalogItem::is_kind(item, ItemKind::folder) &&
        !CatalogItem::is_kind(item, ItemKind::material))
        return false;
    if (m_names == nullptr)
        return true;
    // Upper-case names are wanted this time, as they are appended to a list of their own.
    MaterialsAndLinks gathered(true);
    gathered.add(item);
    m_names->material_list.append_missing(gathered.names);
    m_names->material_upper_list.append_missing(gathered.upper_names);
    m_names->material_with_link_list.append_missing(gathered.upper_holders);
    // Link targets are appended with their repeats, unlike the names above, because the number of
    // entries is the link count.
    m_names->link_list.append(gathered.targets);
    update_link_numbers(gathered.targets);
    return true;
}

bool MaterialRegistry::element_row_insert(QStandardItem *parent, int position,
                                          const CatalogRow &row, const QString &owner,
                                          const QString &function) const
{
    // The row goes into the tree before it is registered, so that material_add can find a link's
    // parent. A refused insertion leaves the lists untouched.
    if (!insert_catalog_row(parent, position, row, owner, function))
        return false;
    material_add(row.first());
    return true;
}

// Does for a whole run of elements what material_forget does for one, with a single change of each
// list and a single refresh.
void MaterialRegistry::elements_forget(const QList<const QStandardItem *> &items) const
{
    MaterialsAndLinks gathered(false);
    QStringList link_targets;
    for (const QStandardItem *item : items) {
        WorkPulse::beat();
        // Links given as elements of their own are kept apart, as the gathering covers only
        // folders and materials; their targets join the others below.
        if (CatalogItem::is_kind(item, ItemKind::link))
            link_targets.append(item->text());
        else
            gathered.add(item);
    }
    if ((gathered.isEmpty() && link_targets.isEmpty()) || m_names == nullptr)
        return;
    m_names->material_list.remove_each(gathered.names);
    m_names->material_upper_list.remove_upper_of(gathered.names);
    m_names->material_with_link_list.remove_each(gathered.upper_holders);
    NameRegistry &link_list = m_names->link_list;
    const int links_before = int(link_list.size());
    const QStringList targets = gathered.targets + link_targets;
    link_list.remove_each(targets);
    if (link_list.size() != links_before - targets.size())
        log(QStringLiteral("elements_forget"),
            QStringLiteral("%1 links not registered")
                .arg(links_before - targets.size() - int(link_list.size())));
    if (link_list.size() != links_before)
        update_link_numbers(targets);
}

// No element of the run may lie inside another: a folder given together with one of its materials
// would have that material's links appended twice and its targets counted too high.
void MaterialRegistry::elements_add(const QList<const QStandardItem *> &items) const
{
    MaterialsAndLinks gathered(true);
    QStringList link_targets;
    QStringList link_holders;
    for (const QStandardItem *item : items) {
        WorkPulse::beat();
        if (CatalogItem::is_kind(item, ItemKind::link)) {
            link_targets.append(item->text());
            // The parent is read here, so the links must be in the tree before this call. A link
            // whose parent is no material registers its target but no holder.
            const QStandardItem *holder = item->parent();
            if (CatalogItem::is_kind(holder, ItemKind::material))
                link_holders.append(holder->text().toUpper());
        } else {
            gathered.add(item);
        }
    }
    if ((gathered.isEmpty() && link_targets.isEmpty()) || m_names == nullptr)
        return;
    m_names->material_list.append_missing(gathered.names);
    m_names->material_upper_list.append_missing(gathered.upper_names);
    m_names->material_with_link_list.append_missing(gathered.upper_holders + link_holders);
    const QStringList targets = gathered.targets + link_targets;
    m_names->link_list.append(targets);
    update_link_numbers(targets);
}

// Accepts an element for deletion if the links still standing allow it, counting those already
// taken as gone. The lists stay unchanged until commit, which reads the elements again, so they
// must stay alive until then. A refusal changes nothing.
bool MaterialRegistry::Deletion::take(const QStandardItem *item)
{
    if (CatalogItem::is_kind(item, ItemKind::component)) {
        m_taken.append(item);
        return true;
    }
    const bool link = CatalogItem::is_kind(item, ItemKind::link);
    if (!link && !CatalogItem::is_kind(item, ItemKind::folder) &&
        !CatalogItem::is_kind(item, ItemKind::material))
        return false;
    // Whether links other than those taken so far still name the material.
    const auto still_named = [this](const QStandardItem *material) {
        const QString &name = CatalogItem::from(material)->cell_text();
        // With 2 registered links to OAK and 1 taken, 2 > 1 refuses OAK; once the second is taken,
        // 2 > 2 is false and OAK can go. Links should therefore be taken before the material they
        // name.
        return m_registry.link_count(name) > m_links_taken.value(name);
    };
    QStringList targets;
    if (link) {
        targets.append(item->text());
    } else if (CatalogItem::is_kind(item, ItemKind::material)) {
        // A command takes thousands of materials one by one: no list of one for each.
        if (still_named(item))
            return false;
        append_link_targets(item, &targets);
    } else {
        const QList<const QStandardItem *> materials = materials_of(item);
        if (std::any_of(materials.cbegin(), materials.cend(), still_named))
            return false;
        // The folder's own links are counted only after all its materials have passed, so a
        // refused folder leaves no counts behind.
        for (const QStandardItem *material : materials)
            append_link_targets(material, &targets);
    }
    // A target met for the first time starts from 0; one that several links name is counted once
    // for each.
    for (const QString &target : qAsConst(targets))
        ++m_links_taken[target];
    m_taken.append(item);
    return true;
}

void MaterialRegistry::Deletion::commit()
{
    if (m_taken.isEmpty())
        return;
    m_registry.elements_forget(m_taken);
    m_taken.clear();
    // The counts must go together with the elements. With 3 links to OAK and 2 taken, the list
    // holds 1 after the commit; a leftover count of 2 would make 1 > 2 false and let OAK go while
    // a link still names it.
    m_links_taken.clear();
}

// Builds under `preview_parent` a copy of the components and links of the named material,
// following links recursively. False when there is no parent, no such material, or when the name
// is already being expanded further up.
bool MaterialRegistry::link_get_structure(const QString &name, QStandardItem *preview_parent,
                                          QSet<QString> &visited) const
{
    if (preview_parent == nullptr)
        return false;
    // `visited` holds the names on the current path, not all those seen. For A -> B -> A the
    // second A is found here and ends the recursion; its entry stays, as it belongs to the outer
    // call.
    if (visited.contains(name)) {
        log(QStringLiteral("link_get_structure"), QStringLiteral("loop at ") + name);
        return false;
    }
    visited.insert(name);
    const QStandardItem *material = get_qs_by_material_name(name);
    if (material == nullptr) {
        visited.remove(name);
        return false;
    }
    for (int row = 0; row < material->rowCount(); ++row) {
        const QStandardItem *cell = material->child(row, col_cat_value);
        const QStandardItem *description = material->child(row, col_cat_desc);
        const QString description_text = description ? description->text() : QString();
        if (CatalogItem::is_kind(cell, ItemKind::component)) {
            auto *value = new QStandardItem(get_icon(component_icon), cell->text());
            value->setData(component_code, type_role);
            preview_parent->appendRow({value, new QStandardItem(description_text)});
        } else if (CatalogItem::is_kind(cell, ItemKind::link)) {
            auto *value = new QStandardItem(get_icon(material_icon), cell->text());
            value->setData(material_code, type_role);
            auto *value_description = new QStandardItem(description_text);
            QFont bold = value->font();
            bold.setBold(true);
            value->setFont(bold);
            value_description->setFont(bold);
            // The children are filled in before the row is attached. A failed expansion keeps its
            // row, marked in red, so the preview still shows where the chain stops.
            if (!link_get_structure(cell->text(), value, visited)) {
                value->setIcon(get_icon(error_icon));
                value->setToolTip(tr("Liens : Boucle détéctée"));
                value->setForeground(QBrush(Qt::red));
                value_description->setForeground(QBrush(Qt::red));
            }
            preview_parent->appendRow({value, value_description});
        }
    }
    // Leaving the path lets the material appear again in another branch: if A links to B and C,
    // and both link to D, D is expanded twice and is no loop.
    visited.remove(name);
    return true;
}

// Adds to `names` the name itself and the names of the elements that reach it through links, at
// any distance. If A links to B and B to C, starting from C gives C, B and A.
bool MaterialRegistry::link_get_forbidden_list(const QString &name, QSet<QString> &names) const
{
    // The result set also marks what has been visited, so a loop of links ends here. A set that
    // already holds the starting name makes the call return without searching.
    if (names.contains(name))
        return true;
    names.insert(name);
    const QList<QStandardItem *> cells = cells_named(name);
    if (cells.isEmpty()) {
        log(QStringLiteral("link_get_forbidden_list"), QStringLiteral("not found: ") + name);
        return false;
    }
    for (const QStandardItem *cell : cells) {
        if (!CatalogItem::is_kind(cell, ItemKind::link))
            continue;
        const QStandardItem *holder = cell->parent();
        // The answer for a holder is ignored: the result tells only whether the name first asked
        // for was found.
        if (holder != nullptr)
            link_get_forbidden_list(holder->text(), names);
    }
    return true;
}
