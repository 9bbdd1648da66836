#include "cellregistry.h"

#include "catalogitem.h"

int CellRegistry::s_held_count = 0;

std::shared_ptr<CellSlot> CellRegistry::slot(CatalogItem *item)
{
    if (item == nullptr)
        return nullptr;
    if (item->m_slot != nullptr)
        return item->m_slot->shared_from_this();
    // The slot and its count in one piece: thousands of rows are held at once.
    auto made =
        std::allocate_shared<CellSlot>(std::pmr::polymorphic_allocator<CellSlot>(memory()), item);
    item->m_slot = made.get();
    ++s_held_count;
    return made;
}

CellSlot::~CellSlot()
{
    CellRegistry::slot_ended(*this);
}

void CellRegistry::slot_ended(CellSlot &slot)
{
    if (slot.item != nullptr) {
        slot.item->m_slot = nullptr;
        --s_held_count;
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
    if (item->m_slot == nullptr)
        return;
    item->m_slot->item = nullptr;
    item->m_slot = nullptr;
    --s_held_count;
}

bool CellRegistry::is_held(const CatalogItem *item)
{
    return item != nullptr && item->m_slot != nullptr;
}

int CellRegistry::held_count()
{
    return s_held_count;
}

std::pmr::memory_resource *CellRegistry::memory()
{
    // A command holds and lets go of tens of thousands of slots at once: taken from blocks kept
    // for the next command, they cost the allocator neither a call each nor the later gathering
    // of as many small freed pieces. Never destroyed, since holders in statics may let go after
    // the end of main; the cells are held by the interface thread only.
    static auto *const pool = new std::pmr::unsynchronized_pool_resource();
    return pool;
}
