#pragma once

#include "tree/catalogrows.h"
#include "tree/history/attributecutdata.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class ClipboardDatas;
class QStandardItem;

// What an attribute-row paste places, decided without widgets: the clipboard's rows by number
// (a group's entry gives each member its row), the numbers the selected elements hold already
// (the update question names them), and what becomes of each row at each element
// (AttributePastePlan::step). AttributePastePlacement then places the rows.
class AttributePastePlan
{
public:
    // What becomes of one pasted row at one element.
    enum class Step
    {
        // Nothing, not even the end of what its group gathers: pasted back into the element
        // of the cut, or a cut row the element holds and does not update.
        skip,
        // Nothing placed: a copied row the element holds and does not update. It still ends
        // what its group gathers.
        leave,
        // The copy's value and index written into the element's row of that number.
        update,
        // A copy of the row added to the element.
        add,
        // The cut row written over the element's row of that number, and taken from its
        // element.
        move_over,
        // The cut row moved into the element.
        move_add,
        // The paste stops there: the clipboard's row is not whole.
        refuse,
    };

    // The entry of `title` and `id`, or every entry of the clipboard for an empty title.
    AttributePastePlan(const ClipboardDatas &clipboard, const QString &title, const QString &id);

    // (number, cells) in the clipboard's order; a number given again keeps its last cells.
    const QList<QPair<QString, CatalogRow>> &rows() const { return m_rows; }
    // Whether the element may take the paste: a folder holds no attribute but its description
    // (207), a link none.
    bool fits(const QStandardItem *element) const;
    // The numbers of the paste the element holds already (a group's member by the group's first
    // member; 83 aside), in the element's order.
    QStringList present_in(const QStandardItem *element) const;

    // What becomes of a row at an element: `moved` when the pending cut holds its number,
    // `cut_element` when the element is the cut's own, `has` when the element holds the
    // number, `update` when the user chose to update present rows, `whole` when the
    // clipboard's row has its three cells.
    static Step step(bool moved, bool cut_element, bool has, bool update, bool whole);
    // The label the records of the number take: its group's, else "@number@".
    static QString label(const QString &number);
    // Whether the number ends what the records of its label gather: the group's last member,
    // or any number outside the groups.
    static bool closes(const QString &number);

    // The rows of one clipboard entry, added to `paste_map` by number.
    static void entry_rows(const ClipboardDatas *clipboard, const QString &key,
                           QList<QPair<QString, CatalogRow>> &paste_map,
                           const QString &id = QStringLiteral("0"));
    // The move data of a pending attribute cut, by number, and its source element; false when
    // a row or its element is gone.
    static bool cut_moves(const ClipboardDatas &clipboard_cut, QStandardItem **source,
                          QHash<QString, AttributeCutData> *moves);

private:
    QList<QPair<QString, CatalogRow>> m_rows;
};
