/*
 * Collects the rows of one category, then sorts them and hangs them under the header. Until
 * sort_and_add the cells belong to this object; afterwards the caller must put the returned header
 * cells into a model, which then owns the whole branch.
 */
#include "catalogrecentcategory.h"

#include <QStandardItem>

#include <algorithm>

CatalogRecentCategory::CatalogRecentCategory(const QString &categorie_data,
                                             const QList<QStandardItem *> &header)
    : categorie_data(categorie_data), qs_list(header)
{
}

CatalogRecentCategory::~CatalogRecentCategory()
{
    // Rows never handed to a model are the category's own.
    if (m_handed)
        return;
    for (auto &child : m_children)
        qDeleteAll(child.second);
    qDeleteAll(qs_list);
}

void CatalogRecentCategory::add_child(const QString &title, const QList<QStandardItem *> &cells)
{
    m_children.append({title, cells});
}

// Meant for a single call: m_children is not emptied, so a second one would append the same items
// again.
QList<QStandardItem *> CatalogRecentCategory::sort_and_add()
{
    std::stable_sort(m_children.begin(), m_children.end(), [](const auto &left, const auto &right) {
        return QString::compare(left.first, right.first, Qt::CaseSensitive) < 0;
    });
    QStandardItem *header = qs_list.value(0);
    for (const auto &child : qAsConst(m_children)) {
        if (header)
            header->appendRow(child.second);
    }
    m_handed = true;
    return qs_list;
}
