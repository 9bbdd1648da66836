#pragma once

#include <QSet>
#include <QString>

#include <array>

// The rules of the recent-catalogs popup that need no window: the demonstration catalog's
// name and the filter its toggle buttons make.

// The years that have a toggle button, in button order.
inline constexpr std::array<int, 5> recent_button_years = {2022, 2023, 2024, 2025, 2026};

// The states of the popup's nine toggle buttons.
struct RecentToggles
{
    bool etc = true;
    bool std = true;
    bool demo = true;
    bool other = true;
    std::array<bool, recent_button_years.size()> years = {true, true, true, true, true};
};

// The demonstration catalog's file name (without extension) for an interface language.
QString recent_demo_name(const QString &language);

// The filter on the rows' keys: the empty text (no filter) when no kind is checked, else
// "^(kinds)" followed, when years are checked, by ".*(years)$". "202X" keeps the
// demonstration header and "20XX" the other category when they are checked.
QString recent_filter_pattern(const RecentToggles &toggles, const QString &demo_title,
                              const QString &other_title, const QSet<QString> &demo_years);
