#include "sidefilecopy.h"

#include "foundation/atomicwrite.h"
#include "foundation/backup.h"

#include <QFile>
#include <QFileInfo>

bool copy_side_file(const QString &source, const QString &target, QString *error)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (source.isEmpty() || !QFileInfo(source).isFile())
        return true;
    if (target.isEmpty())
        return fail(QStringLiteral("no side file for the new catalog"));
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return fail(source + QStringLiteral(" : ") + file.errorString());
    const QByteArray content = file.readAll();
    if (!make_backup(target, false, 25, false))
        return fail(target + QStringLiteral(" : backup failed"));
    QString reason;
    if (!write_file_atomic(target, content, &reason))
        return fail(target + QStringLiteral(" : ") + reason);
    return true;
}
