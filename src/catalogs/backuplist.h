#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One backup copy of a catalog, as the saves leave them in the folder "Backup" beside it:
// "<name>.xml" is the newest (index "00"), "<name> - 01.xml" to "<name> - 25.xml" the older
// ones.
struct BackupCopy
{
    QString index;
    QString path;
    QDateTime modified;
};

// The copies of the catalog `catalog_name` of `catalog_folder`, by index ascending. Files of
// other catalogs whose names begin alike give none, nor does any other name; an index is
// listed once.
QList<BackupCopy> catalog_backups(const QString &catalog_folder, const QString &catalog_name);

// A copy's time as the list shows it: in the date form of the interface language.
QString backup_date_text(const QDateTime &modified, const QString &language);
