/*
 * Drags rows out of one tree view and drops them on another, then checks what the drop leaves
 * behind: the order of the children, the names given to copies, the selection, the expanded rows
 * and the name registries. A test first starts a drag, which leaves a drag object on the source
 * view, and then asks the target view's drop handler to place it on a row, beside one, or on the
 * empty view. One drag can serve several drops, so later expectations in a test build on the rows
 * and names earlier drops brought in. Refused drops are checked by comparing the target with its
 * state before.
 */
#include "viewcatalog.h"

#include "tree/material.h"

#include "foundation/catalognames.h"
#include "foundation/elementkinds.h"
#include "foundation/itemroles.h"
#include "tree/catalogmodel.h"

#include <QDragMoveEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A library tree that drags and the catalog tree that takes drops, with the catalog's name
// registries filled as the reader fills them.
class TreeDrop : public ::testing::Test
{
protected:
    TreeDrop() : library(library_catalog()), catalog(sample_catalog())
    {
        library.setDragEnabled(true);
        catalog.setAcceptDrops(true);
        // The two lists run in parallel, one entry a material, the second in upper case. These
        // five entries come first in both, which the tests count on when they skip them to read
        // what a drop added.
        for (const QString name : {"Mur 20", "Mur 15", "Brique 10", "Dalle", "DALLE BA"}) {
            catalog_names().material_list.append(name);
            catalog_names().material_upper_list.append(name.toUpper());
        }
        catalog_names().link_list.append(QStringLiteral("Dalle"));
        // Names in this list are in upper case, while the link list above keeps them as written.
        catalog_names().material_with_link_list.append(QStringLiteral("MUR 20"));
    }
    // The registries of the catalog the drops go into.
    CatalogNames &catalog_names() { return catalog.cat_model()->catalog_names(); }

    // Selects the library rows and starts a drag of them (the offscreen drag ends at once).
    void drag(const QStringList &names)
    {
        QStringList guids;
        for (const QString &name : names)
            guids.append(guid_named(library.cat_model(), name));
        // The rows are then added to the selection one by one, so a row left from an earlier drag
        // would travel with them.
        library.selectionModel()->clearSelection();
        for (const QModelIndex &row : library_rows(names))
            library.selectionModel()->select(row, QItemSelectionModel::Select |
                                                      QItemSelectionModel::Rows);
        library.startDrag(Qt::CopyAction);
    }
    // Leaves the whole library expanded, which a test that looks at expansion after a drag has to
    // allow for.
    QModelIndexList library_rows(const QStringList &names)
    {
        library.expand_all();
        QModelIndexList rows;
        for (const QString &name : names)
            rows.append(view_row(library, name));
        return rows;
    }
    // The target is a row of the catalog, so drops on the empty view or on the library call the
    // drop handler directly. With add false the call plays a drag that hovers over the row.
    bool drop_on(const QString &name, DropPosition position, bool add = true)
    {
        return catalog.drop().drop_manager(&library, view_row(catalog, name), position, add);
    }
    QStringList catalog_outline() const { return outline(catalog.cat_model()->root()); }
    // The element rows below a catalog element, attribute rows left out.
    QStringList children_of(const QString &name) const
    {
        // An empty name stands for the invisible root, giving the top level. Any other name must
        // exist in the catalog, since the cell found is used unchecked. As attribute rows are
        // skipped, a place in this list is not a row number.
        QStringList names;
        const QStandardItem *parent =
            name.isEmpty() ? catalog.cat_model()->root() : cell_named(catalog.cat_model(), name);
        for (int row = 0; row < parent->rowCount(); ++row) {
            if (CatalogItem::is_element(parent->child(row, col_cat_value)))
                names.append(parent->child(row, col_cat_value)->text());
        }
        return names;
    }

    TestHierarchy library;
    TestHierarchy catalog;
};

} // namespace

TEST_F(TreeDrop, FoldersGoBeforeAFolderWhenHeldAboveItAndNeverBelowARow)
{
    drag({"Bib A", "Bib B"});
    ASSERT_TRUE(library.drag_obj().has_value());
    EXPECT_EQ(library.drag_obj()->ele_type(), folder_code);
    // The outline taken before a drop that must fail shows that the refusal also left the tree as
    // it was.
    const QStringList before = catalog_outline();

    EXPECT_FALSE(drop_on("Brique", DropPosition::below_item));
    EXPECT_EQ(catalog_outline(), before);

    EXPECT_TRUE(drop_on("Brique", DropPosition::above_item));
    EXPECT_EQ(children_of("Murs"), QStringList({"Béton", "Bib A", "Bib B", "Brique"}));
    // The copies bring their whole content.
    EXPECT_EQ(children_of("Bib A"), QStringList({"beton", "Acier"}));
}

