#include "cellpool.h"

#include <array>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define QUILLORY_CELLS_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLORY_CELLS_FROM_HEAP 1
#endif
#endif

namespace {

constexpr std::size_t granule = 16;
constexpr std::size_t largest = 256;
constexpr std::size_t block_size = 256 * 1024;

struct FreeSlot
{
    FreeSlot *next;
};

// The cells of one size for one thread: freed slots first, then the rest of its last block.
struct SizeClass
{
    FreeSlot *free = nullptr;
    char *next = nullptr;
    char *end = nullptr;
};

std::array<SizeClass, largest / granule + 1> &size_classes()
{
    thread_local std::array<SizeClass, largest / granule + 1> classes;
    return classes;
}

char *new_block()
{
    // Never freed: a cell may outlive any thread and be destroyed as the program ends.
    static std::mutex mutex;
    static auto *blocks = new std::vector<std::unique_ptr<char[]>>;
    std::lock_guard<std::mutex> lock(mutex);
    // Left uninitialised: each cell is constructed in its slot.
    blocks->emplace_back(new char[block_size]);
    return blocks->back().get();
}

std::size_t class_of(std::size_t size)
{
    return (size + granule - 1) / granule;
}

} // namespace

void *CellPool::allocate(std::size_t size)
{
#ifndef QUILLORY_CELLS_FROM_HEAP
    const std::size_t index = class_of(size);
    if (index < size_classes().size()) {
        SizeClass &cells = size_classes()[index];
        if (FreeSlot *slot = cells.free) {
            cells.free = slot->next;
            return slot;
        }
        const std::size_t slot_size = index * granule;
        if (cells.next == nullptr || std::size_t(cells.end - cells.next) < slot_size) {
            cells.next = new_block();
            cells.end = cells.next + block_size;
        }
        void *slot = cells.next;
        cells.next += slot_size;
        return slot;
    }
#endif
    return ::operator new(size);
}

void CellPool::release(void *memory, std::size_t size) noexcept
{
    if (memory == nullptr)
        return;
#ifndef QUILLORY_CELLS_FROM_HEAP
    const std::size_t index = class_of(size);
    if (index < size_classes().size()) {
        SizeClass &cells = size_classes()[index];
        cells.free = new (memory) FreeSlot{cells.free};
        return;
    }
#endif
    ::operator delete(memory);
}
