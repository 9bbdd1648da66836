#pragma once

#include "document/paste/pastedestination.h"

#include "tree/catalogrows.h"
#include "tree/heldcells.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class CatalogModel;
class ClipboardDatas;
class OutOfBoundsValues;
class QStandardItem;
class RowSnapshot;

// What an element paste places, decided before anything is placed, without widgets: the
// clipboard's rows (one entry, or the whole clipboard), the cut elements among them that move
// as they are now, the rows that go with a cut row above them, whether each row's branch (its
// child elements) goes with it, and the destinations with their namesakes. The questions that
// settle the rest (the branches of copied rows, the places, what becomes of namesakes) take
// their cases from it; ElementPastePlacement then places the rows.
class ElementPastePlan
{
public:
    struct Row
    {
        // The copy the clipboard holds, or the storable copy of it that the plan keeps, or the
        // copy the plan made (`own`); empty for a cut element that moves, and for a copy still
        // to be made (see make_copies).
        CatalogRow cells;
        // The clipboard's record of a copied row, which make_copies makes into the plan's own
        // copy.
        std::shared_ptr<const RowSnapshot> record;
        // The cut element that moves instead, while it is in the tree; null for a copy.
        QStandardItem *cut = nullptr;
        // Below another cut row: it goes with that row, not on its own.
        bool carried = false;
        // Its child elements go with it.
        bool branch = false;
        // The copy is made for this paste from the clipboard's record of the row, and the plan
        // holds it: nobody else sees it.
        bool own = false;
    };

    // The entry of `title` and `id` (the whole clipboard for an empty title). A row takes its
    // cut element from `clipboard_cut` when that holds the same entries and the element is
    // still in `model`; one that has left the tree since (deleted, or its addition undone) is
    // pasted as the copy taken at the cut. Malformed entries are left out (logged).
    ElementPastePlan(const ClipboardDatas &clipboard, const ClipboardDatas *clipboard_cut,
                     const QString &title, const QString &id, const CatalogModel *model);

    const QVector<Row> &rows() const { return m_rows; }
    // The copies of the rows the clipboard holds as records are made, the plan holding them:
    // thousands of rows are made once the questions are answered, under the busy window.
    void make_copies();
    // Every row is a copy made for this paste (see Row::own): placed at one destination, the
    // rows may go into the tree themselves (ElementPlacer::set_rows_given).
    bool copies_own() const;
    // The name of the row's element.
    QString name(int row) const;
    // The child elements of the row's element that its copy takes: how many, and the names of
    // the first `named` in `names`.
    int child_elements(int row, QStringList *names, int named) const;
    // A cut element moves: no question is asked then, every row goes whole.
    bool moving() const { return m_moving; }
    // The chosen entry's name, which its namesakes are looked for by; empty for the whole
    // clipboard.
    const QString &real_title() const { return m_real_title; }
    // The upper-case names of the clipboard's rows, which namesakes are looked for by; none
    // when a cut element moves, which no namesake stops.
    const QStringList &titles() const { return m_titles; }
    // How many names the clipboard's rows bear.
    int title_count() const { return m_title_count; }
    // The element a row places: the cut element, else the copy (null while it is to be made).
    const QStandardItem *element(int row) const;

    // The rows of elements without a code (OutOfBoundsValues::without_code) are left out, and
    // noted: at once, before the questions, whose answer would change nothing for them.
    void leave_out_without_code(OutOfBoundsValues &brought);
    // Texts an XML file cannot hold are made storable on copies of the copied rows, which the
    // plan keeps; the cut elements and the clipboard's own rows (a library's) stay as they are.
    // With `rows_given` the rows were made for this paste alone and go in themselves: they are
    // made storable in place, as the copies the plan made (Row::own). Elements without a code
    // below the rows are left out.
    void make_storable(OutOfBoundsValues &brought, bool rows_given = false);

    // The copied rows whose branch goes with them only when the user says so: those with child
    // elements; of several rows of one name, the last one.
    QList<int> children_asked() const;
    // The branches go with the rows of `with_children`, with every cut row, and with every row
    // when a cut element moves.
    void branches_set(const QList<int> &with_children);

    // The destination record of a place chosen for the rows at the selected element (the root
    // of `root_name` when nothing is selected): a link goes after a material's components, and
    // the namesakes are the destination's elements of the pasted kind.
    // `names_read` keeps the namesakes of each parent met, for a paste onto many elements of one
    // parent.
    static PasteDestination
    destination(QStandardItem *selected, QStandardItem *parent, int row, const QString &kind,
                const QStandardItem *root, const QString &root_name,
                QHash<const QStandardItem *, QStringList> *names_read = nullptr);
    // The names at each destination that the pasted rows bear (`title`, else any of `titles`);
    // a destination met again is ignored. `asked`: the records that have any, each destination
    // once.
    static QList<QStringList> namesakes(QList<PasteDestination> &records, const QString &title,
                                        const QStringList &titles, QList<int> *asked);

    // A cut row would go into itself or below itself at one of the destinations.
    bool cut_into_itself(const QList<PasteDestination> &records) const;
    // A row would nest the catalog too deep to be opened again at one of the destinations.
    // Each branch is walked once, `progress` called every few thousand rows.
    bool too_deep(const QList<PasteDestination> &records,
                  const std::function<void()> &progress = nullptr) const;
    // The work of the paste at that many destinations, in element rows, counted as far as
    // `limit`: the element rows it moves or copies, and for copies their attribute rows, ten
    // for one element row.
    int touched(int destinations, int limit) const;

private:
    // Copying an attribute row costs about a tenth of what placing an element row does.
    static constexpr int attribute_rows_per_element = 10;
    // The work of one copy of the element, with its branch or without: its element rows, and
    // its attribute rows at `attribute_rows_per_element` for one.
    static int copy_work(const QStandardItem *element, bool branch, int limit);
    // The row's copy is made from its record, the plan holding it; false when the record makes
    // no row.
    bool copy_made(Row &row);

    QVector<Row> m_rows;
    bool m_moving = false;
    QString m_real_title;
    QStringList m_titles;
    int m_title_count = 0;
    std::vector<HeldCells> m_storable_copies;
    // The copies made for this paste (Row::own): those not placed are freed with the plan.
    std::vector<HeldCells> m_own_copies;
};
