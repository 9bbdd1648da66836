#include "largeblock.h"

#include <QtGlobal>

#include <cstdlib>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#endif

void *allocate_large_block(std::size_t bytes)
{
#ifdef Q_OS_UNIX
    void *block = nullptr;
    // Aligned on the huge page, for the kernel to back it with whole ones.
    if (posix_memalign(&block, large_block_unit, bytes) != 0)
        return nullptr;
#ifdef MADV_HUGEPAGE
    madvise(block, bytes, MADV_HUGEPAGE);
#endif
    return block;
#else
    return std::malloc(bytes);
#endif
}

void free_large_block(void *block)
{
    std::free(block);
}
