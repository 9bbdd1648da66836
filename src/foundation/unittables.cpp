/*
 * Looks up the row of standard units for a language code and copies it into a string list.
 */
#include "unittables.h"

#include "languages.h"

#include <iterator>

// unit_dict() uses the language index directly as a row number.
static_assert(std::size(unit_table) == std::size(languages), "one unit row per language");

QStringList unit_dict(const QString &language)
{
    const int index = language_index(language);
    QStringList units;
    if (index < 0)
        return units;
    for (const QStringView unit : unit_table[index])
        units.append(unit.toString());
    return units;
}
