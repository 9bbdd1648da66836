#include "cellregistry.h"

#include "catalogitem.h"

#include <QHash>

namespace {

// Never destroyed: cells held by static objects may outlive any static registry.
QHash<const CatalogItem *, std::weak_ptr<CellSlot>> &slot_table()
{
    static auto *table = new QHash<const CatalogItem *, std::weak_ptr<CellSlot>>();
    return *table;
}

} // namespace

std::shared_ptr<CellSlot> CellRegistry::slot(CatalogItem *item)
{
    if (item == nullptr)
        return nullptr;
    auto &table = slot_table();
    const auto found = table.constFind(item);
    if (found != table.constEnd()) {
        if (std::shared_ptr<CellSlot> existing = found.value().lock())
            return existing;
    }
    // The slot and its count in one allocation: thousands of rows are held at once.
    auto made = std::make_shared<CellSlot>(item);
    table.insert(item, made);
    item->m_held = true;
    return made;
}

CellSlot::~CellSlot()
{
    CellRegistry::slot_ended(*this);
}

void CellRegistry::slot_ended(CellSlot &slot)
{
    if (slot.item != nullptr) {
        slot_table().remove(slot.item);
        slot.item->m_held = false;
    }
}

void CellRegistry::retain(CellSlot &slot)
{
    ++slot.owners;
}

void CellRegistry::release(CellSlot &slot)
{
    if (--slot.owners > 0 || slot.item == nullptr)
        return;
    if (is_detached(slot.item))
        delete slot.item; // its destructor clears slot.item
}

void CellRegistry::cell_destroyed(CatalogItem *item)
{
    auto &table = slot_table();
    const auto found = table.find(item);
    if (found == table.end())
        return;
    if (std::shared_ptr<CellSlot> slot = found.value().lock())
        slot->item = nullptr;
    table.erase(found);
    item->m_held = false;
}

bool CellRegistry::is_held(const CatalogItem *item)
{
    return item != nullptr && item->m_held;
}

int CellRegistry::held_count()
{
    return slot_table().size();
}
