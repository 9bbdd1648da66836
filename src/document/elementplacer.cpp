/*
 * Copies, moves and merges catalog rows under a destination item. coller_update either builds a
 * whole branch with copy_built while it is still outside the catalog and then inserts it, or walks
 * down existing namesakes with update_with; copy_of hands a built row back for placing, from a
 * kept pattern when there is one; move_cut relocates a row. copy_made settles a row's kind, link
 * target and name. New links wait in m_pending_links until links_placed, which must run once their
 * rows are in the catalog. Names of new materials go into m_names at once, so later copies avoid
 * them.
 */
#include "elementplacer.h"

#include "materialregistry.h"

#include "foundation/formats.h"
#include "foundation/itemroles.h"
#include "foundation/logger.h"
#include "foundation/workpulse.h"
#include "tree/catalogitem.h"
#include "tree/info.h"

#include <QHash>
#include <QSet>

namespace {

bool row_is_sound(const CatalogRow &row)
{
    return row.size() == col_cat_count && CatalogItem::is_element(row.at(col_cat_value)) &&
           CatalogItem::is_kind(row.at(col_cat_desc), ItemKind::info) &&
           CatalogItem::is_kind(row.at(col_cat_number), ItemKind::info);
}

} // namespace

// The placeholder is a single cell that never enters a row: copy_made returns it to say that a row
// is to be skipped.
ElementPlacer::ElementPlacer(const MaterialRegistry &registry, Hooks hooks)
    : m_registry(registry), m_names(registry.names() ? *registry.names() : m_own_names),
      m_hooks(std::move(hooks)), m_placeholder(new QStandardItem)
{
}

ElementPlacer::~ElementPlacer() = default;

void ElementPlacer::log(const QString &function, const QString &detail) const
{
    logger.print({QStringLiteral("document"), QStringLiteral("ElementPlacer"), function, detail});
}

// A link has its description read from the row's own cell, other kinds from attribute 207. A name
// "Oak" with the description "solid" gives "Oak - solid", without one just "Oak".
QString ElementPlacer::element_key(const CatalogRow &row)
{
    const CatalogItem *element = CatalogItem::from(row.value(col_cat_value));
    if (element == nullptr)
        return QString();
    QString description;
    if (element->kind() == ItemKind::link) {
        const QStandardItem *cell = row.value(col_cat_desc);
        description = cell ? cell->text() : QString();
    } else {
        description = element->get_attribute_value_by_number(QStringLiteral("207"));
    }
    return description.isEmpty() ? element->text()
                                 : element->text() + QStringLiteral(" - ") + description;
}

// Finds the first row under the destination with the same kind and the same exact text. The
// fallback comes back unchecked, so update_with compares the texts again before it merges.
int ElementPlacer::recherche_index_valeur(const QStandardItem *destination,
                                          const QStandardItem *source, int fallback)
{
    const CatalogItem *pasted = CatalogItem::from(source);
    if (destination == nullptr || pasted == nullptr)
        return fallback;
    // A component and a link of one name are no namesakes.
    for (int row = 0; row < destination->rowCount(); ++row) {
        const CatalogItem *cell = CatalogItem::from(destination->child(row, col_cat_value));
        if (cell != nullptr && cell->kind() == pasted->kind() && cell->text() == source->text())
            return row;
    }
    return fallback;
}

// Returns 0 when done and -1 on failure. A copy uses `position`; a merge uses `current_index` when
// no namesake is found.
int ElementPlacer::coller_update(QStandardItem *destination, const CatalogRow &row, int position,
                                 int current_index, bool with_children, bool update, bool top_level)
{
    if (row.isEmpty() || !CatalogItem::is_element(row.first())) {
        log(QStringLiteral("coller_update"), QStringLiteral("not an element row"));
        return -1;
    }
    const QStandardItem *source = row.first();
    if (!update) {
        // A copy is built whole before it enters the catalog: the tree and every view of it
        // take its rows at once, however many it holds.
        bool own = true;
        const std::vector<CatalogRow> built = copy_built(destination, row, with_children, &own);
        if (built.size() == 1 && built.front().isEmpty())
            return -1;
        // The children of a row the destination may not hold go after its rows.
        int at = !own || position < 0 || position > destination->rowCount()
                     ? destination->rowCount()
                     : position;
        for (const CatalogRow &copy : built) {
            if (!insert_catalog_row(destination, at, copy, QStringLiteral("ElementPlacer"),
                                    QStringLiteral("coller_creation"))) {
                qDeleteAll(copy);
                return -1;
            }
            ++at;
            // Recorded only after the insertion, and not for children that stand in for a row the
            // destination may not hold.
            if (own && top_level && m_hooks.record_paste)
                m_hooks.record_paste(copy.first());
        }
        links_placed();
        return 0;
    }
    const int namesake = recherche_index_valeur(destination, source, current_index);
    if (!update_with(destination, namesake, row))
        return -1;
    QStandardItem *element = destination->child(namesake, col_cat_value);
    if (!with_children)
        return 0;
    const auto *source_item = CatalogItem::from(source);
    const int attribute_count = element->rowCount();
    int k = 0;
    // Child elements are merged into their own namesakes one level down, never added: a child
    // without one ends the merge with -1, and the merges made before it stay.
    for (const CatalogRow &child : source_item->get_children_qs(true, false)) {
        if (coller_update(element, child, attribute_count + k, k, true, update, false) == -1)
            return -1;
        ++k;
    }
    return 0;
}

