#pragma once

#include <QVariant>
#include <QVector>

// Takes the rows of a sheet while the sheet is read (XlsxReader::read_active_rows), so that a
// reader of long lists can show and keep its rows without the whole sheet held as cells.
class XlsxRowReceiver
{
public:
    virtual ~XlsxRowReceiver() = default;

    // Row `number` (from 1), as long as its last value (the values as XlsxSheet holds them).
    // Rows come in order from the first: a row without values comes empty when a later row holds
    // some, and none comes after the last row holding a value. Returning false stops the reading,
    // which then fails.
    virtual bool take_row(int number, const QVector<QVariant> &values) = 0;
    // The rows given so far are void: the sheet's cells are not in the order of its rows, and
    // its rows come again from the first once the whole sheet is read.
    virtual void start_again() = 0;
    // Called at each piece of a part unpacked, rows or not: the shared strings of a long list
    // take a while before the first row comes.
    virtual void reading() {}
};
