#include "linkloops.h"

#include "elementrows.h"

#include "foundation/itemroles.h"

#include "tree/catalogitem.h"

LinkLoops::LinkLoops(const QStandardItem *root, const QStringList &link_list,
                     const QStringList &material_with_link_list)
    : m_link_list(link_list),
      m_holders_upper(material_with_link_list.cbegin(), material_with_link_list.cend())
{
    if (root)
        index_links(root);
}

void LinkLoops::index_links(const QStandardItem *parent)
{
    for (int row = first_element_row(parent); row < parent->rowCount(); ++row) {
        const QStandardItem *cell = parent->child(row, col_cat_value);
        if (!CatalogItem::is_element(cell))
            continue;
        if (CatalogItem::is_kind(cell, ItemKind::link))
            m_holders_of[cell->text()].append(parent->text());
        else
            index_links(cell);
    }
}

QStringList LinkLoops::link_verification()
{
    QStringList loops;
    QSet<QString> started;
    for (const QString &target : qAsConst(m_link_list)) {
        if (started.contains(target) || !m_holders_upper.contains(target.toUpper()))
            continue;
        started.insert(target);
        m_visited.clear();
        m_path.clear();
        m_cleared.clear();
        if (link_detect_circular(target))
            loops.append(m_loop);
    }
    return loops;
}

bool LinkLoops::link_detect_circular(const QString &name)
{
    if (m_visited.contains(name)) {
        const QStringList loop = m_path.mid(m_path.indexOf(name));
        m_loop = loop.join(QStringLiteral(" -> ")) + QStringLiteral(" -> ") + name;
        return true;
    }
    if (m_cleared.contains(name))
        return false;
    m_visited.insert(name);
    m_path.append(name);
    for (const QString &holder : m_holders_of.value(name)) {
        if (link_detect_circular(holder))
            return true;
    }
    m_visited.remove(name);
    m_path.removeLast();
    m_cleared.insert(name);
    return false;
}
