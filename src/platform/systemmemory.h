#pragma once

#include <QtGlobal>

// The memory the system can give the program now without swapping, in bytes (on Linux the
// kernel's "MemAvailable", or less when a cap on the address space leaves less; on Windows the
// available physical memory); -1 when it cannot be told.
qint64 system_available_memory();

// Whether the address space has room for `bytes` more now: asked before work that cannot stop
// cleanly when an allocation fails halfway (Qt's item models), under a cap such as ulimit -v.
// True when it cannot be told.
bool address_space_has_room(qint64 bytes);

// Small blocks are merged with their free neighbours as they are freed, instead of being kept
// apart until some later, bigger request merges all of them at once: after a big catalog's
// millions of small blocks were freed (the reading's tables, a catalog given up), that request
// held the window half a second, wherever it came. Called first thing by the program; nothing
// where the C library is not glibc.
void merge_freed_blocks_at_once();
