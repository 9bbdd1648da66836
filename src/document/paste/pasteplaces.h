#pragma once

#include <QHash>
#include <QList>

#include <vector>

class QStandardItem;

// The rows of the paste's destinations as the paste counts them. A paste finds each
// destination's insertion row before anything moves, and puts the rows of the clipboard there
// one after the other, as copies pasted before the cut originals are taken out would go: a
// cut element that leaves a parent is still counted in its old place until the paste is over,
// so that an element taken from above the insertion row shifts nothing, while every row
// placed counts where it went.
class PastePlaces
{
public:
    // Counts the parent's rows as they are now, before anything of the paste changes them
    // (a destination, or the parent a cut element is about to leave).
    void hold(const QStandardItem *parent);
    // The row of the tree, under the destination, at which the row counted `counted` is.
    int tree_row(const QStandardItem *destination, int counted);
    // An element (moved or copied) placed under the destination at the row counted `counted`;
    // elements placed one after the other from there.
    void placed(const QStandardItem *destination, int counted, const QStandardItem *element);
    void placed(const QStandardItem *destination, int counted,
                const QList<const QStandardItem *> &elements);
    // A cut element that left its parent: still counted, no longer in the tree; neighbouring
    // elements of the tree that left it together, in their order.
    void left(const QStandardItem *parent, const QStandardItem *element);
    void left(const QStandardItem *parent, const QList<const QStandardItem *> &elements);
    // A row taken out for good (a replaced namesake): no longer counted.
    void removed(const QStandardItem *parent, const QStandardItem *element);
    // The counted place of a row of the tree under the destination.
    int counted_row(const QStandardItem *destination, int tree_row);

private:
    struct Counted
    {
        const QStandardItem *cell = nullptr;
        bool gone = false;
    };
    struct Rows
    {
        // Contiguous: a paste onto a thousand targets splices rows into it a thousand times.
        std::vector<Counted> counted;
        // How many of them left the tree: with none, a counted row is a row of the tree.
        int gone = 0;
    };
    Rows &rows_of(const QStandardItem *parent);

    QHash<const QStandardItem *, Rows> m_rows;
};