// Applies the same tests as copy_made without building anything. Only folders and materials are
// asked about the kind; a destination that is no catalog item takes any sound row.
bool ElementPlacer::may_hold(const QStandardItem *destination, const CatalogRow &row)
{
    if (destination == nullptr || !row_is_sound(row))
        return false;
    const CatalogItem *holder = CatalogItem::from(destination);
    return holder == nullptr ||
           (holder->kind() != ItemKind::folder && holder->kind() != ItemKind::material) ||
           holder->is_possible_to_add(CatalogItem::from(row.first())->kind_code());
}

// Rows that are given away are moved, not cloned, so they never use a pattern. Otherwise a kept
// pattern is cloned, or one is built when the source is copied again, and a refused pattern falls
// through to an ordinary build. Empty cells without `failed` mean that there is nothing to place,
// as for a link without material.
ElementPlacer::Copy ElementPlacer::copy_of(QStandardItem *destination, const CatalogRow &row,
                                           bool with_children)
{
    Copy copy;
    if (!m_rows_given && !row.isEmpty()) {
        const QStandardItem *source = row.first();
        const CatalogRow *pattern = m_patterns.pattern(source, with_children);
        if (pattern == nullptr && m_patterns.copied_again(source, with_children))
            pattern = pattern_built(destination, row, with_children);
        if (pattern != nullptr) {
            // The pattern was built without claiming material names, so each clone's elements get
            // theirs here, one by one.
            copy.cells = CopyPatterns::clone(
                *pattern, [this](QStandardItem *element) { pattern_element_made(element); });
            return copy;
        }
    }
    bool own = true;
    std::vector<CatalogRow> built = copy_built(destination, row, with_children, &own);
    if (built.size() == 1 && built.front().isEmpty()) {
        copy.failed = true;
        return copy;
    }
    if (!built.empty())
        copy.cells = built.front();
    return copy;
}

// A pattern is cloned for later copies too, so a link, whose target and loop check depend on the
// destination, or a row the destination may not hold, rules it out. The rows made are then freed
// and the refusal noted, and copy_of builds the copy directly.
const CatalogRow *ElementPlacer::pattern_built(QStandardItem *destination, const CatalogRow &row,
                                               bool with_children)
{
    m_pattern_building = true;
    m_pattern_refused = false;
    bool own = true;
    const std::vector<CatalogRow> built = copy_built(destination, row, with_children, &own);
    m_pattern_building = false;
    if (m_pattern_refused || !own || built.size() != 1 || built.front().isEmpty()) {
        for (const CatalogRow &made : built)
            qDeleteAll(made);
        m_patterns.refuse(row.first(), with_children);
        return nullptr;
    }
    return m_patterns.keep(row.first(), with_children, built.front());
}

void ElementPlacer::pattern_element_made(QStandardItem *element)
{
    coller_gestion_nom_ouvrage(element);
    if (m_hooks.building && ++m_copied % 512 == 0)
        m_hooks.building();
}

void ElementPlacer::copies_placed(const QList<CatalogRow> &rows)
{
    if (!m_hooks.record_paste)
        return;
    // Hundreds of thousands of rows of a list added are recorded with the busy window painted.
    for (const CatalogRow &row : rows) {
        m_hooks.record_paste(row.first());
        WorkPulse::beat();
    }
}

