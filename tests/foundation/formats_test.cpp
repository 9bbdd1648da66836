/*
 * Checks the conversions between typed or stored text and the values shown: dates, decimal
 * separators, new titles, identifiers and formula brackets. Most tests run a table of inputs
 * through one function and print the failing input. The title searches are compared with each
 * other instead: a search that resumes from its last position must find the same name as one that
 * starts afresh, as long as both see the same taken names.
 */
#include "foundation/formats.h"
#include "foundation/formulabrackets.h"
#include "foundation/interfacetables.h"
#include "foundation/itemroles.h"
#include "foundation/nameregistry.h"
#include "support/recordedmessages.h"

#include <QRegularExpression>
#include <QStandardItem>
#include <QStandardItemModel>

#include <gtest/gtest.h>

// Typed dates are read in the order of the language, day first for FR and month first for EN. If
// the middle number can't be a month, the two are swapped: FR "12/13/2025" becomes 13/12/2025, but
// "13/13/2025" fails both ways. A refused date gives an empty string, with a warning in some cases
// and silently in others, such as "1/2/ab".
TEST(DateFormatting, TableOfTypedDates)
{
    RecordedMessages warnings;
    const struct
    {
        const char *language;
        const char *typed;
        const char *result;
        const char *warning; // part of the warning, or null for none
    } cases[] = {
        {"FR", "120525", "12/05/2025", nullptr},
        {"FR", "5/6/26", "05/06/2026", nullptr},
        {"FR", "5/6/27", "05/06/1927", nullptr},
        {"FR", "12/05/2025", "12/05/2025", nullptr},
        {"FR", "31/04/2025", "", "(supérieur à 30)"},
        {"FR", "30/02/2024", "", "(supérieur à 29)"},
        {"FR", "32/01/2025", "", "(supérieur à 31)"},
        {"FR", "13/13/2025", "", "(supérieur à 12)"},
        {"FR", "12/13/2025", "13/12/2025", nullptr},
        {"FR", "0/5/2025", "", "jour est non valide (égal à 0)"},
        {"FR", "5/0/2025", "", "mois est non valide (égal à 0)"},
        {"FR", "12/05", "", "Le nombre de ' / '"},
        {"FR", "1/2/ab", "", nullptr},
        // Only a day of the calendar (years 1000 to 9999) is a date.
        {"FR", "29/02/2023", "", "(supérieur à 28)"},
        {"FR", "29/02/2024", "29/02/2024", nullptr},
        {"FR", "29/2/00", "29/02/2000", nullptr},
        {"EN", "2/29/2100", "", "(supérieur à 28)"},
        {"FR", "5/6/123", "", nullptr},
        {"FR", "01/01/1", "", nullptr},
        {"FR", "01/01/0", "", nullptr},
        {"FR", "01/01/0000", "", nullptr},
        {"FR", "01/01/0999", "", nullptr},
        {"FR", "01/01/202600", "", nullptr},
        {"FR", "001/01/2026", "", nullptr},
        {"FR", "01/001/2026", "", nullptr},
        {"FR", "-1/02/2026", "", nullptr},
        {"FR", "1/+2/2026", "", nullptr},
        {"FR", "01/01/9999", "01/01/9999", nullptr},
        {"EN", "120525", "12/05/2025", nullptr},
        {"EN", "05/12/2025", "05/12/2025", nullptr},
        {"EN", "25/12/2025", "12/25/2025", nullptr},
        {"DE", "2/30/2024", "", "(supérieur à 29)"},
    };
    for (const auto &entry : cases) {
        warnings.clear();
        const QString typed = QString::fromUtf8(entry.typed);
        // The reference year is passed in, so the century does not depend on the day of the run.
        // With 2026, "26" gives 2026 while "27" would lie ahead and gives 1927.
        EXPECT_EQ(date_formatting(typed, entry.language, 2026), QString::fromUtf8(entry.result))
            << entry.language << " " << entry.typed;
        if (entry.warning) {
            // ASSERT stops here when there is no warning, before at(0) reads one.
            ASSERT_EQ(warnings.size(), 1) << entry.typed;
            EXPECT_TRUE(warnings.at(0).message.contains(QString::fromUtf8(entry.warning)))
                << warnings.at(0).message.toStdString();
        } else {
            EXPECT_TRUE(warnings.isEmpty()) << entry.typed;
        }
        // A result read again gives itself.
        if (*entry.result) {
            // EN "25/12/2025" gives 12/25/2025, which must then stay as it is and not be swapped
            // back.
            EXPECT_EQ(date_formatting(QString::fromUtf8(entry.result), entry.language, 2026),
                      QString::fromUtf8(entry.result));
        }
    }
}

