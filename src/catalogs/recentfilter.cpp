/*
 * Builds the popup's row filter from its toggle states and picks the demonstration catalog's name
 * by interface language. Neither function keeps any state: the same arguments give the same text.
 */
#include "recentfilter.h"

#include <QStringList>

QString recent_demo_name(const QString &language)
{
    if (language == QLatin1String("FR"))
        return QStringLiteral("Nolbe");
    if (language == QLatin1String("DE"))
        return QStringLiteral("Tarvelo");
    return QStringLiteral("Tarvelo_") + language.toLower();
}

QString recent_filter_pattern(const RecentToggles &toggles, const QString &demo_title,
                              const QString &other_title, const QSet<QString> &demo_years)
{
    QStringList kinds;
    if (toggles.etc)
        kinds.append(QStringLiteral("ETC"));
    if (toggles.std)
        kinds.append(QStringLiteral("STD"));
    if (toggles.demo)
        kinds.append(demo_title);
    if (toggles.other)
        kinds.append(other_title);
    if (kinds.isEmpty())
        return QString();
    QString pattern = QStringLiteral("^(") + kinds.join(QLatin1Char('|')) + QLatin1Char(')');

    QStringList years;
    int demo_count = 0;
    for (size_t index = 0; index < recent_button_years.size(); ++index) {
        if (!toggles.years[index])
            continue;
        const QString year = QString::number(recent_button_years[index]);
        years.append(year);
        // Years count here only when the demonstration kind is checked too; however many match,
        // "202X" goes in once.
        if (toggles.demo && demo_years.contains(year))
            ++demo_count;
    }
    if (demo_count > 0)
        years.append(QStringLiteral("202X"));
    // With std alone and 2024 and 2025 checked the result is "^(STD).*(2024|2025)$". With no year
    // checked the pattern ends after the kinds, so keys of any year pass, and "20XX" is not
    // needed.
    if (!years.isEmpty()) {
        if (toggles.other)
            years.append(QStringLiteral("20XX"));
        pattern += QStringLiteral(".*(") + years.join(QLatin1Char('|')) + QStringLiteral(")$");
    }
    return pattern;
}
