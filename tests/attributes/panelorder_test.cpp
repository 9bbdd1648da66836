/*
 * Checks how found attribute rows are turned into the plan of the panel: what is shown, in what
 * order, and which rows a group gathers. A table of cases runs through rows_of(),
 * PanelOrder::plan() and shown(), which reduces the plan to a list of texts. No widget or catalog
 * is needed. A separate test looks at the row numbers that the texts leave out.
 */
#include "attributes/panelorder.h"

#include <gtest/gtest.h>

namespace {

// Rows as a scan finds them: numbers in row order, names "Name <number>" unless given.
QList<PanelAttributeRow> rows_of(const QList<QPair<QString, QString>> &numbers_names)
{
    QList<PanelAttributeRow> rows;
    int row = 0;
    // The counter gives each row its index, which the plan later hands back in description_row and
    // in the members.
    for (const auto &entry : numbers_names)
        rows.append(
            {entry.first, entry.second.isEmpty() ? "Name " + entry.first : entry.second, row++});
    return rows;
}

// Marks groups with a prefix, so that "group 141" cannot pass for a plain attribute 141.
QStringList shown(const PanelPlan &plan)
{
    QStringList numbers;
    for (const PanelEntry &entry : plan.entries)
        numbers.append(entry.group == PanelGroup::none ? entry.number : "group " + entry.number);
    return numbers;
}

struct OrderCase
{
    const char *label;
    QList<QPair<QString, QString>> rows;
    OrderState state;
    QStringList expected;
};

class PanelOrderCases : public ::testing::TestWithParam<OrderCase>
{
};

// Must stay above order_cases: objects at this level are initialised in order of definition, and
// one case copies this list.
const QStringList custom_default = {"207", "120", "202", "209", "110", "118", "141", "231"};

// 207 is taken out of the entries, and 349 is folded into the group of 141. Descending order
// reverses the names but not the rows within equal names: 400 stays before 300 both ways. With the
// custom list, 120 comes before 110 as listed, and 500, which is not listed, follows.
const OrderCase order_cases[] = {
    {"ByNumberAscending",
     {{"120", ""}, {"207", ""}, {"141", ""}, {"349", ""}, {"110", ""}},
     {0, 0, false, {}},
     {"110", "120", "group 141"}},
    {"ByNumberDescending",
     {{"120", ""}, {"207", ""}, {"141", ""}, {"349", ""}, {"110", ""}},
     {1, 0, false, {}},
     {"group 141", "120", "110"}},
    {"CustomListFirstThenClassic",
     {{"110", ""}, {"120", ""}, {"141", ""}, {"500", ""}},
     {0, 0, true, custom_default},
     {"120", "110", "group 141", "500"}},
    {"NumbersCompareAsWholeNumbers",
     {{"1000", ""}, {"99", ""}, {"350", ""}},
     {0, 0, false, {}},
     {"99", "350", "1000"}},
    {"NameUpperCaseBeforeLowerCase",
     {{"300", "bord"}, {"301", "Angle"}, {"302", "angle"}, {"303", "Zone"}},
     {0, 1, false, {}},
     {"301", "303", "302", "300"}},
    {"EqualNamesKeepRowOrderAscending",
     {{"400", "Même"}, {"300", "Même"}, {"200", "Autre"}},
     {0, 1, false, {}},
     {"200", "400", "300"}},
    {"EqualNamesKeepRowOrderDescending",
     {{"400", "Même"}, {"300", "Même"}, {"200", "Autre"}},
     {1, 1, false, {}},
     {"400", "300", "200"}},
    {"GroupWithoutFirstMemberIsNotShown",
     {{"349", ""}, {"346", ""}, {"120", ""}},
     {0, 0, false, {}},
     {"120"}},
    {"GroupsShowOnceAtTheirFirstMember",
     {{"111", ""}, {"118", ""}, {"264", ""}, {"231", ""}, {"347", ""}, {"141", ""}},
     {0, 0, false, {}},
     {"group 118", "group 141", "group 231"}},
    {"CustomOnWithEmptyListIsClassic",
     {{"500", ""}, {"120", ""}},
     {0, 0, true, {}},
     {"120", "500"}},
};

} // namespace

TEST_P(PanelOrderCases, GivesTheRowsInDisplayOrder)
{
    const OrderCase &example = GetParam();
    EXPECT_EQ(shown(PanelOrder::plan(rows_of(example.rows), example.state)), example.expected);
}

// The label becomes part of the test's name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(PanelOrder, PanelOrderCases, ::testing::ValuesIn(order_cases),
                         [](const auto &info) { return std::string(info.param.label); });

// The rows are 120 at 0, 207 at 1, 349 at 2, 141 at 3 and 347 at 4. The plan gives 1 for the
// description and two entries, 120 and the layer group, whose members keep their own rows 3, 4 and
// 2. Without a 207 the description row is -1.
TEST(PanelOrder, DescriptionComesApartAndGroupsKeepEveryMemberRow)
{
    const PanelPlan plan = PanelOrder::plan(
        rows_of({{"120", ""}, {"207", ""}, {"349", ""}, {"141", ""}, {"347", ""}}), OrderState());
    EXPECT_EQ(plan.description_row, 1);
    ASSERT_EQ(plan.entries.size(), 2);
    EXPECT_EQ(plan.entries.at(1).group, PanelGroup::layer);
    const QMap<QString, int> members{{"141", 3}, {"347", 4}, {"349", 2}};
    EXPECT_EQ(plan.entries.at(1).members, members);
    EXPECT_EQ(PanelOrder::plan(rows_of({{"120", ""}}), OrderState()).description_row, -1);
}