// The result tells four cases apart: no row when the row is skipped, one empty row on failure, the
// copy itself, or the children's rows when the holder may not take the row's kind. For a refused
// material holding components B and C, the rows of B and C come back, each judged against the
// holder.
std::vector<CatalogRow> ElementPlacer::copy_built(QStandardItem *holder, const CatalogRow &row,
                                                  bool with_children, bool *own_row)
{
    std::vector<CatalogRow> built;
    QStandardItem *source = row.value(col_cat_value);
    // A given row's branch leaves it first, a block at a time: out of the rows of its holder,
    // the row alone then leaves at once.
    QList<CatalogRow> children;
    if (m_rows_given && CatalogItem::is_element(source))
        children = element_rows_taken(source);
    // Children taken from a given row belong to no item any more, so an early exit has to free
    // those not yet passed on.
    const auto children_freed = [&children](int from) {
        for (int k = from; k < children.size(); ++k)
            qDeleteAll(children.at(k));
    };
    CatalogRow copy;
    QStandardItem *element = copy_made(holder, row, &copy);
    if (element == nullptr) {
        children_freed(0);
        built.emplace_back();
        return built;
    }
    if (is_placeholder(element)) {
        children_freed(0);
        return built;
    }
    if (m_hooks.building && ++m_copied % 512 == 0)
        m_hooks.building();
    // A holder that may not take the row's kind takes its children in its place.
    const bool own = element != holder;
    if (own_row != nullptr)
        *own_row = own;
    if (own) {
        built.push_back(copy);
        if (m_rows_given)
            CatalogItem::keep_copied_attributes(element);
    }
    if (!with_children) {
        children_freed(0);
        return built;
    }
    if (!m_rows_given)
        children = CatalogItem::from(source)->get_children_qs(true, false);
    for (int k = 0; k < children.size(); ++k) {
        const CatalogRow &child = children.at(k);
        // The element is passed as holder while still detached, so kind and link checks see the
        // branch as it will be. When the row was left out, `element` is the holder itself.
        std::vector<CatalogRow> below = copy_built(element, child, true);
        // A child taken out of a given row and not placed itself is freed (its own branch went
        // where it was to go).
        if (m_rows_given && (below.empty() || below.front().value(col_cat_value) != child.first()))
            qDeleteAll(child);
        // A failure below undoes this level: the children not reached and the rows built so far
        // are freed, and the same sign goes up to the caller.
        if (below.size() == 1 && below.front().isEmpty()) {
            children_freed(k + 1);
            for (const CatalogRow &made : built)
                qDeleteAll(made);
            return below;
        }
        for (const CatalogRow &made : below) {
            if (own)
                element->appendRow(made);
            else
                built.push_back(made);
        }
    }
    return built;
}

// Walks up from the last row and takes runs of at most 4096 element rows, leaving attributes in
// place. With 10 attribute rows before 4990 elements, the first run is rows 904 to 4999 and the
// second rows 10 to 903; prepending each run restores the original order.
QList<CatalogRow> ElementPlacer::element_rows_taken(QStandardItem *element) const
{
    constexpr int block = 4096;
    // Each stretch of element rows, from the last: the rows before it do not move.
    QList<QList<CatalogRow>> stretches;
    int row = element->rowCount();
    while (row > 0) {
        if (catalog_row_at(element, row - 1).isEmpty() ||
            !CatalogItem::is_element(element->child(row - 1, col_cat_value))) {
            --row;
            continue;
        }
        const int end = row;
        const int first = std::max(end - block, 0);
        while (row > first && !catalog_row_at(element, row - 1).isEmpty() &&
               CatalogItem::is_element(element->child(row - 1, col_cat_value)))
            --row;
        stretches.prepend(take_catalog_rows(element, row, end - row));
        building();
    }
    QList<CatalogRow> taken;
    for (const QList<CatalogRow> &stretch : qAsConst(stretches))
        taken.append(stretch);
    return taken;
}

// Gathers the name and the materials that reach it through links, placed or still pending. With a
// link to B in A and one to C in B, starting from C gives C, B and A: a link to any of these under
// C would close a loop. Names already in the set end the recursion, so a loop in the data cannot
// run forever.
void ElementPlacer::forbid_links(const QString &name, QSet<QString> &names) const
{
    if (names.contains(name))
        return;
    names.insert(name);
    for (const QStandardItem *cell : m_registry.cells_named(name)) {
        if (CatalogItem::is_kind(cell, ItemKind::link) && cell->parent() != nullptr)
            forbid_links(cell->parent()->text(), names);
    }
    for (const PendingLink &link : qAsConst(m_pending_links)) {
        if (link.target == name)
            forbid_links(link.holder, names);
    }
}

