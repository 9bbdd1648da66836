#pragma once

#include <cstddef>

// Blocks of a few megabytes that the program fills as it goes (the texts of a price list being
// read): where the system offers huge pages, a block is backed by them, so that filling it costs
// a page fault or two instead of hundreds. Null when there is no memory; freed with
// free_large_block.
void *allocate_large_block(std::size_t bytes);
void free_large_block(void *block);

// The size of a huge page, which large blocks are best made of.
constexpr std::size_t large_block_unit = std::size_t(2) << 20;
