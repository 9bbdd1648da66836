/*
 * Finds the backup copies of one catalog by file name and gives them sorted by index. An empty
 * argument or a missing Backup folder yields an empty list, not an error.
 */
#include "backuplist.h"

#include "foundation/formats.h"
#include "platform/hostpath.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>

QList<BackupCopy> catalog_backups(const QString &catalog_folder, const QString &catalog_name)
{
    if (catalog_folder.isEmpty() || catalog_name.isEmpty())
        return {};
    const QString folder = HostPath::child(catalog_folder, QStringLiteral("Backup"));
    if (!QFileInfo(folder).isDir())
        return {};
    // The host's file system ignores case.
    const QRegularExpression pattern(QStringLiteral("^") +
                                         QRegularExpression::escape(catalog_name) +
                                         QStringLiteral("(?: - (\\d\\d))?\\.xml$"),
                                     QRegularExpression::CaseInsensitiveOption);
    // The map sorts by key, and as each index has two digits, text order is also number order. For
    // the catalog "Maison", "maison.xml" becomes 00 and "Maison - 07.xml" becomes 07, while
    // "Maison - 7.xml" does not match.
    QMap<QString, BackupCopy> copies;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QRegularExpressionMatch match = pattern.match(entry.fileName());
        if (!match.hasMatch())
            continue;
        const QString number = match.captured(1);
        // Numbered copies start at 01: index 00 is the copy under the catalog's own name.
        if (number == QLatin1String("00"))
            continue;
        const QString index = number.isEmpty() ? QStringLiteral("00") : number;
        // Names that differ only in case can give the same index; the first in name order is kept.
        if (!copies.contains(index))
            copies.insert(index, {index, entry.filePath(), entry.lastModified()});
    }
    return copies.values();
}

QString backup_date_text(const QDateTime &modified, const QString &language)
{
    return date_time_shown(modified, language);
}
