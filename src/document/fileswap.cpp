#include "fileswap.h"

#include "foundation/backup.h"
#include "foundation/logger.h"

#include <QFile>
#include <QFileInfo>

namespace {

void log_line(const QString &detail)
{
    logger.print({QStringLiteral("catalog_manage"), QStringLiteral("CatalogDatas"),
                  QStringLiteral("swap_files"), detail});
}

// QFile::rename, which never replaces an existing target.
QString rename_file(const QString &from, const QString &to)
{
    QFile file(from);
    if (file.rename(to))
        return QString();
    return from + QStringLiteral(" -> ") + to + QStringLiteral(" : ") + file.errorString();
}

} // namespace

QString swap_files(const QString &first, const QString &second)
{
    const QString temporary = second + QStringLiteral(".bak");
    if (QFileInfo::exists(temporary) || QFileInfo(temporary).isSymLink()) {
        const QString error = go_to_trash(temporary);
        if (!error.isEmpty())
            return error;
    }

    QString error = rename_file(first, temporary);
    if (!error.isEmpty())
        return error;

    error = rename_file(second, first);
    if (!error.isEmpty()) {
        const QString undo = rename_file(temporary, first);
        if (!undo.isEmpty())
            log_line(QStringLiteral("rollback error : ") + undo);
        return error;
    }

    error = rename_file(temporary, second);
    if (!error.isEmpty()) {
        QString undo = rename_file(first, second);
        if (undo.isEmpty())
            undo = rename_file(temporary, first);
        if (!undo.isEmpty())
            log_line(QStringLiteral("rollback error : ") + undo);
        return error;
    }
    return QString();
}
