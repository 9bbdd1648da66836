#pragma once

#include <cstddef>

// Memory for catalog cells. A big catalog holds millions of them in a few sizes: they are
// carved from large blocks rather than taken one by one from the heap, and a freed cell's
// memory serves the next cell of its size, in whatever thread frees it. The blocks are kept for
// the program's life. Builds with AddressSanitizer take every cell from the heap, so that a
// use after free is still caught.
class CellPool
{
public:
    static void *allocate(std::size_t size);
    static void release(void *memory, std::size_t size) noexcept;
};
