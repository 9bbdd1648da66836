#pragma once

#include "tree/catalogrows.h"

#include <QList>
#include <QStringList>

class QStandardItem;

// What the open catalog asks of element rows copied into it outside its edit commands (a drop
// from a library tab), one object per drop: before it enters the tree, each copy is made fit
// to be written, or left out when it cannot be; once the copies are in, under the names they
// bear there, what they brought is told once.
class RowIntake
{
public:
    virtual ~RowIntake() = default;
    // Makes the copy (a row of the caller's own, outside any tree) fit to be written, in
    // place; false when it cannot be and must be left out.
    virtual bool admit(const CatalogRow &copy) = 0;
    // The names of the copied links left out because the catalog has no material of their
    // name, told with the rest at finish.
    virtual void links_left_out(const QStringList &names) { Q_UNUSED(names) }
    // The copies that entered the tree (none when all were left out): what they brought is
    // told.
    virtual void finish(const QList<QStandardItem *> &entered) = 0;
};
