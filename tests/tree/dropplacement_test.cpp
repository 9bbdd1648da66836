/*
 * Checks where a dragged row would land, or that its drop is refused, over a table of dragged
 * kind, target row and drop position. The test looks its cells up by name in one sample catalog,
 * asks drop_placement about each table entry and compares the returned parent and row. A link, an
 * attribute cell and a null target follow by hand. Expected rows count attribute rows too, so they
 * are rows of the catalog, not rows as a view shows them.
 */
#include "viewcatalog.h"

#include "tree/dropplacement.h"

#include "foundation/elementkinds.h"
#include "foundation/itemroles.h"

#include <gtest/gtest.h>

#include <memory>

TEST(DropPlacement, FollowsTheNestingRulesOfTheTargetRow)
{
    const std::unique_ptr<CatalogModel> catalog(sample_catalog());
    const auto cell = [&catalog](const char *name) {
        return cell_named(catalog.get(), QString::fromUtf8(name));
    };
    QStandardItem *root = catalog->root();
    struct Case
    {
        QString kind;
        const char *target;
        DropPosition position;
        QStandardItem *parent; // null: refused
        // Row the dragged element would take under `parent`. In refused cases the -1 is filler,
        // since the loop moves on before comparing it.
        int row;
    };
    // "Murs" holds an attribute row at 0, "Béton" at 1 and "Brique" at 2, so a folder dropped
    // above "Brique" takes row 2, and one dropped on "Béton" goes right after it, which is row 2
    // as well.
    const Case cases[] = {
        // Folders: before a folder when above it; below a row never.
        {folder_code, "Brique", DropPosition::above_item, cell("Murs"), 2},
        {folder_code, "Murs", DropPosition::above_item, root, 0},
        {folder_code, "Brique", DropPosition::below_item, nullptr, -1},
        {folder_code, "Mur 20", DropPosition::above_item, nullptr, -1},
        // On a folder of folders or of nothing: first child after its attribute rows; on a
        // folder of materials: right after it.
        {folder_code, "Murs", DropPosition::on_item, cell("Murs"), 1},
        {folder_code, "Vide", DropPosition::on_item, cell("Vide"), 1},
        {folder_code, "Béton", DropPosition::on_item, cell("Murs"), 2},
        {folder_code, "Mur 20", DropPosition::on_item, nullptr, -1},
        // Materials.
        {material_code, "Murs", DropPosition::on_item, nullptr, -1},
        {material_code, "Béton", DropPosition::on_item, cell("Béton"), 1},
        {material_code, "Vide", DropPosition::on_item, cell("Vide"), 1},
        {material_code, "Mur 20", DropPosition::on_item, cell("Béton"), 2},
        {material_code, "Béton", DropPosition::on_viewport, cell("Béton"), 1},
        {material_code, "Mur 20", DropPosition::above_item, nullptr, -1},
        // Components.
        {component_code, "Mur 20", DropPosition::on_item, cell("Mur 20"), 3},
        {component_code, "Coffrage", DropPosition::on_item, cell("Mur 20"), 4},
        {component_code, "Dalle", DropPosition::on_item, cell("Dalle"), 2},
        {component_code, "Béton", DropPosition::on_item, nullptr, -1},
    };
    for (const Case &test : cases) {
        const DropPlace place = drop_placement(cell(test.target), test.kind, test.position);
        // Acceptance is checked for every case; parent and row mean something only for an accepted
        // one.
        EXPECT_EQ(place.accepted, test.parent != nullptr)
            << test.kind.toStdString() << " on " << test.target;
        if (test.parent == nullptr)
            continue;
        EXPECT_EQ(place.parent, test.parent) << test.kind.toStdString() << " on " << test.target;
        EXPECT_EQ(place.row, test.row) << test.kind.toStdString() << " on " << test.target;
    }

    // A link takes components beside it.
    QStandardItem *link = cell("Mur 20")->child(4, col_cat_value);
    // The link is row 4 of "Mur 20", behind three attribute rows and "Coffrage", hence row 5 for a
    // component beside it.
    ASSERT_EQ(link->text(), QStringLiteral("Dalle"));
    const DropPlace beside = drop_placement(link, component_code, DropPosition::on_item);
    EXPECT_TRUE(beside.accepted);
    EXPECT_EQ(beside.parent, cell("Mur 20"));
    EXPECT_EQ(beside.row, 5);
    // Attribute cells and nothing take nothing.
    EXPECT_FALSE(drop_placement(cell("Mur 20")->child(0, col_cat_value), component_code,
                                DropPosition::on_item)
                     .accepted);
    EXPECT_FALSE(drop_placement(nullptr, folder_code, DropPosition::on_item).accepted);
}