TEST_F(TreeDrop, FoldersOnAFolderBecomeItsFirstChildrenOrItsBrothers)
{
    // "Murs" holds folders, so the dragged ones become its first children. "Dalles" holds
    // materials and cannot take folders, so they land right after it at its own level, before
    // "Vide".
    drag({"Bib A", "Bib B"});
    EXPECT_TRUE(drop_on("Murs", DropPosition::on_item));
    EXPECT_EQ(children_of("Murs"), QStringList({"Bib A", "Bib B", "Béton", "Brique"}));
    EXPECT_TRUE(drop_on("Dalles", DropPosition::on_item));
    EXPECT_EQ(children_of(QString()), QStringList({"Murs", "Dalles", "Bib A", "Bib B", "Vide"}));
}

TEST_F(TreeDrop, FoldersOnTheEmptyViewEndTheTopLevelInReverseOrder)
{
    drag({"Bib A", "Bib B"});
    EXPECT_TRUE(
        catalog.drop().drop_manager(&library, QModelIndex(), DropPosition::on_viewport, true));
    EXPECT_EQ(children_of(QString()), QStringList({"Murs", "Dalles", "Vide", "Bib B", "Bib A"}));

    // Materials cannot stand at the top level, so the same drop that worked for folders is
    // refused.
    drag({"beton"});
    const QStringList before = catalog_outline();
    EXPECT_FALSE(
        catalog.drop().drop_manager(&library, QModelIndex(), DropPosition::on_viewport, true));
    EXPECT_EQ(catalog_outline(), before);
}

TEST_F(TreeDrop, MaterialsGoIntoFoldersOfMaterialsOrBesideAMaterial)
{
    drag({"beton", "Acier"});
    const QStringList before = catalog_outline();
    EXPECT_FALSE(drop_on("Murs", DropPosition::on_item));
    EXPECT_EQ(catalog_outline(), before);

    // An empty folder takes materials, and their names are still free. On the next drop "beton" is
    // already in the catalog, so the copies become "beton - 1" and "Acier - 1", and the third drop
    // moves on to " - 2".
    EXPECT_TRUE(drop_on("Vide", DropPosition::on_item));
    EXPECT_EQ(children_of("Vide"), QStringList({"beton", "Acier"}));
    EXPECT_TRUE(drop_on("Béton", DropPosition::on_item));
    EXPECT_EQ(children_of("Béton"), QStringList({"beton - 1", "Acier - 1", "Mur 20", "Mur 15"}));
    // The target is itself a material, so the copies go after it in its folder and not into it.
    EXPECT_TRUE(drop_on("Brique 10", DropPosition::on_item));
    EXPECT_EQ(children_of("Brique"), QStringList({"Brique 10", "beton - 2", "Acier - 2"}));
}

TEST_F(TreeDrop, ComponentsGoIntoAMaterialOrBesideAComponentOrLink)
{
    library.expand_all();
    drag({"Comp 1", "Comp 2"});
    EXPECT_EQ(library.drag_obj()->ele_type(), component_code);
    EXPECT_FALSE(drop_on("Béton", DropPosition::on_item));

    EXPECT_TRUE(drop_on("Mur 15", DropPosition::on_item));
    const QStandardItem *mur15 = cell_named(catalog.cat_model(), "Mur 15");
    // Read by row number, so attribute rows count here, unlike in children_of().
    EXPECT_EQ(mur15->child(2, col_cat_value)->text(), QStringLiteral("Comp 1"));
    EXPECT_EQ(mur15->child(3, col_cat_value)->text(), QStringLiteral("Comp 2"));

    EXPECT_TRUE(drop_on("Coffrage", DropPosition::on_item));
    // Dropped on a component, the copies go right after it and before the link. Unlike materials,
    // they keep their names although "Mur 15" already received the same two.
    EXPECT_EQ(children_of("Mur 20"), QStringList({"Coffrage", "Comp 1", "Comp 2", "Dalle"}));
}

