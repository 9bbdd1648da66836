#pragma once

#include "document/paste/pastedestination.h"

#include "tree/rowinsertions.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory_resource>
#include <unordered_set>

class CatalogModel;
class ElementPastePlan;
class ElementPlacer;
class HistoryRecorder;
class MaterialRegistry;
class OutOfBoundsValues;
class PastePlaces;
class QStandardItem;

// Places the rows of an element paste plan at its destinations, without widgets. A cut element
// moves to the first destination that takes it; a copied row goes to every destination that is
// not ignored, after the rows placed there before it, in its namesake's place when it replaces
// it (a namesake a link names stays, the copy going beside it), merged into it when it updates
// it. Each record's rows go one after the other from the insertion row found for it before
// anything was placed; rows placed for an earlier record shift the rows after them in the
// same destination. A row that is not placed (refused, or carried by a cut element above it)
// takes no place, and a cut element that leaves its parent is counted in its old place until
// the paste is over, as the original of a pasted copy would be. The namesakes replaced are
// recorded through `recorder`; the placer's hooks record what it places.
class ElementPastePlacement
{
public:
    ElementPastePlacement(const ElementPastePlan &plan, CatalogModel *model, ElementPlacer &placer,
                          const MaterialRegistry &registry, HistoryRecorder &recorder);

    void place(const QList<PasteDestination> &records);
    // The elements placed, moved or merged into, each once.
    QStringList placed_guids() const;
    // The cells of placed_guids, in their order, when every element was moved or copied in a
    // block: those cells live on after the paste, in the tree or refused by it. Empty when a
    // row was pasted one by one or a namesake replaced, which may let cells placed before go:
    // only the guids name the elements then.
    QVector<QStandardItem *> placed_cells() const;
    // The namesakes "Remplacer" could not take out, a link naming them.
    const QStringList &kept_namesakes() const { return m_kept_namesakes; }
    // Checks the values the placed copies and the merged rows brought.
    void check(OutOfBoundsValues &brought) const;

private:
    // The cut elements moved so far.
    using Moved = std::pmr::unordered_set<const QStandardItem *>;

    // Places the plan's rows for one record; false when a row could not be placed: the paste
    // stops there.
    bool place_record(const PasteDestination &record, PastePlaces &places, Moved &moved);
    // Moves the cut element of the plan's row `k`, with the neighbours that go on together; the
    // rows of the plan so taken.
    int move_cut(int k, QStandardItem *destination, int position, int counted, PastePlaces &places,
                 Moved &moved, int *placed_here);
    // Places the row `k` alone: merged into its namesake, in its place, or at `position`; false
    // when it could not be placed.
    bool paste_one(const PasteDestination &record, int k, int position, int counted,
                   int *current_index, PastePlaces &places, int *placed_here);
    // The number of rows of the plan from `k` on whose cut elements move to `destination`
    // together (see place); one or none when they move alone.
    int move_run(int k, const QStandardItem *destination, const Moved &moved) const;
    void move_together(int k, int run, QStandardItem *destination, int position, int counted,
                       PastePlaces &places, Moved &moved);
    // Places the copies of the plan's rows from `k` on that `destination` may hold, together at
    // `position`; the rows of the plan so taken (none when the row at `k` is to be pasted
    // alone). `stopped` when a row could not be copied: the copies before it stay.
    int copy_together(int k, QStandardItem *destination, int position, int counted,
                      PastePlaces &places, int *placed_here, bool *stopped);

    // The copies waiting for a destination go into the tree.
    void flush(QStandardItem *destination);
    // The rows of a big branch of a copy placed come in after it, a block at a time.
    void branch_placed(QStandardItem *element, const QList<CatalogRow> &rows);

    const ElementPastePlan &m_plan;
    CatalogModel *m_model;
    ElementPlacer &m_placer;
    const MaterialRegistry &m_registry;
    HistoryRecorder &m_recorder;
    QStringList m_placed_guids;
    QVector<QStandardItem *> m_placed_cells;
    // Whether a namesake was taken out of the tree to be replaced.
    bool m_replaced = false;
    // Whether a row was pasted one by one (coller_update): what it placed may be met again.
    bool m_placed_one_by_one = false;
    // The copies placed, and the rows merged into namesakes.
    struct PlacedCopy
    {
        QString guid;
        // Whether its branch came.
        bool branch;
        // The row it was copied from, only told apart from the others.
        const QStandardItem *source;
    };
    QVector<PlacedCopy> m_placed_copies;
    QSet<int> m_merged_rows;
    QStringList m_kept_namesakes;
    // The copies of each destination, placed in the tree at once (see RowInsertions).
    QHash<QStandardItem *, RowInsertions> m_waiting;
    // The element rows of the copies whose branch is big, out of them until they are placed.
    QHash<QStandardItem *, QList<CatalogRow>> m_branches;
};
