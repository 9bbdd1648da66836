#include "platform/systemmemory.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <sys/resource.h>
#include <unistd.h>

// A cap on the address space (ulimit -v) bounds what the program can take, whatever the machine
// has: allocations past it fail, so the memory told available keeps below what is left of it.
TEST(SystemMemory, ACapOnTheAddressSpaceBoundsTheMemoryAvailable)
{
    const qint64 machine = system_available_memory();
    ASSERT_GT(machine, 0);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &saved), 0);
    // A cap 64 MB above what the process holds now.
    rlimit capped = saved;
    rlimit unlimited = saved;
    unlimited.rlim_cur = saved.rlim_max;
    ASSERT_EQ(setrlimit(RLIMIT_AS, &unlimited), 0);
    const qint64 room = qint64(64) << 20;
    FILE *statm = std::fopen("/proc/self/statm", "r");
    ASSERT_NE(statm, nullptr);
    long long pages = 0;
    ASSERT_EQ(std::fscanf(statm, "%lld", &pages), 1);
    std::fclose(statm);
    const qint64 held = pages * sysconf(_SC_PAGESIZE);
    capped.rlim_cur = rlim_t(held + room);
    ASSERT_EQ(setrlimit(RLIMIT_AS, &capped), 0);
    const qint64 under_cap = system_available_memory();
    ASSERT_EQ(setrlimit(RLIMIT_AS, &saved), 0);
    EXPECT_GT(under_cap, 0);
    EXPECT_LE(under_cap, room);
    EXPECT_LE(under_cap, machine);
}
