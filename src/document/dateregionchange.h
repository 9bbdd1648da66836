#pragma once

#include <QString>

// The dates of a catalog read under one Region and written under another. The host reads a
// date in the order of the file's Region (day first for "FR", month first for any other): a
// date that the former Region reads is written in the order of the new one, so that it names
// the same day after a reopen. Any other text is left as it stands.
class DateRegionChange
{
public:
    // `read_region` empty: the rows came from no catalog file, their dates are already in the
    // order of the interface language, which is the Region written.
    DateRegionChange(const QString &read_region, const QString &written_region);

    // Whether the two Regions write dates in different orders.
    bool reorders() const { return m_reorders; }
    // The text a stored date value is written as; `unread` tells whether a value that is not
    // empty could not be read as a date of the former Region (and so stays as it is).
    QString written(const QString &value, bool *unread) const;

private:
    QString m_read_region;
    QString m_written_region;
    bool m_reorders = false;
};
