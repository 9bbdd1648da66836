/*
 * Rewrites the size and date cells of a file list in the default locale and leaves other cells to
 * the base class.
 */
#include "browserfilesmodel.h"

#include <QDateTime>
#include <QFileSystemModel>
#include <QLocale>

namespace {

// The columns of Qt's file system model.
constexpr int size_column = 1;
constexpr int date_column = 3;

} // namespace

QVariant BrowserFilesModel::data(const QModelIndex &index, int role) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (role != Qt::DisplayRole || !files || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    // The file system model understands only its own indexes, so the proxy's index is translated
    // before asking it.
    const QModelIndex source = mapToSource(index);
    // Folders skip this and keep the model's own text.
    if (index.column() == size_column && !files->isDir(source))
        return QLocale().formattedDataSize(files->size(source));
    if (index.column() == date_column)
        return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    return QIdentityProxyModel::data(index, role);
}
