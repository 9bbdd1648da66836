/*
 * Checks how ReplaceAction changes a catalog and what its report says, without a window.
 * ReplaceSearch finds the elements, ReplaceResults keeps them under their guids, and run takes the
 * guids to change and sorts their paths into successes and failures. The three steps must happen
 * in that order on the same tree. Tests that alter the tree between search and replacement call
 * the steps themselves; the others use the replace helper.
 */
#include "search/replaceaction.h"
#include "search/replacesearch.h"

#include "tree/treerows.h"

#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"

#include "foundation/attributedefault.h"
#include "foundation/itemroles.h"

#include <gtest/gtest.h>

namespace {

// Reads the current title attribute at each call, so criteria built with it follow a change of
// that setting.
QString code()
{
    return attribut_default_obj.current;
}

class ReplaceActionTest : public ::testing::Test
{
protected:
    // Attribute rows come first under their element: Wall has two, so its boards are children 2
    // and 3. Roof holds "pine" and has no 207, which keeps it out of the searches for "oak" and
    // "old".
    void SetUp() override
    {
        model.appendRow(with_children(
            folder_row("F"),
            {with_children(
                 with_attributes(material_row("Wall", "old"), {{"120", "oak"}, {"207", "old"}}),
                 {with_attributes(component_row("Board"), {{"120", "oak"}}),
                  with_attributes(component_row("Board"), {{"120", "oak"}})}),
             with_attributes(material_row("Door", "old"), {{"120", "oak"}, {"207", "old"}}),
             with_attributes(material_row("Roof"), {{"120", "pine"}})}));
    }

    // Searches, then replaces in the results of the given positions (all when empty).
    ReplaceReport replace(const ReplaceCriteria &criteria, const QString &by,
                          const QString &index = "-1", QList<int> positions = {})
    {
        // Each call searches afresh and overwrites the shared results, so one test can replace
        // several times in a row, each time on the tree as the last call left it.
        results.set_results(&model, ReplaceSearch::search(model.root(), criteria));
        QList<QUuid> guids;
        if (positions.isEmpty())
            guids = results.guids();
        // Positions count in the order of the results, and a repeated one passes the same guid
        // again. One beyond the end would pass a null guid, as QList::value returns a default
        // value there.
        for (int position : positions)
            guids.append(results.guids().value(position));
        return ReplaceAction(criteria, by, index).run(results, guids, model.root());
    }

    // These accessors go by position, so they hold only while no earlier row is removed. They keep
    // working after a title was replaced, which a lookup by name would not.
    QStandardItem *folder() { return model.item(0); }
    QStandardItem *wall() { return folder()->child(0); }
    QStandardItem *door() { return folder()->child(1); }
    QStandardItem *roof() { return folder()->child(2); }
    static QString value(QStandardItem *element, const QString &number)
    {
        return CatalogItem::from(element)->get_attribute_value_by_number(number);
    }
    static QString index(QStandardItem *element, const QString &number)
    {
        return CatalogItem::from(element)
            ->get_attribute_line_by_number(number)
            .at(col_cat_index)
            ->text();
    }