// A stored date is read in the order of its catalog's region, and in the other order only when
// that is its one reading.
TEST(Formats, StoredDatesReadInTheRegionOrder)
{
    // 02/06/2026 fits both orders, so the region decides. 12/20/2026 in FR has no month 20 and is
    // read as 20 December, while 13/14/2026 fits neither order. Unlike typed dates, "1/2/2026" is
    // refused for its missing zeros.
    const struct
    {
        const char *text;
        const char *region;
        QDate date;
    } cases[] = {
        {"02/06/2026", "FR", QDate(2026, 6, 2)},
        {"02/06/2026", "EN", QDate(2026, 2, 6)},
        {"02/06/2026", "DE", QDate(2026, 2, 6)},
        {"16/03/2026", "EN", QDate(2026, 3, 16)},
        {"12/20/2026", "FR", QDate(2026, 12, 20)},
        {"13/14/2026", "FR", QDate()},
        {"", "FR", QDate()},
        {"1/2/2026", "FR", QDate()},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(date_read(QString::fromUtf8(entry.text), entry.region), entry.date)
            << entry.text << " " << entry.region;
    EXPECT_EQ(date_format_of("fr"), "dd/MM/yyyy");
    EXPECT_EQ(date_format_of("GB"), "MM/dd/yyyy");
}

// Dates shown to the user take the short date form of the interface language, with the
// year in full and the time on 24 hours; English is British English, as its catalogs' Region.
TEST(Formats, MomentsShownInTheInterfaceLanguage)
{
    // An hour after noon shows that the clock runs to 24, and the one-digit day and month show
    // which languages pad with zeros.
    const QDateTime afternoon(QDate(2025, 3, 7), QTime(14, 5, 9));
    const struct
    {
        const char *language;
        const char *shown;
    } cases[] = {
        {"FR", "07/03/2025 14:05:09"}, {"EN", "07/03/2025 14:05:09"},
        {"DE", "07.03.2025 14:05:09"}, {"IT", "07/03/2025 14:05:09"},
        {"ES", "7/3/2025 14:05:09"},   {"HR", "07. 03. 2025. 14:05:09"},
        {"RO", "07.03.2025 14:05:09"}, {"RU", "07.03.2025 14:05:09"},
        {"CS", "07.03.2025 14:05:09"}, {"SL", "7. 03. 2025 14:05:09"},
        {"SK", "7. 3. 2025 14:05:09"},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(date_time_shown(afternoon, entry.language).toStdString(), entry.shown)
            << entry.language;
    EXPECT_EQ(date_time_shown(QDateTime(QDate(2026, 12, 13), QTime(0, 7, 0)), "EN"),
              "13/12/2026 00:07:00");
}

TEST(Formats, DecimalSeparatorFollowsTheHostVersion)
{
    // Versions 2022 and 2023 take a comma, 2024 and 2026 a point. Spaces around the value are
    // dropped. A value with both signs, "1.234,5", stays unchanged, but "1.2.3" has each point
    // replaced.
    const struct
    {
        const char *value;
        const char *version;
        const char *result;
    } cases[] = {
        {" 1.5 ", "2023", "1,5"}, {"1.5", "2022", "1,5"},         {"1,5", "2026", "1.5"},
        {"1,5", "2024", "1.5"},   {"1.234,5", "2026", "1.234,5"}, {"1,5", "2023", "1,5"},
        {"", "2026", ""},         {"12", "2022", "12"},           {"1.2.3", "2023", "1,2,3"},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(format_float_value(entry.value, entry.version), QString(entry.result))
            << entry.value << " " << entry.version;
}

TEST(Formats, NewTitlesAreFreeRegardlessOfCase)
{
    // "MUR - 1" takes the first suffix despite its case, so the answer is 2. A number at the end
    // is counted up and keeps its width, 009 giving 011 once 010 is taken, but it may grow from 99
    // to 100.
    EXPECT_EQ(find_new_title("Mur", {"Mur", "MUR - 1"}), "Mur - 2");
    EXPECT_EQ(find_new_title("Mur 09", {"mur 09"}), "Mur 10");
    EXPECT_EQ(find_new_title("Mur 009", {"Mur 009", "MUR 010"}), "Mur 011");
    EXPECT_EQ(find_new_title("Mur 99", {"Mur 99"}), "Mur 100");
    EXPECT_EQ(find_new_title("Dalle", {"Mur"}), "Dalle");
    QStringList taken{"N1"};
    for (int number = 2; number <= 99; ++number)
        taken.append(QStringLiteral("N%1").arg(number));
    // N100 is free, yet the answer is a suffix: counting up covers a limited span only.
    EXPECT_EQ(find_new_title("N1", taken), "N1 - 1");
}

// Names found one after the other, each taken at once, as copies of a few names are named: a
// search that goes on from where the former one for its base stopped finds what a full search
// finds, whatever the base.
TEST(Formats, ResumedSearchesOfNewTitlesFindWhatFullSearchesFind)
{
    QSet<QString> full{"MUR 101", "MUR 103", "DALLE", "DALLE - 2", "N7", "BLOC 009"};
    QSet<QString> resumed = full;
    QHash<QString, TitleSearch> searches;
    // The search of a caller that found the base taken and keeps the upper case of the title
    // found, in a registry.
    NameRegistry registry;
    for (const QString &name : qAsConst(full))
        registry.append(name);
    QHash<QString, TitleSearch> next_searches;
    // "Mur 101" and "mur 101" compete for the same upper-case names. ß becomes SS in upper case,
    // so the upper form is longer than the base and positions in one don't fit the other.
    const QStringList bases = {"Mur 101", "Dalle", "N7",    "Bloc 009", "Mur 101",
                               "mur 101", "Vide",  "Fuß 5", "Straße"};
    for (int round = 0; round < 130; ++round) {
        for (const QString &base : bases) {
            // This call gets no stored searches, so it starts from the beginning each time and
            // serves as the reference.
            const QString expected = find_new_title_upper(base, full);
            ASSERT_EQ(find_new_title_upper(base, resumed, &searches), expected)
                << base.toStdString() << " round " << round;
            const QString upper_base = base.toUpper();
            // next_title_upper is called for a base that is already taken. "Vide" is free in the
            // first round and skips this branch until it has been added.
            if (registry.contains(upper_base)) {
                QString upper;
                ASSERT_EQ(next_title_upper(base, upper_base, registry, &next_searches, &upper),
                          expected)
                    << base.toStdString() << " round " << round;
                ASSERT_EQ(upper, expected.toUpper()) << base.toStdString() << " round " << round;
            }
            // The name goes into the three collections at once. If one missed it, the next
            // searches would start from different taken names and could not be compared.
            full.insert(expected.toUpper());
            resumed.insert(expected.toUpper());
            registry.append(expected.toUpper());
        }
    }
    // These two names prove that the rounds used up the numbers after 101 and went far into the
    // suffixes, so both kinds of search were resumed.
    EXPECT_TRUE(full.contains("MUR 199"));
    EXPECT_TRUE(full.contains("MUR 101 - 150"));
}

TEST(Formats, IdentifiersAndConversions)
{
    const QString guid = generate_guid();
    // The form of a random UUID: lower case, no braces, 4 as version digit and 8, 9, a or b as
    // variant digit.
    EXPECT_TRUE(
        QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$")
            .match(guid)
            .hasMatch())
        << guid.toStdString();
    EXPECT_NE(generate_guid(), guid);

    QStandardItemModel model;
    auto *item = new QStandardItem("x");
    item->setData(guid, guid_role);
    // The model takes ownership of the item, so the test doesn't delete it.
    model.appendRow(item);
    EXPECT_EQ(get_guid(item), guid);
    EXPECT_EQ(get_guid(model.index(0, 0)), guid);
    EXPECT_EQ(get_guid(QModelIndex()), QString());
    EXPECT_EQ(get_guid(static_cast<QStandardItem *>(nullptr)), QString());
    EXPECT_FALSE(qm_check(QModelIndex()));

    EXPECT_EQ(convert_str_to_int("42"), 42);
    // 9999 stands for text that is not a plain run of digits, so a sign or a decimal point leads
    // there too.
    EXPECT_EQ(convert_str_to_int("-3"), 9999);
    EXPECT_EQ(convert_str_to_int("abc"), 9999);
    EXPECT_EQ(convert_str_to_int("4.0"), 9999);

    EXPECT_EQ(convert_bytes(QVariant(QString("  texte "))), QVariant(QString("texte")));
    // The byte E9 is read as é, the byte 81 is dropped, and the spaces around the word are
    // trimmed.
    EXPECT_EQ(convert_bytes(QVariant(QByteArray(" B\xE9ton\x81 "))),
              QVariant(QString::fromUtf8("Béton")));
    EXPECT_EQ(convert_bytes(QVariant(12)), QVariant(12));
    EXPECT_EQ(convert_bytes(QVariant(1.5)), QVariant(1.5));
    EXPECT_EQ(convert_bytes(QVariant()), QVariant(QString()));
    // A type without a conversion gives an empty string, as an invalid variant does, while numbers
    // above keep their type.
    EXPECT_EQ(convert_bytes(QVariant(QSize(1, 1))), QVariant(QString()));

    QStandardItem styled;
    EXPECT_EQ(set_style_qs(&styled, true), &styled);
    EXPECT_TRUE(styled.font().bold());
    EXPECT_FALSE(styled.font().italic());
    EXPECT_EQ(styled.font().family(), interface_font(taille_police).family());
    EXPECT_EQ(qs_font(false, true).pointSize(), 10);
}

TEST(FormulaBrackets, PairsInClosingOrderAndTheirColours)
{
    using Pairs = QVector<QPair<int, int>>;
    // Positions count from 0. The inner pair closes first, at 5, so it comes before the outer pair
    // that closes at 7.
    EXPECT_EQ(formula_parenthesis_get_positions("a(b(c)d)"), (Pairs{{3, 5}, {1, 7}}));
    EXPECT_EQ(formula_parenthesis_get_positions(")(a"), Pairs());
    // The bracket at 0 is never closed and is left out; a closing bracket with nothing open, as in
    // the line above, is ignored.
    EXPECT_EQ(formula_parenthesis_get_positions("(()"), (Pairs{{1, 2}}));
    EXPECT_EQ(formula_get_color(1), QColor(91, 205, 28));
    EXPECT_EQ(formula_get_color(3), QColor(19, 103, 85));
    EXPECT_EQ(formula_get_color(5), QColor(203, 1, 141));
    EXPECT_EQ(formula_get_color(7), QColor(130, 155, 198));
}
