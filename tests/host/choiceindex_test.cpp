/*
 * Checks that an index over a choice list gives the same answers as a plain scan of that list. One
 * list goes through a chain of changes, and after each of them the first row and the number of
 * rows are compared for a set of texts and columns. The scan helpers read the model directly, so
 * they share nothing with the index. A second test covers the tie between the index and its list.
 */
#include "foundation/choiceindex.h"

#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What a scan of the list from the top finds.
int scanned_row(const QStandardItemModel &list, const QString &text, int column)
{
    for (int row = 0; row < list.rowCount(); ++row) {
        // item() gives null for a cell that was never filled and for a column that doesn't exist.
        // Such a cell matches nothing, not even the empty text.
        const QStandardItem *cell = list.item(row, column);
        if (cell != nullptr && cell->text() == text)
            return row;
    }
    return -1;
}

// How many rows a scan of the list finds.
int scanned_count(const QStandardItemModel &list, const QString &text, int column)
{
    int count = 0;
    for (int row = 0; row < list.rowCount(); ++row) {
        const QStandardItem *cell = list.item(row, column);
        count += cell != nullptr && cell->text() == text ? 1 : 0;
    }
    return count;
}

void append(QStandardItemModel &list, const QString &index, const QString &value)
{
    // The list takes ownership of both cells.
    list.appendRow({new QStandardItem(index), new QStandardItem(value)});
}

// After each change the index answers as a scan would, for texts present, repeated and absent:
// the first row and the number of rows.
void expect_in_step(QStandardItemModel &list, const char *step)
{
    // of() returns the index already tied to the list, so this tests how it keeps up with changes
    // and not how it is first built.
    ChoiceIndex *index = ChoiceIndex::of(&list);
    ASSERT_NE(index, nullptr);
    for (const char *text :
         {"0", "1", "2", "3", "7", "Béton", "Bois", "Pierre", "Acier", "", "absent"}) {
        // Column 2 doesn't exist at first, so both sides must find nothing there until a change
        // adds it.
        for (int column : {0, 1, 2}) {
            EXPECT_EQ(index->find_row(QString::fromUtf8(text), column),
                      scanned_row(list, QString::fromUtf8(text), column))
                << step << " : '" << text << "' in column " << column;
            EXPECT_EQ(index->count(QString::fromUtf8(text), column),
                      scanned_count(list, QString::fromUtf8(text), column))
                << step << " : '" << text << "' counted in column " << column;
        }
    }
}

struct Change
{
    const char *name;
    std::function<void(QStandardItemModel &)> apply;
};

} // namespace

TEST(ChoiceIndex, StaysInStepWithEveryChangeOfItsList)
{
    const Change changes[] = {
        {"appended", [](QStandardItemModel &list) { append(list, "3", "Pierre"); }},
        {"appended twice the same value",
         [](QStandardItemModel &list) {
             // The text repeats rows that are already there, so the first row must stay the same
             // while the count grows.
             append(list, "4", "Béton");
             append(list, "5", "Béton");
         }},
        {"inserted at the top",
         [](QStandardItemModel &list) {
             list.insertRow(0, {new QStandardItem("7"), new QStandardItem("Pierre")});
         }},
        {"first row removed", [](QStandardItemModel &list) { list.removeRow(0); }},
        {"last row removed", [](QStandardItemModel &list) { list.removeRow(list.rowCount() - 1); }},
        {"text changed", [](QStandardItemModel &list) { list.item(1, 1)->setText("Acier"); }},
        {"cell put in place",
         [](QStandardItemModel &list) { list.setItem(0, 1, new QStandardItem("Bois")); }},
        {"third column added at the end",
         [](QStandardItemModel &list) {
             // The row is wider than the list, so the model gains a third column in which the
             // older rows have no cell.
             list.appendRow(
                 {new QStandardItem("2"), new QStandardItem("Bois"), new QStandardItem("0")});
         }},
        {"column put before the others", [](QStandardItemModel &list) { list.insertColumn(0); }},
        {"first column removed", [](QStandardItemModel &list) { list.removeColumn(0); }},
        {"sorted", [](QStandardItemModel &list) { list.sort(1); }},
        {"emptied and filled again (definitions reloaded)",
         [](QStandardItemModel &list) {
             // clear() announces a reset of the model, while the removeRows() further down
             // announces removed rows, so both ways of emptying a list are covered.
             list.clear();
             append(list, "0", "Acier");
             append(list, "1", "Béton");
         }},
        {"rows removed then appended",
         [](QStandardItemModel &list) {
             list.removeRows(0, list.rowCount());
             append(list, "2", "Pierre");
         }},
    };
    QStandardItemModel list;
    append(list, "0", "Béton");
    append(list, "1", "Bois");
    append(list, "2", "Béton");
    // This first lookup creates the index before any change is made, so it has to follow all of
    // them.
    expect_in_step(list, "first lookup");
    // A change starts from the list the one before it left behind. "text changed" needs a cell at
    // row 1, column 1, so moving the entries around can break it.
    for (const Change &change : changes) {
        change.apply(list);
        expect_in_step(list, change.name);
    }
}

TEST(ChoiceIndex, BelongsToItsList)
{
    EXPECT_EQ(ChoiceIndex::of(nullptr), nullptr);
    auto list = std::make_unique<QStandardItemModel>();
    ChoiceIndex *index = ChoiceIndex::of(list.get());
    EXPECT_EQ(ChoiceIndex::of(list.get()), index);
    // As a child object of the list the index is deleted with it, so nothing here deletes it.
    EXPECT_EQ(index->parent(), list.get());
    // Asked while the list is still empty, the index must not hold on to this answer: the row
    // appended next is found at 0.
    EXPECT_EQ(index->find_row("Béton", 1), -1);

    // Child rows of a row are no choices.
    append(*list, "0", "Béton");
    list->item(0, 0)->appendRow(new QStandardItem("Bois"));
    EXPECT_EQ(index->find_row("Béton", 1), 0);
    EXPECT_EQ(index->find_row("Bois", 0), -1);
}
