/*
 * Tells messages up to a limit, then counts changes of row, until close inserts the total and
 * resets.
 */
#include "rowmessages.h"

#include "readermessages.h"

bool RowMessages::shown(int row)
{
    if (m_shown < shown_limit) {
        ++m_shown;
        // Noted here too, so further messages about the last told row are not counted.
        m_last_row = row;
        return true;
    }
    if (m_counted == 0)
        m_place = m_errors.size();
    if (row != m_last_row) {
        ++m_counted;
        m_last_row = row;
    }
    return false;
}

void RowMessages::close()
{
    if (m_counted > 0)
        m_errors.insert(qMin(m_place, int(m_errors.size())), reader_more_rows(m_counted));
    m_shown = 0;
    m_counted = 0;
    m_last_row = -1;
    m_place = 0;
}
