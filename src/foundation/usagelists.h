#pragma once

#include <QStringList>

// Picks from a usage list (oldest entry first) the entries a menu offers.

// Entries shown in the recent and most-used menus.
constexpr int usage_menu_count = 10;

// The ten most recent distinct entries, sorted.
QStringList get_lastest_used(const QStringList &usage);

// The ten most frequent entries (equal counts in the order of their first use), sorted.
QStringList get_most_used(const QStringList &usage);
