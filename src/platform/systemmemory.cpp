#include "systemmemory.h"

#include <QFile>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

#ifndef Q_OS_WIN
// What is left under a cap on the address space (ulimit -v), past which allocations fail
// whatever the machine has; -1 without a cap.
qint64 address_space_left()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return -1;
    // "/proc/self/statm" begins with the pages the process holds in its address space.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    bool number = false;
    const qint64 pages = statm.readAll().split(' ').value(0).toLongLong(&number);
    if (!number)
        return -1;
    const qint64 held = pages * qint64(sysconf(_SC_PAGESIZE));
    return qMax<qint64>(0, qint64(limit.rlim_cur) - held);
}
#endif

} // namespace

qint64 system_available_memory()
{
#ifdef Q_OS_WIN
    MEMORYSTATUSEX status;
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status))
        return -1;
    return qint64(status.ullAvailPhys);
#else
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return -1;
    // Read whole: the kernel's files tell no size, so that atEnd() holds from the start.
    // "MemAvailable:   12345678 kB"
    qint64 available = -1;
    for (const QByteArray &line : meminfo.readAll().split('\n')) {
        if (!line.startsWith("MemAvailable:"))
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        bool number = false;
        const qint64 kilobytes = fields.value(1).toLongLong(&number);
        available = number && fields.value(2) == "kB" ? kilobytes * 1024 : -1;
        break;
    }
    const qint64 capped = address_space_left();
    if (available < 0 || capped < 0)
        return available < 0 ? capped : available;
    return qMin(available, capped);
#endif
}

bool address_space_has_room(qint64 bytes)
{
#ifdef Q_OS_WIN
    Q_UNUSED(bytes);
    return true;
#else
    if (bytes <= 0)
        return true;
    // A mapping without access takes address space and no memory: it fails exactly where the
    // allocations of the work would.
    void *room =
        mmap(nullptr, size_t(bytes), PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED)
        return false;
    munmap(room, size_t(bytes));
    return true;
#endif
}

void merge_freed_blocks_at_once()
{
#ifdef __GLIBC__
    // No "fast bins": glibc keeps freed blocks of up to 128 bytes there unmerged.
    mallopt(M_MXFAST, 0);
#endif
}