void ElementPlacer::links_placed()
{
    // Once in the catalog, a link shows its material's description as it is now, not as it was
    // at the copy, and the material counts it: the material may have come with the same copy.
    QStringList targets;
    QSet<QString> met;
    for (const PendingLink &link : qAsConst(m_pending_links)) {
        const CatalogItem *material =
            CatalogItem::from(m_registry.get_qs_by_material_name(link.target));
        if (material != nullptr && link.description != nullptr)
            link.description->setText(
                material->get_attribute_value_by_number(QStringLiteral("207")));
        if (!met.contains(link.target)) {
            met.insert(link.target);
            targets.append(link.target);
        }
    }
    m_pending_links.clear();
    if (!targets.isEmpty())
        m_registry.material_update_link_numbers(targets);
}

void ElementPlacer::link_holder_add(const QString &name) const
{
    if (!m_names.material_with_link_list.contains(name))
        m_names.material_with_link_list.append(name);
}

// Case is ignored when looking for the material. If the link's own name no longer has one, the
// link it was copied from is found by guid and its present name tried: a copy reading "Oak" whose
// original now reads "Oak 2" gives "Oak 2". An empty result means no material.
QString ElementPlacer::link_target(const QStandardItem *copied) const
{
    const QString name = copied->text();
    if (m_names.material_upper_list.contains(name.toUpper()))
        return name;
    const CatalogItem *copy = CatalogItem::from(copied);
    const QStandardItem *original =
        copy != nullptr ? m_registry.cell_by_guid(copy->guid()) : nullptr;
    if (CatalogItem::is_kind(original, ItemKind::link) && original != copied &&
        m_names.material_upper_list.contains(original->text().toUpper()))
        return original->text();
    return QString();
}

// The material must exist, and linking to it must not lead back to the destination. A destination
// already in a model is checked by the registry; a detached one needs forbid_links, which also
// sees the pending links of the copy.
bool ElementPlacer::link_accepted(const QStandardItem *destination, const QString &target) const
{
    if (!m_names.material_upper_list.contains(target.toUpper()))
        return false;
    QSet<QString> forbidden;
    // A copy being built is not in the catalog yet.
    if (destination->model() == nullptr)
        forbid_links(destination->text(), forbidden);
    else if (!m_registry.link_get_forbidden_list(destination->text(), forbidden))
        return false;
    if (forbidden.contains(target)) {
        log(QStringLiteral("coller_creation"),
            QStringLiteral("loop: ") + destination->text() + QStringLiteral(" -> ") + target);
        return false;
    }
    return true;
}

// The returned item carries the outcome: null for a malformed row, the destination itself when it
// may not hold the kind, the placeholder for a skipped link, else the first cell of the row put in
// `clones`.
QStandardItem *ElementPlacer::copy_made(QStandardItem *destination, const CatalogRow &row,
                                        CatalogRow *clones)
{
    if (destination == nullptr || !row_is_sound(row)) {
        log(QStringLiteral("coller_creation"), QStringLiteral("malformed row"));
        return nullptr;
    }
    const CatalogItem *source = CatalogItem::from(row.first());
    const QString kind = source->kind_code();
    const CatalogItem *holder = CatalogItem::from(destination);
    if (holder != nullptr &&
        (holder->kind() == ItemKind::folder || holder->kind() == ItemKind::material) &&
        !holder->is_possible_to_add(kind))
        return destination;
    const bool is_link = source->kind() == ItemKind::link;
    // Returning the placeholder lets copy_built finish in the normal way; the flag makes
    // pattern_built throw the result away.
    if (is_link && m_pattern_building) {
        m_pattern_refused = true;
        return m_placeholder.get();
    }
    const QString target = is_link ? link_target(source) : QString();
    if (is_link && target.isEmpty()) {
        if (!m_links_without_material.contains(source->text()))
            m_links_without_material.append(source->text());
        log(QStringLiteral("coller_creation"), QStringLiteral("no material ") + source->text());
        return m_placeholder.get();
    }
    if (is_link && !link_accepted(destination, target))
        return m_placeholder.get();

    if (m_rows_given) {
        // The row itself, out of its holder (its branch is out already, see copy_built).
        QStandardItem *holder_now = catalog_parent(row.first());
        *clones = holder_now != nullptr ? holder_now->takeRow(row.first()->row()) : row;
        static_cast<CatalogItem *>(clones->first())->set_tooltips(true);
        // A copied link keeps the guid of the link it was copied from until here (link_target):
        // in the catalog it has its own.
        if (is_link && m_registry.cell_by_guid(source->guid()) != nullptr)
            static_cast<CatalogItem *>(clones->first())->set_uuid(QUuid());
    } else {
        for (const QStandardItem *cell : row)
            clones->append(CatalogItem::from(cell)->clone_creation(true));
    }
    QStandardItem *element = clones->first();
    // A pattern keeps the source's name; each clone of it gets a free one in pattern_element_made.
    if (!m_pattern_building)
        coller_gestion_nom_ouvrage(element);
    if (is_link) {
        element->setText(target);
        m_names.link_list.append(target);
        link_holder_add(destination->text().toUpper());
        // Until the row is in the catalog, this entry is how forbid_links learns of the new link
        // when later links of the same copy are checked.
        m_pending_links.append({clones->value(col_cat_desc), target, destination->text()});
    }
    // The attributes are copied here and the child elements by copy_built; a given row still has
    // its own attributes.
    if (!m_rows_given && source->hasChildren())
        CatalogItem::clone_attributes(source, element, true);
    return element;
}

