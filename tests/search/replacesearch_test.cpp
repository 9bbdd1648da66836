/*
 * Checks which elements ReplaceSearch finds and how long ReplaceResults lets them be used. A
 * search walks the tree and returns one result per matching element, with a guid, a path and a
 * pointer to its item. ReplaceResults keeps that list and watches the tree it came from: once rows
 * change or the model is deleted, it stops handing out pointers, while stored paths remain
 * readable.
 */
#include "search/replaceresults.h"
#include "search/replacesearch.h"

#include "tree/treerows.h"

#include "tree/catalogitem.h"
#include "tree/catalogmodel.h"

#include "foundation/attributedefault.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Folder "F" > material "Wall" (attribute 120 "oak", 207 "desc") with two components "Board"
// (both 120 "oak") and a component "Nail" (120 "Oak"); folder "G" > material "Door" (120
// "oak") and a link "Wall"; the folder carries 207 "desc" too.
class ReplaceSearchTest : public ::testing::Test
{
protected:
    // F carries one attribute row of its own, so Wall is its child 1. G has none, so Door is its
    // child 0.
    void SetUp() override
    {
        model.appendRow(with_children(
            with_attributes(folder_row("F"), {{"207", "desc"}}),
            {with_children(with_attributes(material_row("Wall"), {{"120", "oak"}, {"207", "desc"}}),
                           {with_attributes(component_row("Board"), {{"120", "oak"}}),
                            with_attributes(component_row("Board"), {{"120", "oak"}}),
                            with_attributes(component_row("Nail"), {{"120", "Oak"}})})}));
        model.appendRow(
            with_children(folder_row("G"), {with_attributes(material_row("Door"), {{"120", "oak"}}),
                                            link_row("Wall")}));
    }

    // Reduces the results to their paths, in the order found and with duplicates kept. The
    // criteria carry the title attribute as well, because titles are searched by another route
    // than attribute rows.
    QStringList paths(const QString &value, const QString &number, bool component)
    {
        QStringList found;
        for (const ReplaceResult &result :
             ReplaceSearch::search(model.root(), {value, number, code(), component}))
            found.append(result.path);
        return found;
    }

    static QString code() { return attribut_default_obj.current; }

    CatalogModel model;
};

TEST_F(ReplaceSearchTest, FindsExactValuesOfTheCheckedKindInTreeOrder)
{
    struct Case
    {
        QString value;
        QString number;
        bool component;
        QStringList expected;
    };
    // The spelling counts: "oak" finds the boards but not Nail, "Oak" finds Nail alone, and "OAK"
    // finds nothing. An empty value or an attribute nobody has gives an empty list. Wall precedes
    // Door because F stands before G.
    const QList<Case> cases = {
        {"oak", "120", false, {"F\\Wall", "G\\Door"}},
        {"oak", "120", true, {"F\\Wall\\Board", "F\\Wall\\Board"}},
        {"Oak", "120", true, {"F\\Wall\\Nail"}},
        {"OAK", "120", false, {}},
        // Titles: links and folders bearing the title are never found.
        {"Wall", code(), false, {"F\\Wall"}},
        {"F", code(), false, {}},
        {"Board", code(), true, {"F\\Wall\\Board", "F\\Wall\\Board"}},
        // The folder's description row is not a hit.
        {"desc", "207", false, {"F\\Wall"}},
        {"oak", "121", false, {}},
        {"", "120", false, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(paths(c.value, c.number, c.component), c.expected)
            << c.value.toStdString() << " " << c.number.toStdString();
}

TEST_F(ReplaceSearchTest, TwoElementsWithOnePathAreTwoResults)
{
    const QList<ReplaceResult> found =
        ReplaceSearch::search(model.root(), {"oak", "120", code(), true});
    ASSERT_EQ(found.size(), 2);
    // Equal paths force the results to be told apart by guid. Each guid must lead back to its own
    // item, or a replacement would change one board twice and miss the other.
    EXPECT_NE(found.at(0).guid, found.at(1).guid);
    EXPECT_NE(found.at(0).element, found.at(1).element);

    ReplaceResults results;
    results.set_results(&model, found);
    EXPECT_EQ(results.size(), 2);
    EXPECT_EQ(results.result(found.at(1).guid)->element, found.at(1).element);
}

TEST_F(ReplaceSearchTest, AnElementWithTwoMatchingRowsIsFoundOnce)
{
    CatalogModel twice;
    twice.appendRow(with_attributes(material_row("M"), {{"120", "x"}, {"120", "x"}}));
    // The search counts elements, not rows: two rows "120" holding "x" under one material still
    // give a single result.
    EXPECT_EQ(ReplaceSearch::search(twice.root(), {"x", "120", code(), false}).size(), 1);
}

TEST_F(ReplaceSearchTest, RowChangesOfTheTreeOutdateTheResults)
{
    ReplaceResults results;
    const QList<ReplaceResult> found =
        ReplaceSearch::search(model.root(), {"oak", "120", code(), false});
    results.set_results(&model, found);
    // Attached after set_results, so that only signals caused by later changes to the tree are
    // counted.
    QSignalSpy spy(&results, &ReplaceResults::results_outdated);

    // A value edit keeps the rows: the results stay usable.
    model.item(1)->child(0)->child(0)->setText("pine");
    // The edited cell belongs to Door: item 1 is G, its child 0 is Door, and Door's child 0 is its
    // single attribute row.
    EXPECT_FALSE(results.outdated(&model));
    EXPECT_NE(results.result(found.first().guid), nullptr);

    // Another catalog in the view.
    CatalogModel other;
    // Results belong to the model they were found in, so another model is a mismatch even though
    // the first has not changed.
    EXPECT_TRUE(results.outdated(&other));

    model.item(1)->removeRow(0);
    // The count covers the value edit and the question about the other catalog too; neither may
    // add a signal.
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(results.outdated(&model));
    // Wall itself was not removed, but its pointer is withheld along with the rest. Its path is
    // plain text and stays available for a report.
    EXPECT_EQ(results.result(found.first().guid), nullptr);
    EXPECT_EQ(results.path_of(found.first().guid), "F\\Wall");
}

TEST_F(ReplaceSearchTest, ADeletedModelOutdatesTheResults)
{
    ReplaceResults results;
    QUuid guid;
    {
        // Lives in an inner block so that it is destroyed before the checks, while the results
        // outlive it. The guid is copied out for the same reason.
        CatalogModel gone;
        gone.appendRow(with_attributes(material_row("M"), {{"120", "x"}}));
        const QList<ReplaceResult> found =
            ReplaceSearch::search(gone.root(), {"x", "120", code(), false});
        ASSERT_EQ(found.size(), 1);
        guid = found.first().guid;
        results.set_results(&gone, found);
    }
    EXPECT_TRUE(results.outdated());
    // Returning the stored pointer here would give access to an item deleted with its model.
    EXPECT_EQ(results.result(guid), nullptr);
}

} // namespace
