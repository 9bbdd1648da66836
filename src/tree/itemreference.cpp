/*
 * Remembers a cell by its registry slot, its guid and its model, and resolves it again at each
 * call, trying the slot first and the guid second.
 */
#include "itemreference.h"

#include "catalogitem.h"
#include "catalogmodel.h"
#include "cellregistry.h"

#include "foundation/logger.h"

ItemReference::ItemReference(QStandardItem *item)
{
    if (item == nullptr)
        return;
    m_model = item->model();
    m_in_model = m_model != nullptr;
    if (m_model != nullptr && item == m_model->invisibleRootItem()) {
        m_root = true;
        return;
    }
    CatalogItem *cell = CatalogItem::from(item);
    if (cell == nullptr) {
        logger.print({QStringLiteral("hierarchy"), QStringLiteral("ItemReference"),
                      QStringLiteral("ItemReference"), QStringLiteral("not a catalog cell")});
        // With the slot still null and m_root false, the reference is now a null one.
        m_model = nullptr;
        return;
    }
    m_slot = CellRegistry::slot(cell);
    m_uuid = cell->uuid();
}

QStandardItem *ItemReference::item() const
{
    if (m_root)
        return m_model != nullptr ? m_model->invisibleRootItem() : nullptr;
    if (m_slot == nullptr)
        return nullptr;
    // Taken from a cell outside any model: there is no tree to search, so the slot alone answers.
    if (!m_in_model)
        return m_slot->item;
    if (m_model == nullptr)
        return nullptr;
    // A cell that has moved to another model does not count.
    if (m_slot->item != nullptr && m_slot->item->model() == m_model)
        return m_slot->item;
    return CatalogModel::find_uuid(m_model, m_uuid);
}

QString ItemReference::guid() const
{
    return m_slot != nullptr ? m_uuid.toString(QUuid::WithoutBraces) : QString();
}
