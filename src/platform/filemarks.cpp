/*
 * Checks the switches first and the path second, reporting only the first failure; nothing on disk
 * is changed.
 */
#include "filemarks.h"

#include <QFileInfo>

bool FileMarks::change(const QString &path, const QStringList &switches, QString *error)
{
    static const QStringList known = {QStringLiteral("+s"), QStringLiteral("-s"),
                                      QStringLiteral("+h"), QStringLiteral("-h")};
    for (const QString &item : switches) {
        // Case is ignored, so "+S" passes. An empty list passes too, leaving only the path check.
        if (!known.contains(item, Qt::CaseInsensitive)) {
            if (error)
                *error = QStringLiteral("Invalid switch - ") + item;
            return false;
        }
    }
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        if (error)
            *error = QStringLiteral("File not found - ") + path;
        return false;
    }
    return true;
}