// Each test comes before the row is taken out, so a refused move leaves the tree untouched.
bool ElementPlacer::move_cut(QStandardItem *destination, int position, QStandardItem *element)
{
    const CatalogItem *moved = CatalogItem::from(element);
    QStandardItem *source = catalog_parent(element);
    if (destination == nullptr || moved == nullptr || source == nullptr) {
        log(QStringLiteral("move_cut"), QStringLiteral("no element or destination"));
        return false;
    }
    const CatalogItem *holder = CatalogItem::from(destination);
    if (holder != nullptr &&
        (holder->kind() == ItemKind::folder || holder->kind() == ItemKind::material) &&
        !holder->is_possible_to_add(moved->kind_code()))
        return false;
    if (moved->kind() == ItemKind::link && !link_accepted(destination, element->text()))
        return false;
    const int from = element->row();
    int at =
        position < 0 || position > destination->rowCount() ? destination->rowCount() : position;
    // The position counts the element's own row when it stays under the same parent.
    if (source == destination && from < at)
        --at;
    // An element in row 2 asked to go to position 2 or 3 is already in place: 3 becomes 2 once its
    // own row is discounted. This counts as done, with nothing recorded.
    if (source == destination && from == at)
        return true;
    const CatalogRow cells = source->takeRow(from);
    if (!insert_catalog_row(destination, at, cells, QStringLiteral("ElementPlacer"),
                            QStringLiteral("move_cut"))) {
        // Between the two calls the cells belong to no parent, so a failed insertion has to put
        // them back in their old row.
        insert_catalog_row(source, from, cells, QStringLiteral("ElementPlacer"),
                           QStringLiteral("move_cut"));
        return false;
    }
    if (moved->kind() == ItemKind::link)
        link_holder_add(destination->text().toUpper());
    if (m_hooks.record_cut)
        m_hooks.record_cut(source, element, from);
    return true;
}

// Gives a material a name not yet in the lists, compared in upper case, so "Oak" clashes with
// "OAK". The final name joins both lists at once; a second copy in the same paste then gets a
// different one.
void ElementPlacer::coller_gestion_nom_ouvrage(QStandardItem *element) const
{
    if (!CatalogItem::is_kind(element, ItemKind::material))
        return;
    QString name = static_cast<const CatalogItem *>(element)->cell_text();
    QString upper = name.toUpper();
    if (m_names.material_upper_list.contains(upper)) {
        name = next_title_upper(name, upper, m_names.material_upper_list, &m_name_searches, &upper);
        element->setText(name);
    }
    m_names.material_list.append(name);
    m_names.material_upper_list.append(upper);
}

