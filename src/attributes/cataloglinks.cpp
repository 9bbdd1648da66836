/*
 * Indexes the materials of a catalog tree by upper-cased title, together with the links between
 * them, so that loops can be avoided and a material's content previewed. The constructor walks the
 * tree once, and the queries then read the maps, without regard to case. The index holds plain
 * pointers and the titles read at that time, so it is valid only while the tree stays unchanged.
 */
#include "cataloglinks.h"

#include "foundation/elementkinds.h"
#include "foundation/icons.h"
#include "foundation/itemroles.h"
#include "tree/catalogitem.h"

#include <QBrush>
#include <QSet>
#include <QStandardItem>

namespace {

QStandardItem *preview_cell(const QString &text, const QString &icon = QString(),
                            const QString &kind = QString(), bool bold = false)
{
    auto *cell = icon.isEmpty() ? new QStandardItem(text) : new QStandardItem(get_icon(icon), text);
    if (!kind.isEmpty())
        cell->setData(kind, type_role);
    if (bold) {
        QFont font = cell->font();
        font.setBold(true);
        cell->setFont(font);
    }
    cell->setEditable(false);
    return cell;
}

// The description is the cell on the element's own row in another column. A top-level item has no
// parent item, so its cell comes from the model; with neither, the text is empty.
QString description_of(const QStandardItem *element)
{
    const QStandardItem *parent = element->parent();
    const QStandardItem *cell =
        parent != nullptr
            ? parent->child(element->row(), col_cat_desc)
            : (element->model() != nullptr ? element->model()->item(element->row(), col_cat_desc)
                                           : nullptr);
    return cell != nullptr ? cell->text() : QString();
}

} // namespace

CatalogLinks::CatalogLinks(const QStandardItem *root)
{
    if (root != nullptr)
        index(root);
}

void CatalogLinks::index(const QStandardItem *parent)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem *child = parent->child(row, col_cat_value);
        // Only folders are descended into, so a material is found at any folder depth.
        if (CatalogItem::is_kind(child, ItemKind::folder)) {
            index(child);
        } else if (CatalogItem::is_kind(child, ItemKind::material)) {
            m_materials.append(child);
            const QString upper = child->text().toUpper();
            // With duplicate titles the first in tree order is kept, though the links of each are
            // recorded below.
            if (!m_by_title.contains(upper))
                m_by_title.insert(upper, child);
            for (int link = 0; link < child->rowCount(); ++link) {
                const QStandardItem *cell = child->child(link, col_cat_value);
                // The map runs backwards, from target to holders: a link to B inside A adds A
                // under B.
                if (CatalogItem::is_kind(cell, ItemKind::link))
                    m_holders_of[cell->text().toUpper()].append(upper);
            }
        }
    }
}

QStandardItem *CatalogLinks::material(const QString &title) const
{
    return m_by_title.value(title.toUpper());
}

// Collects the title and all that reach it through links, directly or not. If A links to B and B
// to C, asking for C gives C, B, A: linking C to one of them would close a loop.
QStringList CatalogLinks::link_get_forbidden_list(const QString &title) const
{
    QStringList forbidden{title.toUpper()};
    QSet<QString> seen{title.toUpper()};
    // The list grows while it is walked, so holders of holders are visited too; `seen` keeps
    // existing loops from running forever.
    for (int next = 0; next < forbidden.size(); ++next) {
        for (const QString &holder : m_holders_of.value(forbidden.at(next))) {
            if (!seen.contains(holder)) {
                seen.insert(holder);
                forbidden.append(holder);
            }
        }
    }
    return forbidden;
}

void CatalogLinks::link_get_structure(const QString &title, QStandardItem *row) const
{
    const QStandardItem *top = material(title);
    if (top == nullptr || row == nullptr)
        return;
    // The path starts with the material itself, so a link straight back to it is caught at the
    // first level.
    QStringList path{title.toUpper()};
    structure(top, row, path);
}

void CatalogLinks::structure(const QStandardItem *material, QStandardItem *row,
                             QStringList &path) const
{
    for (int index = 0; index < material->rowCount(); ++index) {
        const QStandardItem *child = material->child(index, col_cat_value);
        if (CatalogItem::is_kind(child, ItemKind::component)) {
            row->appendRow({preview_cell(child->text(), component_icon, component_code),
                            preview_cell(description_of(child))});
            continue;
        }
        if (!CatalogItem::is_kind(child, ItemKind::link))
            continue;
        const QString target_upper = child->text().toUpper();
        const QStandardItem *target = m_by_title.value(target_upper);
        QStandardItem *name = preview_cell(child->text(), material_icon, material_code, true);
        QStandardItem *description =
            preview_cell(description_of(child), QString(), QString(), true);
        // Appending comes before the loop test, so the row owns both cells even when the link
        // isn't followed.
        row->appendRow({name, description});
        // Recursion stops at a target that isn't indexed or is already an ancestor.
        if (target == nullptr || path.contains(target_upper)) {
            for (QStandardItem *cell : {name, description}) {
                cell->setForeground(QBrush(Qt::red));
                cell->setToolTip(tr("Liens : Boucle détéctée"));
            }
            name->setIcon(get_icon(error_icon));
            continue;
        }
        path.append(target_upper);
        structure(target, name, path);
        // The path holds ancestors only, so a material linked from two branches is expanded in
        // both.
        path.removeLast();
    }
}
