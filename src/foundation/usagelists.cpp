/*
 * Picks up to usage_menu_count distinct entries from a usage list, by recency or by frequency, and
 * returns them in string order, not by rank.
 */
#include "usagelists.h"

#include <QHash>

#include <algorithm>

QStringList get_lastest_used(const QStringList &usage)
{
    QStringList taken;
    // Walking back from the newest entry, the list a, b, a, c is taken as c, a, b before the sort.
    for (auto it = usage.crbegin(); it != usage.crend() && taken.size() < usage_menu_count; ++it) {
        if (!taken.contains(*it))
            taken.append(*it);
    }
    taken.sort();
    return taken;
}

QStringList get_most_used(const QStringList &usage)
{
    QStringList distinct;
    QHash<QString, int> counts;
    for (const QString &entry : usage) {
        if (!counts.contains(entry))
            distinct.append(entry);
        ++counts[entry];
    }
    // A stable sort keeps equal counts in the order of their first appearance.
    std::stable_sort(distinct.begin(), distinct.end(),
                     [&counts](const QString &left, const QString &right) {
                         return counts.value(left) > counts.value(right);
                     });
    // The cut comes before the sort by name, which therefore cannot change which entries are kept.
    QStringList result = distinct.mid(0, usage_menu_count);
    result.sort();
    return result;
}