// Merges a row into the element of the same text at `index`: attributes both have take the row's
// values, those missing are added, and those only the element has stay. Child elements are left to
// coller_update. An index without an element of that text ends with false, nothing changed.
bool ElementPlacer::update_with(QStandardItem *destination, int index, const CatalogRow &row)
{
    if (destination == nullptr || row.size() != col_cat_count || row.first() == nullptr)
        return false;
    QStandardItem *existing = destination->child(index, col_cat_value);
    if (!CatalogItem::is_element(existing) || existing->text() != row.first()->text())
        return false;
    log(QStringLiteral("update_with"), QStringLiteral("merge into ") + existing->text());
    QStandardItem *description = destination->child(index, col_cat_desc);
    // A link keeps showing its material's description, not the one of the copy.
    if (!CatalogItem::is_kind(existing, ItemKind::material) &&
        !CatalogItem::is_kind(existing, ItemKind::link)) {
        for (int column : {col_cat_value, col_cat_desc}) {
            QStandardItem *cell = destination->child(index, column);
            if (cell != nullptr && row.at(column) != nullptr &&
                cell->text() != row.at(column)->text())
                cell->setText(row.at(column)->text());
        }
    }
    QHash<QString, int> rows_by_number;
    for (int r = 0; r < existing->rowCount(); ++r) {
        if (!CatalogItem::is_kind(existing->child(r, col_cat_value), ItemKind::attribute))
            continue;
        const QStandardItem *number = existing->child(r, col_cat_number);
        if (number != nullptr)
            rows_by_number.insert(number->text(), r);
    }
    const auto *source = CatalogItem::from(row.first());
    QList<AttributeModifyData> modified;
    AttributeChanges changes;
    for (const CatalogRow &attribute : source->get_children_qs(false, true)) {
        if (!CatalogItem::is_kind(attribute.at(col_cat_number), ItemKind::info)) {
            log(QStringLiteral("update_with"), QStringLiteral("attribute row without number"));
            return false;
        }
        const QString number = attribute.at(col_cat_number)->text();
        const auto found = rows_by_number.constFind(number);
        if (found != rows_by_number.constEnd()) {
            QStandardItem *value = existing->child(*found, col_cat_value);
            QStandardItem *index = existing->child(*found, col_cat_index);
            if (value == nullptr || index == nullptr)
                continue;
            const QString old_value = value->text();
            const QString old_index = index->text();
            if (old_value == attribute.at(col_cat_value)->text() &&
                old_index == attribute.at(col_cat_index)->text())
                continue;
            value->setText(attribute.at(col_cat_value)->text());
            index->setText(attribute.at(col_cat_index)->text());
            // The description is shown in the element's row and by the links to a material;
            // the record names the row's cell so that its replay shows the description it sets.
            QString guid_desc;
            if (number == QLatin1String("207")) {
                if (description != nullptr) {
                    description->setText(value->text());
                    guid_desc = description->data(guid_role).toString();
                }
                if (CatalogItem::is_kind(existing, ItemKind::material))
                    m_registry.material_desc_changed(existing->text(), value->text());
            }
            modified.append({number, old_value, old_index, guid_desc});
            changes.append({number, {old_value, value->text()}});
            continue;
        }
        CatalogRow copy;
        for (const QStandardItem *cell : attribute)
            copy.append(CatalogItem::from(cell)->clone_creation(true));
        const int at = CatalogItem::from(existing)->get_attribute_insertion_index(number);
        if (!insert_catalog_row(existing, at, copy, QStringLiteral("ElementPlacer"),
                                QStringLiteral("update_with"))) {
            qDeleteAll(copy);
            return false;
        }
        // Rows after the insertion moved down by one.
        for (auto it = rows_by_number.begin(); it != rows_by_number.end(); ++it) {
            // With an insertion at row 3, entries for rows 3 and 4 become 4 and 5 while row 2
            // stays. The new number is entered after this shift, or it would be moved as well.
            if (*it >= at)
                ++*it;
        }
        rows_by_number.insert(number, at);
        if (m_hooks.record_add_row)
            m_hooks.record_add_row(
                existing, {copy.first()->data(guid_role).toString(), at, HeldCells(copy)}, number);
    }
    if (!modified.isEmpty() && m_hooks.record_modify)
        m_hooks.record_modify(existing, modified, changes);
    const CatalogItem *holder = CatalogItem::from(destination);
    const bool plain_holder = holder == nullptr || holder->kind() == ItemKind::component ||
                              holder->kind() == ItemKind::link;
    if (!plain_holder && m_hooks.expand)
        m_hooks.expand(destination);
    return true;
}

// Erased one at a time, with a beat after each, because clearing a large table at once would give
// WorkPulse no turn.
void ElementPlacer::name_searches_release()
{
    for (auto search = m_name_searches.begin(); search != m_name_searches.end();) {
        search = m_name_searches.erase(search);
        WorkPulse::beat();
    }
}
