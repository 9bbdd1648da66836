#pragma once

#include <QVariant>
#include <QVector>

class XlsxRowReceiver;

// Turns the cells of a sheet, in the order of its part, into its rows for a receiver, each row
// given once a cell of a later row comes: rows are written in order by every spreadsheet. A
// cell of a row before the one being gathered means the order is not that of the rows: the
// assembler then stops, and the sheet is laid out whole instead.
class XlsxRowAssembler
{
public:
    explicit XlsxRowAssembler(XlsxRowReceiver &receiver) : m_receiver(receiver) {}

    // A cell holding a value (row and column from 1); false when the cells are out of order or
    // the receiver stops the reading.
    bool take(int row, int column, const QVariant &value);
    // The end of the sheet: gives the last row. False when the receiver stops the reading.
    bool finish();

    bool out_of_order() const { return m_out_of_order; }

private:
    // Gives the rows up to the one gathered: those without values before it come empty.
    bool give();

    XlsxRowReceiver &m_receiver;
    // The row being gathered (0 before the first cell) and the last row given.
    int m_row = 0;
    int m_given = 0;
    QVector<QVariant> m_values;
    bool m_out_of_order = false;
};
