/*
 * Reads the process's own memory and time figures from glibc's allocator, /proc/self and the
 * process clock; a status file that can't be opened or lacks the field gives 0.
 */
#include "benchmemory.h"

#include <QFile>
#include <QRegularExpression>

#include <malloc.h>
#include <time.h>

namespace {

// A field of /proc/self/status in kB ("VmHWM": peak resident memory).
double status_kb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QString text = QString::fromLatin1(status.readAll());
    const QRegularExpression line(QLatin1String(field) + QStringLiteral(":\\s+(\\d+) kB"));
    return line.match(text).captured(1).toDouble();
}

} // namespace

double heap_in_use()
{
    return double(mallinfo2().uordblks);
}

double heap_in_use_mib()
{
    return heap_in_use() / (1024.0 * 1024.0);
}

double peak_resident_mib()
{
    return status_kb("VmHWM") / 1024.0;
}

double resident_mib()
{
    return status_kb("VmRSS") / 1024.0;
}

void trim_heap()
{
    malloc_trim(0);
}

void reset_peak()
{
    // The write sets VmHWM back to the present resident size, so trim_heap() has to come first; if
    // the file can't be opened, the old peak stands.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

double process_cpu_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}
