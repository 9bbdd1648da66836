/*
 * Rewrites a date text from one Region's order to another's, passing through QDate so that only
 * valid dates change.
 */
#include "dateregionchange.h"

#include "foundation/formats.h"

#include <QDate>
#include <QLocale>

// Formats are compared, not Region names: two Regions sharing a format need no rewriting.
DateRegionChange::DateRegionChange(const QString &read_region, const QString &written_region)
    : m_read_region(read_region), m_written_region(written_region),
      m_reorders(!read_region.isEmpty() &&
                 date_format_of(read_region) != date_format_of(written_region))
{
}

QString DateRegionChange::written(const QString &value, bool *unread) const
{
    if (unread)
        *unread = false;
    if (!m_reorders || value.isEmpty())
        return value;
    const QDate date = date_of_region(value, m_read_region);
    if (!date.isValid()) {
        if (unread)
            *unread = true;
        return value;
    }
    // The C locale keeps the user's own locale out of the text.
    return QLocale::c().toString(date, date_format_of(m_written_region));
}
