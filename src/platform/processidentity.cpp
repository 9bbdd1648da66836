#include "processidentity.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QList>
#include <QString>
#include <QSysInfo>

quint32 computer_key()
{
    static const quint32 key = [] {
        QByteArray identity = QSysInfo::machineUniqueId();
        if (identity.isEmpty())
            identity = QSysInfo::machineHostName().toUtf8();
        const QByteArray hash = QCryptographicHash::hash(identity, QCryptographicHash::Md5);
        return quint32(quint8(hash[0])) << 24 | quint32(quint8(hash[1])) << 16 |
               quint32(quint8(hash[2])) << 8 | quint32(quint8(hash[3]));
    }();
    return key;
}

quint32 process_start(qint64 process)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The fields after the command, which may hold blanks and parentheses: the start is the
    // 22nd field of the line, the 20th after the command.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 19 ? quint32(fields.at(19).toULongLong()) : 0;
}

bool process_ended(quint32 computer, qint64 process, quint32 start)
{
    if (computer != computer_key())
        return false;
    const quint32 now = process_start(process);
    return now == 0 || now != start;
}
