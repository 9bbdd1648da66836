#pragma once

#include <QIdentityProxyModel>

// The file list of the pickers' dialog as the interface's language writes it. Qt's file system
// model writes sizes and dates in the system's language ("13,26 Kio" under an English
// interface on a French system); this proxy writes them again with the default locale, which
// follows the interface's language. Everything else passes through.
class BrowserFilesModel : public QIdentityProxyModel
{
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};
