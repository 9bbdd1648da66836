/*
 * Copies one language's column out of the constant room tables into a fresh list. The language is
 * resolved to a column through language_index(), and the texts keep their row order, so the
 * positions in room_config_list index these lists directly.
 */
#include "roomtables.h"

#include "languages.h"

#include <iterator>

// Only the counts are compared; the order of the columns has to be kept by hand.
static_assert(room_language_count == std::size(languages), "one room column per language");

namespace {

template <std::size_t Rows>
QStringList column(const QStringView (&table)[Rows][room_language_count], const QString &language)
{
    const int index = language_index(language);
    QStringList texts;
    if (index < 0)
        return texts;
    for (const auto &row : table)
        texts.append(row[index].toString());
    return texts;
}

} // namespace

QStringList translation_room(const QString &language)
{
    return column(translation_room_table, language);
}

QStringList translation_231(const QString &language)
{
    QStringList codes;
    // The codes need no column, but an unknown language must still give an empty list.
    if (language_index(language) < 0)
        return codes;
    for (const QStringView code : translation_231_codes)
        codes.append(code.toString());
    return codes;
}

QStringList translation_232(const QString &language)
{
    return column(translation_232_table, language);
}

QStringList translation_232_combo(const QString &language)
{
    return column(translation_232_combo_table, language);
}

QStringList translation_233(const QString &language)
{
    return column(translation_233_table, language);
}

QStringList translation_235(const QString &language)
{
    return column(translation_235_table, language);
}