TEST_F(TreeDrop, ADropSelectsAndExpandsNewCopiesOfTheLibraryRows)
{
    drag({"beton", "Acier", "Mat C"});
    // Taken before the drop, to check both that no copy reuses a library guid and that the library
    // itself is unchanged.
    const QStringList library_guids = guids_below(library.cat_model()->root());
    EXPECT_TRUE(drop_on("Dalles", DropPosition::on_item));

    // The payload takes the selection by row number: rows 0 of both library folders first.
    EXPECT_EQ(children_of("Dalles"), QStringList({"beton", "Mat C", "Acier", "Dalle", "DALLE BA"}));
    // Only the dropped rows are selected, not the rows that came in below them.
    EXPECT_EQ(selected_names(catalog), QStringList({"beton", "Mat C", "Acier"}));
    EXPECT_TRUE(catalog.isExpanded(view_row(catalog, "Mat C")));
    EXPECT_TRUE(catalog.isExpanded(view_row(catalog, "beton")));
    for (const QString &guid : guids_below(cell_named(catalog.cat_model(), "Dalles")))
        EXPECT_FALSE(library_guids.contains(guid));
    // The library keeps its rows.
    EXPECT_EQ(guids_below(library.cat_model()->root()), library_guids);
    // The link is still called "beton" because the material copied with it could keep that name.
    EXPECT_EQ(children_of("Mat C"), QStringList({"Comp 1", "Comp 2", "beton"}));
}

TEST_F(TreeDrop, DroppedMaterialsKeepNamesUniqueWhateverTheirCase)
{
    // The catalog already holds "BETON"; the library's "beton" and the link of "Mat C" to it
    // come in together.
    ASSERT_TRUE(static_cast<CatalogItem *>(cell_named(catalog.cat_model(), "Dalles"))
                    ->appendRow(material_row(QStringLiteral("BETON"))));
    // The row was put straight into the tree, so its name is entered in both lists by hand; the
    // drop has to find "BETON" taken when it brings in "beton".
    catalog_names().material_list.append(QStringLiteral("BETON"));
    catalog_names().material_upper_list.append(QStringLiteral("BETON"));

    drag({"beton", "Mat C"});
    EXPECT_TRUE(drop_on("Vide", DropPosition::on_item));
    EXPECT_EQ(children_of("Vide"), QStringList({"beton - 1", "Mat C"}));
    // The copied link follows the material it was copied with.
    EXPECT_EQ(children_of("Mat C"), QStringList({"Comp 1", "Comp 2", "beton - 1"}));
    // Skips the five names of the fixture and "BETON", leaving what the drop added.
    EXPECT_EQ(catalog_names().material_list.mid(6), QStringList({"beton - 1", "Mat C"}));
    EXPECT_EQ(catalog_names().material_upper_list.mid(6), QStringList({"BETON - 1", "MAT C"}));
    EXPECT_EQ(catalog_names().link_list, QStringList({"Dalle", "beton - 1"}));
    EXPECT_EQ(catalog_names().material_with_link_list, QStringList({"MUR 20", "MAT C"}));
    const auto *copy = static_cast<Material *>(cell_named(catalog.cat_model(), "beton - 1"));
    // The one link is that of the copied "Mat C". The older "BETON" counts none, so the link was
    // not tied to it by a name that differs only in case.
    EXPECT_EQ(copy->used_by_links_count(), 1);
    EXPECT_TRUE(copy->linked_look());
    EXPECT_EQ(
        static_cast<Material *>(cell_named(catalog.cat_model(), "BETON"))->used_by_links_count(),
        0);

    // The same drop again takes the next free names.
    EXPECT_TRUE(drop_on("Vide", DropPosition::on_item));
    // Both suffixed names of the first drop are taken now, and the new copies go in front of the
    // earlier ones.
    EXPECT_EQ(children_of("Vide"), QStringList({"beton - 2", "Mat C - 1", "beton - 1", "Mat C"}));
}

TEST_F(TreeDrop, OnlyFoldersMaterialsAndComponentsAreDragged)
{
    library.expand_all();
    // A folder that holds components directly.
    drag({"Bib composants"});
    EXPECT_FALSE(library.drag_obj().has_value());
    // A link.
    library.tree_select_list({cell_named(library.cat_model(), "Mat C")
                                  ->child(3, col_cat_value)
                                  ->data(guid_role)
                                  .toString()});
    // Makes sure the link really is selected, so that the refusal below is not that of an empty
    // selection.
    EXPECT_EQ(selected_names(library), QStringList({"beton"}));
    EXPECT_FALSE(library.drag_get_datas().has_value());
    // Nothing selected.
    library.selectionModel()->clearSelection();
    EXPECT_FALSE(library.drag_get_datas().has_value());
    EXPECT_FALSE(drop_on("Murs", DropPosition::on_item));
}

