/*
 * Checks the plain functions behind the chooser, with no fixture and no window: a selection and
 * the numbers already present give the list to add, favourite texts give a majority answer,
 * numbers are sorted, and a mode name gives its result kind. The tests share no state, so they can
 * run in any order.
 */
#include "models/choosermodes.h"
#include "models/chooserselection.h"

#include <gtest/gtest.h>

namespace {

struct ResultCase
{
    const char *what;
    QStringList selected;
    // Numbers the target already holds. They decide what is left out: with 141 present, choosing
    // 141 and 120 gives 120 alone, and 349, 346, 345 and 347 are not brought in by 141.
    QStringList present;
    QStringList expected;
};

TEST(ChooserSelection, CompletesTheGroupsAndLeavesOutWhatIsPresent)
{
    const QList<ResultCase> cases = {
        {"layer member, the present one left out",
         {"120", "349", "209"},
         {"83", "141"},
         {"120", "349", "346", "345", "347", "209"}},
        {"filling members come even when present", {"111"}, {"118"}, {"118", "111", "252", "336"}},
        {"room members come even when present",
         {"233"},
         {"231", "264"},
         {"231", "235", "232", "266", "233", "264"}},
        {"two layer members give the group once",
         {"349", "141"},
         {},
         {"141", "349", "346", "345", "347"}},
        {"a present number brings nothing of its group", {"141", "120"}, {"141"}, {"120"}},
        {"all present", {"120"}, {"120"}, {}},
        {"nothing selected", {}, {"83"}, {}},
    };
    for (const ResultCase &entry : cases)
        EXPECT_EQ(attribute_result_list(entry.selected, entry.present), entry.expected)
            << entry.what;
}

TEST(ChooserSelection, MajorityRule)
{
    const QString fav = QStringLiteral("Favoris Ouvrage");
    const QString member = QStringLiteral("Tous les attributs Tarvelo, Favoris Ouvrage");
    const QString other = QStringLiteral("Tous les attributs Tarvelo");
    // An empty selection has no majority. The share must be more than half: one of two is false,
    // two of three is true.
    EXPECT_FALSE(favorite_majority({}, fav));
    EXPECT_TRUE(favorite_majority({member}, fav));
    EXPECT_FALSE(favorite_majority({other}, fav));
    EXPECT_FALSE(favorite_majority({member, other}, fav)) << "a tie is the adding state";
    EXPECT_TRUE(favorite_majority({member, other, member}, fav));
    EXPECT_FALSE(favorite_majority({member, other, other}, fav));
}

TEST(ChooserSelection, SortsNumbersByValue)
{
    // Compared as text, "1000" and "120" would come before "2".
    EXPECT_EQ(sorted_by_number({"120", "96", "1000", "2"}),
              (QStringList{"2", "96", "120", "1000"}));
}

TEST(ChooserModes, UnknownModeIsTheAddMode)
{
    EXPECT_EQ(chooser_mode(QStringLiteral("Anything")).result, ChooserResult::add_attributs);
    EXPECT_EQ(chooser_mode(QString()).result, ChooserResult::add_attributs);
    EXPECT_EQ(chooser_mode(QStringLiteral("model")).result, ChooserResult::add_attributs)
        << "modes are compared as written";
}

} // namespace
