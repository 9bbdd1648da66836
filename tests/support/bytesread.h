#pragma once

#include <QFile>
#include <QtGlobal>

// The bytes this process has read so far through read() and its kin, from files and pipes alike
// (Linux: rchar of /proc/self/io); -1 when the system does not say.
inline qint64 process_bytes_read()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // Read at once: the line is counted before this read adds to it.
    const QByteArrayList lines = io.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}