TEST_F(TreeDrop, ATargetAmongTheDraggedRowsIsRefused)
{
    drag({"Bib A"});
    library.setAcceptDrops(true);
    // Opened explicitly, so that finding it closed afterwards shows the hover closed it.
    library.expand(view_row(library, "Bib A"));
    EXPECT_FALSE(library.drop().drop_manager(&library, view_row(library, "Bib A"),
                                             DropPosition::on_item, false));
    // Rows dragged within one view close while they hover.
    EXPECT_FALSE(library.isExpanded(view_row(library, "Bib A")));
}

TEST_F(TreeDrop, RestingOnARowOpensItAfterTheDelayEvenWhereTheDropIsRefused)
{
    drag({"Comp 1"});
    EXPECT_FALSE(drop_on("Béton", DropPosition::on_item, false));
    EXPECT_TRUE(catalog.drop().hover_timer_active());
    // Moving to a second row replaces the one being waited on: only "Dalles" opens, and "Béton"
    // stays closed.
    EXPECT_FALSE(drop_on("Dalles", DropPosition::on_item, false));
    EXPECT_EQ(catalog.drop().hover_index(), view_row(catalog, "Dalles"));
    // Returns as soon as the row opens; the 5000 ms are only the limit.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return catalog.isExpanded(view_row(catalog, "Dalles")); }, 5000));
    EXPECT_FALSE(catalog.isExpanded(view_row(catalog, "Béton")));
    EXPECT_FALSE(catalog.drop().hover_index().isValid());

    // The empty part of the view forgets the row.
    EXPECT_FALSE(drop_on("Murs", DropPosition::on_item, false));
    EXPECT_FALSE(
        catalog.drop().drop_manager(&library, QModelIndex(), DropPosition::on_viewport, false));
    EXPECT_FALSE(catalog.drop().hover_timer_active());
    EXPECT_FALSE(catalog.drop().hover_index().isValid());
}

TEST_F(TreeDrop, DragEventsWithoutACatalogTreeAsSourceAreRefused)
{
    drag({"Bib A"});
    catalog.show();
    // "Murs" would take a dragged folder, so the refusal comes from the event and not from the
    // place.
    const QPoint on_murs = catalog.visualRect(view_row(catalog, "Murs")).center();
    for (const QString &format : {Hierarchy::drag_format, QStringLiteral("text/plain")}) {
        QMimeData data;
        data.setData(format, QByteArrayLiteral("1"));
        QDragMoveEvent move(on_murs, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Outside a real drag the event has no source.
        EXPECT_FALSE(catalog.drop().drop_manager(&move, false));
        EXPECT_FALSE(move.isAccepted());
    }
    EXPECT_EQ(children_of("Murs"), QStringList({"Béton", "Brique"}));
}

TEST_F(TreeDrop, TheLibraryTellsWhereItsSelectionMayGo)
{
    library.expand_all();
    QObject other;
    // Neither an object that is no tree nor a library where the test has selected nothing may add.
    EXPECT_FALSE(HierarchyDrop::library_possible_to_add(&other, nullptr));
    EXPECT_FALSE(HierarchyDrop::library_possible_to_add(&library, nullptr));

    library.tree_select_list({guid_named(library.cat_model(), "beton")});
    // A null target means no catalog row, as on the empty view: the material is refused there, and
    // the folder further down is accepted.
    EXPECT_FALSE(HierarchyDrop::library_possible_to_add(&library, nullptr));
    EXPECT_TRUE(
        HierarchyDrop::library_possible_to_add(&library, cell_named(catalog.cat_model(), "Béton")));
    EXPECT_FALSE(
        HierarchyDrop::library_possible_to_add(&library, cell_named(catalog.cat_model(), "Murs")));

    library.tree_select_list({guid_named(library.cat_model(), "Bib A")});
    EXPECT_TRUE(HierarchyDrop::library_possible_to_add(&library, nullptr));
    EXPECT_FALSE(HierarchyDrop::library_possible_to_add(&library,
                                                        cell_named(catalog.cat_model(), "Mur 20")));
}
