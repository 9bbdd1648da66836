/*
 * Gathers one row's values until a cell of a later row, or finish(), makes give() send it.
 */
#include "xlsxrowassembler.h"

#include "xlsxrowreceiver.h"

bool XlsxRowAssembler::take(int row, int column, const QVariant &value)
{
    if (row < m_row) {
        m_out_of_order = true;
        return false;
    }
    if (row > m_row) {
        if (m_row > 0 && !give())
            return false;
        m_row = row;
    }
    if (m_values.size() < column)
        m_values.resize(column);
    // A later cell takes the place of an earlier one.
    m_values[column - 1] = value;
    return true;
}

bool XlsxRowAssembler::finish()
{
    // Without any cell there is no row to give, which is no failure.
    return m_row == 0 || give();
}

bool XlsxRowAssembler::give()
{
    static const QVector<QVariant> empty;
    // With row 2 given and row 5 gathered, rows 3 and 4 go out empty.
    while (m_given + 1 < m_row) {
        if (!m_receiver.take_row(++m_given, empty))
            return false;
    }
    m_given = m_row;
    const bool taken = m_receiver.take_row(m_row, m_values);
    // Otherwise columns the next row leaves out would keep this row's values.
    m_values.resize(0);
    return taken;
}