    CatalogModel model;
    ReplaceResults results;
};

TEST_F(ReplaceActionTest, ReplaceAllOfComponentsWithOnePathChangesBoth)
{
    const ReplaceReport report = replace({"oak", "120", code(), true}, "ash");
    EXPECT_EQ(report.ok_list, QStringList({"F\\Wall\\Board", "F\\Wall\\Board"}));
    EXPECT_TRUE(report.error_list.isEmpty());
    EXPECT_EQ(value(wall()->child(2), "120"), "ash");
    EXPECT_EQ(value(wall()->child(3), "120"), "ash");
    // The material's own row is another kind.
    EXPECT_EQ(value(wall(), "120"), "oak");
}

TEST_F(ReplaceActionTest, AnElementAskedTwiceIsReplacedOnce)
{
    // Wall is asked twice. A second pass over it would find "ash" instead of "oak" and report a
    // failure, so the empty error list shows that the repeat was dropped and not tried again.
    const ReplaceReport report = replace({"oak", "120", code(), false}, "ash", "-1", {0, 0, 1});
    EXPECT_EQ(report.ok_list, QStringList({"F\\Wall", "F\\Door"}));
    EXPECT_TRUE(report.error_list.isEmpty());
}

TEST_F(ReplaceActionTest, AValueChangedSinceTheSearchIsAFailureAndLeftAlone)
{
    // The helper would search and replace in one go; here the edit has to fall between the two.
    results.set_results(&model, ReplaceSearch::search(model.root(), {"oak", "120", code(), false}));
    CatalogItem::from(door())->get_attribute_line_by_number("120").first()->setText("walnut");
    const ReplaceReport report = ReplaceAction({"oak", "120", code(), false}, "ash")
                                     .run(results, results.guids(), model.root());
    EXPECT_EQ(report.ok_list, QStringList({"F\\Wall"}));
    EXPECT_EQ(report.error_list, QStringList({"F\\Door"}));
    EXPECT_EQ(value(door(), "120"), "walnut");
}

TEST_F(ReplaceActionTest, OutdatedResultsReplaceNothing)
{
    results.set_results(&model, ReplaceSearch::search(model.root(), {"oak", "120", code(), false}));
    // Row 2 is Roof, which is not among the results. Both hits still exist with their old value,
    // yet they are refused: a row change anywhere makes the whole set outdated.
    folder()->removeRow(2); // the tree changes its rows after the search
    const ReplaceReport report = ReplaceAction({"oak", "120", code(), false}, "ash")
                                     .run(results, results.guids(), model.root());
    EXPECT_TRUE(report.ok_list.isEmpty());
    // The paths were stored at the search, so the failures can still be named.
    EXPECT_EQ(report.error_list, QStringList({"F\\Wall", "F\\Door"}));
    EXPECT_EQ(value(wall(), "120"), "oak");
}

TEST_F(ReplaceActionTest, IndexAndDescriptionFollowTheReplacement)
{
    // The given index goes into the index cell beside the new value.
    EXPECT_EQ(replace({"oak", "120", code(), false}, "ash", "7").ok_list.size(), 2);
    EXPECT_EQ(index(door(), "120"), "7");

    const ReplaceReport report = replace({"old", "207", code(), false}, "new");
    EXPECT_EQ(report.ok_list.size(), 2);
    EXPECT_EQ(value(wall(), "207"), "new");
    // The description shows in two places, the 207 row under the material and the description
    // column of the material's own row. Both have to change, or the tree would show the old text.
    EXPECT_EQ(folder()->child(0, col_cat_desc)->text(), "new");
    EXPECT_EQ(folder()->child(1, col_cat_desc)->text(), "new");
    // The links to these materials show the new description once the document follows up.
    EXPECT_EQ(report.described_materials, QStringList({"Wall", "Door"}));
}

TEST_F(ReplaceActionTest, NothingIsWrittenForAnEmptyOrUnchangedReplacement)
{
    // An empty text and the searched value itself are neither successes nor failures: both lists
    // stay empty although Wall and Door match.
    for (const QString &by : {QString(), QString("oak")}) {
        const ReplaceReport report = replace({"oak", "120", code(), false}, by);
        EXPECT_TRUE(report.ok_list.isEmpty() && report.error_list.isEmpty());
    }
    EXPECT_EQ(value(wall(), "120"), "oak");
}

TEST_F(ReplaceActionTest, MaterialTitlesStayUnique)
{
    // "ROOF" is borne by another material, whatever the case.
    ReplaceReport report = replace({"Door", code(), code(), false}, "ROOF");
    EXPECT_EQ(report.error_list, QStringList({"F\\Door"}));
    // A refused title leaves the material as it was, so the same criteria find "Door" again for
    // the next replacement.
    EXPECT_EQ(door()->text(), "Door");
    EXPECT_TRUE(report.renamed_materials.isEmpty());

    report = replace({"Door", code(), code(), false}, "Gate");
    EXPECT_EQ(report.ok_list, QStringList({"F\\Door"}));
    EXPECT_EQ(door()->text(), "Gate");
    // Stops the test here when the list is empty, since first needs at least one entry.
    ASSERT_EQ(report.renamed_materials.size(), 1);
    // Old title first, new title second.
    EXPECT_EQ(report.renamed_materials.first(), qMakePair(QString("Door"), QString("Gate")));

    // A component title may repeat.
    EXPECT_EQ(replace({"Board", code(), code(), true}, "Plank").ok_list.size(), 2);
}

} // namespace
