/*
 * Checks how room codes of attributes 231, 232, 233 and 235 move between languages and how their
 * choice lists are filled. A translation finds the stored value's position in one language's list
 * and takes the code at that position in the target language. The tests cover chosen cases, a
 * round trip through all pairs of languages, the default code, and the lists with their entries in
 * the translations map. Language codes come from the foundation tables, so a change there shows up
 * here.
 */
#include "definitionhost.h"

#include "host/roomenumerations.h"

#include "foundation/languages.h"
#include "foundation/roomtables.h"

#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

// Turns a UTF-8 literal into a QString. The parentheses matter: u8("...") calls this function,
// while u8"..." would be a literal prefix of the language.
QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

TEST(RoomEnumerations, TranslationOfStoredValues)
{
    // Each row is one call: the region names the language the value was written in, and the
    // language is the one wanted. An empty region leaves the source language to be searched for.
    const struct
    {
        // Selects which of the three translation functions the loop calls.
        int attribute;
        QString value;
        QString region;
        QString language;
        QString expected;
    } cases[] = {
        {233, "2", "", "FR", "SE"},
        {233, "7", "", "FR", "7"},
        {233, " SA ", "", "FR", "SA"},
        // SS is first found in the English list (position 1), in Spanish it is position 3.
        {233, "SS", "", "FR", "SA"},
        {233, "SS", "es", "FR", "NH"},
        {233, "SH", "", "EN", "LI"},
        {235, "SU 1", "", "DE", "NUF 1"},
        {235, "SU", "FR", "EN", "USA"},
        {232, "D", "", "FR", "L"},
        {232, "unknown", "", "FR", "unknown"},
        {232, "N", "", "XX", "N"},
    };
    // A number is taken as a position: "2" is the third French code, SE, while "7" lies outside
    // the list and comes back unchanged. For 235 only the leading code is translated and the rest
    // is kept, so "SU 1" becomes "NUF 1". Unknown values and unknown languages also return the
    // value as it was.
    for (const auto &entry : cases) {
        QString result;
        if (entry.attribute == 232)
            result = RoomEnumerations::translate_val_232(entry.value, entry.region, false,
                                                         entry.language);
        else if (entry.attribute == 233)
            result = RoomEnumerations::translate_val_233(entry.value, entry.region, false,
                                                         entry.language);
        else
            result = RoomEnumerations::translate_val_235(entry.value, entry.region, false,
                                                         entry.language);
        // The streamed values name the failing row, which the comparison alone would not show.
        EXPECT_EQ(result, entry.expected) << entry.attribute << " " << entry.value.toStdString()
                                          << " " << entry.language.toStdString();
    }
}

// A catalog read in another language and saved there reads back in its own language with the
// codes it had: every code of every language, there and back through every other language.
// French writes several codes of 235 alike ("SU" is German "NUF" and "NF"): such a code is not
// given the French spelling, which would read back as the other one.
TEST(RoomEnumerations, CodesReadInAnotherLanguageReadBackAsTheyWere)
{
    using Translate = QString (*)(const QString &, const QString &, bool, const QString &);
    // Pairs each attribute's code list with its translation function, so one loop can serve all
    // three.
    const struct
    {
        int attribute;
        QStringList (*codes)(const QString &);
        Translate translate;
    } tables[] = {
        {232, translation_232, RoomEnumerations::translate_val_232},
        {233, translation_233, RoomEnumerations::translate_val_233},
        {235, translation_235, RoomEnumerations::translate_val_235},
    };
    // Changed codes are collected first, so that one failure reports their number and the first
    // five instead of a message for each.
    QStringList changed;
    for (const auto &table : tables) {
        for (const QString &own : language_codes()) {
            for (const QString &other : language_codes()) {
                for (const QString &code : table.codes(own)) {
                    // The region is passed both ways. Without it a code such as "SS", which has
                    // different positions in two languages, could be looked up in the wrong list.
                    const QString there = table.translate(code, own, false, other);
                    const QString back = table.translate(there, other, false, own);
                    if (back != code)
                        changed.append(QString("%1 %2 %3 -> %4 %5 -> %6")
                                           .arg(table.attribute)
                                           .arg(own, code, other, there, back));
                }
            }
        }
    }
    EXPECT_TRUE(changed.isEmpty())
        << changed.size() << " changed, first: " << changed.mid(0, 5).join(" | ").toStdString();
}

TEST(RoomEnumerations, DefaultIsTheLanguagesFirstCode)
{
    // The third argument asks for the default, so even the unknown value "x" is replaced by the
    // first code.
    for (const char *language : {"FR", "EN", "DE", "CS"})
        EXPECT_EQ(RoomEnumerations::translate_val_232("x", "", true, language), "N");
    // The expected letter is Cyrillic and not the Latin H it resembles.
    EXPECT_EQ(RoomEnumerations::translate_val_232("", "", true, "RU"), u8("Н"));
    EXPECT_EQ(RoomEnumerations::translate_val_233("", "", true, "FR"), "SH");
    EXPECT_EQ(RoomEnumerations::translate_val_233("", "", true, "EN"), "LI");
    // An unknown language has no first code, so the default is empty; there is no fallback to
    // another language.
    EXPECT_EQ(RoomEnumerations::translate_val_233("", "", true, "XX"), QString());
}

TEST(RoomEnumerations, ListsHoldPositionsAndCodes)
{
    QStandardItemModel model_231;
    QStandardItemModel model_232;
    QStandardItemModel model_235;
    EnumerationTranslations translations;
    // The models are filled for French and English in turn, but all lists share one translations
    // map, keyed by attribute and then by position.
    RoomEnumerations::tarvelo_231_loading(&model_231, translations, "FR");
    RoomEnumerations::tarvelo_232_loading(&model_232, translations, "FR");
    RoomEnumerations::tarvelo_235_loading(&model_235, translations, "EN");
    EXPECT_EQ(column_texts(&model_231, 1), (QStringList{"R", "S", "a", "b", "c", "bc"}));
    EXPECT_EQ(column_texts(&model_232, 0), (QStringList{"0", "1", "2"}));
    EXPECT_EQ(model_232.item(0, 1)->toolTip(), u8("N = Surface nette de la pièce et vol"));
    EXPECT_EQ(model_235.rowCount(), 18);
    EXPECT_EQ(translations.value("235").value("0"), "USA");
    // Positions count from 0, so "5" is the sixth and last code of the 231 list.
    EXPECT_EQ(translations.value("231").value("5"), "bc");

    // A language without lists leaves the model as it was.
    RoomEnumerations::tarvelo_233_loading(&model_231, translations, "XX");
    EXPECT_EQ(model_231.rowCount(), 6);
    EXPECT_FALSE(translations.contains("233"));
}
