#include "systemmemory.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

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
    if (!meminfo.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    // "MemAvailable:   12345678 kB"
    while (!meminfo.atEnd()) {
        const QByteArray line = meminfo.readLine(256);
        if (!line.startsWith("MemAvailable:"))
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        bool number = false;
        const qint64 kilobytes = fields.value(1).toLongLong(&number);
        return number && fields.value(2) == "kB" ? kilobytes * 1024 : -1;
    }
    return -1;
#endif
}
