/*
 * Checks the language table through its lookups: the default language for a locale name,
 * positions, menu order and icon codes.
 */
#include "foundation/languages.h"

#include <gtest/gtest.h>

TEST(Languages, DefaultLanguageFromTheLocaleName)
{
    // Table order decides, not the position in the name: "es_FR" contains both ES and FR, and FR
    // comes first in the table. A name without a known code also falls back to FR.
    const struct
    {
        QString locale;
        QString language;
    } cases[] = {
        {QStringLiteral("de_DE"), QStringLiteral("DE")},
        {QStringLiteral("fr_CH"), QStringLiteral("FR")},
        {QStringLiteral("en_US"), QStringLiteral("EN")},
        {QStringLiteral("cs_CZ"), QStringLiteral("CS")},
        {QStringLiteral("sk_SK"), QStringLiteral("SK")},
        {QStringLiteral("sl_SI"), QStringLiteral("SL")},
        {QStringLiteral("pt_BR"), QStringLiteral("FR")}, // no interface language in the name
        {QStringLiteral("C"), QStringLiteral("FR")},
        {QString(), QStringLiteral("FR")},
        // The first code of the table found anywhere in the name wins.
        {QStringLiteral("es_FR"), QStringLiteral("FR")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(default_language_for(c.locale), c.language) << c.locale.toStdString();
}

TEST(Languages, TableLookups)
{
    EXPECT_EQ(language_codes(),
              QStringList({"FR", "EN", "DE", "IT", "ES", "HR", "RO", "RU", "CS", "SL", "SK"}));
    EXPECT_EQ(language_menu_codes(),
              QStringList({"CS", "DE", "EN", "ES", "FR", "HR", "IT", "RO", "RU", "SK", "SL"}));
    // Case is ignored, and 8 is the place of CS in the list above counted from 0.
    EXPECT_EQ(language_index(QStringLiteral("cs")), 8);
    // An unknown code gives -1, which must not be used to index the table.
    EXPECT_EQ(language_index(QStringLiteral("PT")), -1);
    EXPECT_EQ(languages[language_index("SK")].windows_id, u"64539");
    EXPECT_EQ(languages[language_index("RU")].title, u"Русский");
    EXPECT_EQ(languages[language_index("CS")].host_code, u"tch");
    // Icon lookup accepts other codes than the table's: "SWI" gives CH, "svn" gives SL, and an
    // unknown one an empty string.
    EXPECT_EQ(language_icon(QStringLiteral("SWI")), QStringLiteral("CH"));
    EXPECT_EQ(language_icon(QStringLiteral("svn")), QStringLiteral("SL"));
    EXPECT_EQ(language_icon(QStringLiteral("xyz")), QString());
}
