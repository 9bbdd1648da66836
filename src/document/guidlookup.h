#pragma once

#include "foundation/itemroles.h"

#include <QModelIndex>
#include <QString>

class QStandardItem;
class CatalogModel;

// The guid a cell carries; empty for no cell.
QString guid_of(const QStandardItem *item);

// Finds the cell of a catalog tree that carries a guid: the root for the root's guid, else the
// one cell of `column` under `parent` (the whole tree without one), at any depth. Nothing for
// a guid found twice (a cut element beside its pasted copy) or not at all.
QStandardItem *guid_get_qs(const CatalogModel *model, const QString &guid,
                           const QModelIndex &parent = QModelIndex(), int column = col_cat_value);
