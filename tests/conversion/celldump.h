#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class QStandardItem;
class QStandardItemModel;

// A role's value as the cell dumps write it: a null text told apart from an empty one, icons,
// fonts and brushes by what the tree sets.
QString shown(const QVariant &value);

// One line per cell of the rows under `parent`, depth first: its place, its class, its size, its
// flags and every role but the guid, which is drawn at random; then whether it has a guid of the
// right form (and a material's link counts). What a reading gives the library window, the
// conversion into a catalog and the save, cell by cell.
void dump_cells(const QStandardItemModel &model, const QStandardItem *parent, int depth,
                QStringList *lines);
