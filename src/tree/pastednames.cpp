/*
 * Renames and registers copied elements in three passes that hand their results on through the
 * members. The material pass fills the map of new names, which both link passes read to find what
 * a link now points to. The link pass then records the targets and the link cells, and the last
 * pass walks the model once to refresh the materials and links concerned. The cells are kept as
 * plain pointers, so the copied links must still exist when that last pass runs.
 */
#include "pastednames.h"

#include "catalogitem.h"
#include "material.h"

#include "foundation/catalognames.h"
#include "foundation/formats.h"
#include "foundation/itemroles.h"

#include <QStandardItemModel>

namespace {

// Calls `visit` on the element and every element cell below it, depth first.
template <typename Visit> void walk_elements(QStandardItem *element, Visit &&visit)
{
    // An attribute row ends the descent here, so nothing below it is visited.
    if (!CatalogItem::is_element(element))
        return;
    visit(CatalogItem::from(element));
    for (int row = 0; row < element->rowCount(); ++row)
        walk_elements(element->child(row, col_cat_value), visit);
}

} // namespace

void PastedNames::add_materials(QStandardItem *element)
{
    walk_elements(element, [this](CatalogItem *item) {
        if (item->kind() != ItemKind::material)
            return;
        const QString name = item->text();
        const QString free_name = find_new_title_upper(name, m_names.material_upper_list, nullptr);
        if (free_name != name) {
            m_renamed.insert(name, free_name);
            item->setText(free_name);
        }
        // Registered at once, so that a second copy of the same name later in the walk finds it
        // taken and gets another.
        m_names.material_list.append(free_name);
        m_names.material_upper_list.append(free_name.toUpper());
    });
}

bool PastedNames::leave_out_links_without_material(QStandardItem *element, QStringList *names) const
{
    const CatalogItem *item = CatalogItem::from(element);
    if (item == nullptr)
        return false;
    if (item->kind() == ItemKind::link) {
        // The link still bears its former name at this point, so the new one is looked up before
        // asking whether the material exists.
        const QString target = m_renamed.value(element->text(), element->text());
        if (m_names.material_upper_list.contains(target.toUpper()))
            return false;
        if (names != nullptr && !names->contains(element->text()))
            names->append(element->text());
        return true;
    }
    // Backwards, because removing a row shifts those after it: going forward, the row after a
    // removed one would be skipped.
    for (int row = element->rowCount() - 1; row >= 0; --row) {
        if (leave_out_links_without_material(element->child(row, col_cat_value), names))
            element->removeRow(row);
    }
    return false;
}

void PastedNames::add_links(QStandardItem *element)
{
    walk_elements(element, [this](CatalogItem *item) {
        if (item->kind() != ItemKind::link)
            return;
        // Renamed before it is registered, so that the lists below hold the name the link ends up
        // with.
        const auto renamed = m_renamed.constFind(item->text());
        if (renamed != m_renamed.constEnd())
            item->setText(renamed.value());
        m_names.link_list.append(item->text());
        m_link_targets.insert(item->text());
        m_links.insert(item->text(), item);
        // A link copied on its own has no parent yet, and then no holder is noted.
        if (const QStandardItem *holder = item->parent()) {
            const QString holder_upper = holder->text().toUpper();
            if (!m_names.material_with_link_list.contains(holder_upper))
                m_names.material_with_link_list.append(holder_upper);
        }
    });
}

void PastedNames::update_links(const QStandardItemModel *model) const
{
    if (model == nullptr || m_link_targets.isEmpty())
        return;
    QHash<QString, int> counts;
    // The list has one entry per link, repeats included, so links already in the catalog count
    // along with the copied ones.
    for (const QString &target : m_link_targets)
        counts.insert(target, int(m_names.link_list.count(target)));
    // A link names the first material of its name in the tree.
    QSet<QString> described;
    const QStandardItem *root = model->invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row) {
        walk_elements(root->child(row, col_cat_value), [&](CatalogItem *item) {
            if (item->kind() != ItemKind::material)
                return;
            const auto count = counts.constFind(item->text());
            if (count == counts.constEnd())
                return;
            static_cast<Material *>(item)->set_material_look(count.value());
            // Namesakes further down the tree still get their look above, but only the first one
            // gives its description to the links.
            if (described.contains(item->text()))
                return;
            described.insert(item->text());
            const QString description = item->get_attribute_value_by_number(QStringLiteral("207"));
            // Equal keys stand side by side in a QMultiHash, so the loop ends at the first other
            // key.
            for (auto link = m_links.constFind(item->text());
                 link != m_links.constEnd() && link.key() == item->text(); ++link) {
                // The description is shown in another cell of the link's own row, reached through
                // the parent.
                QStandardItem *holder = link.value()->parent();
                QStandardItem *cell =
                    holder != nullptr ? holder->child(link.value()->row(), col_cat_desc) : nullptr;
                if (cell != nullptr && cell->text() != description)
                    cell->setText(description);
            }
        });
    }
}
