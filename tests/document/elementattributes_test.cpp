/*
 * Checks how a loose set of numbered attributes becomes the ordered rows of an element. Each case
 * adds number and value pairs to an ElementAttributes and compares the rows it returns as
 * "number=value" texts. The cases cover the order of the rows, the completion of groups with
 * default values and the way the filling type 118 rules its companion rows.
 */
#include "catalogfiles.h"

#include "document/elementattributes.h"

#include <gtest/gtest.h>

namespace {

// Adds the values in the order given, so a test can hand them over shuffled and see that the
// result does not depend on it.
QStringList rows_of(std::initializer_list<std::pair<QString, QString>> values)
{
    ElementAttributes attributes;
    for (const auto &[number, value] : values)
        attributes.add(number, value);
    QStringList rows;
    for (const ElementAttributes::Row &row : attributes.rows())
        rows.append(row.number + "=" + row.value);
    return rows;
}

} // namespace

TEST(ElementAttributes, RowsComeInTreeOrderWithCompleteGroups)
{
    // One member brings in its whole group: 347 alone adds 141, 349, 346 and 345 with defaults,
    // and 231 adds five more rows. Numbers outside the groups come last in numeric order, 9 before
    // 5000.
    EXPECT_EQ(rows_of({{"5000", "u"},
                       {"209", "t"},
                       {"347", "4"},
                       {"110", "50"},
                       {"231", "C"},
                       {"118", "1"},
                       {"111", "12"},
                       {"9", "n"},
                       {"202", "m2"}}),
              (QStringList{"110=50",    "202=m2", "209=t",     "118=1",  "111=12",
                           "252=-1",    "336=",   "141=0",     "349=0",  "346=1",
                           "345=1",     "347=4",  "231=C",     "235=SU", "232=N",
                           "266=1,000", "233=0",  "264=1,000", "9=n",    "5000=u"}));
    // No member of a group: no group.
    EXPECT_EQ(rows_of({{"220", "1"}, {"120", "2"}}), (QStringList{"120=2", "220=1"}));
}

TEST(ElementAttributes, FillingTypeDecidesTheFillingRows)
{
    // Types 0 and 4 reset 111 and 252 to -1 and add 600=0, whatever was given. Type 2 keeps the
    // given 7 and 3, and type 6 fills in 111=0 and 252=-1. A 600 without any member of the group
    // keeps its own value.
    const struct
    {
        std::initializer_list<std::pair<QString, QString>> values;
        QStringList rows;
    } cases[] = {
        // Only 336 present: type none.
        {{{"336", "Brique"}}, {"118=0", "111=-1", "252=-1", "336=", "600=0"}},
        {{{"118", "4"}, {"111", "7"}, {"252", "3"}},
         {"118=4", "111=-1", "252=-1", "336=", "600=0"}},
        {{{"118", "2"}, {"111", "7"}, {"252", "3"}}, {"118=2", "111=7", "252=3", "336="}},
        {{{"118", "6"}}, {"118=6", "111=0", "252=-1", "336="}},
        // The 600 of a file written with filling type none is not repeated.
        {{{"118", "0"}, {"600", "1"}, {"700", "x"}},
         {"118=0", "111=-1", "252=-1", "336=", "600=0", "700=x"}},
        {{{"600", "1"}}, {"600=1"}},
    };
    for (const auto &test : cases)
        EXPECT_EQ(rows_of(test.values), test.rows);
}
