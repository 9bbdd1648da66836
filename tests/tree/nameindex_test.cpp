// The catalog model's name index: look-ups by exact name that follow the tree through the
// changes the editing commands make (rows put in and taken out, renames, cells freed, the model
// cleared), without a walk of the tree.

#include "treerows.h"

#include "tree/nameindex.h"

#include "foundation/itemroles.h"

#include <gtest/gtest.h>

namespace {

QStringList kinds_of(const QList<QStandardItem *> &cells)
{
    QStringList kinds;
    for (const QStandardItem *cell : cells)
        kinds.append(CatalogItem::from(cell)->kind_code());
    return kinds;
}

// Folder "Murs" holding "Brique" (a component "Brique" and a link to "Bloc") and "Bloc".
void fill(CatalogModel &model)
{
    model.appendRow(with_children(
        folder_row(QStringLiteral("Murs")),
        {with_children(with_attributes(material_row(QStringLiteral("Brique")),
                                       {{QStringLiteral("207"), QStringLiteral("Brique")}}),
                       {component_row(QStringLiteral("Brique")), link_row(QStringLiteral("Bloc"))}),
         material_row(QStringLiteral("Bloc"))}));
}

} // namespace

TEST(NameIndex, FindsElementCellsOfAnExactNameInTreeOrderNotAttributeValues)
{
    CatalogModel model;
    fill(model);
    const QList<QStandardItem *> brique = model.elements_named(QStringLiteral("Brique"));
    ASSERT_EQ(brique.size(), 2);
    EXPECT_EQ(kinds_of(brique),
              (QStringList{QStringLiteral("Material"), QStringLiteral("Component")}));
    EXPECT_EQ(brique.at(1)->parent(), brique.at(0));
    EXPECT_EQ(model.elements_named(QStringLiteral("Bloc")).size(), 2);
    EXPECT_TRUE(model.elements_named(QStringLiteral("brique")).isEmpty());
    EXPECT_TRUE(model.name_index().mismatches().isEmpty());
}

TEST(NameIndex, FollowsRowsInsertedTakenRenamedFreedAndTheModelCleared)
{
    CatalogModel model;
    fill(model);
    ASSERT_EQ(model.elements_named(QStringLiteral("Murs")).size(), 1);
    QStandardItem *folder = model.item(0);

    // A row put in with its children, ahead of the others: first in tree order.
    const CatalogRow added =
        with_children(material_row(QStringLiteral("Bloc")), {link_row(QStringLiteral("Brique"))});
    ASSERT_TRUE(CatalogItem::from(folder)->insertRow(0, added));
    EXPECT_EQ(model.elements_named(QStringLiteral("Bloc")).first(), value_of(added));
    EXPECT_EQ(model.elements_named(QStringLiteral("Brique")).size(), 3);

    // Taken out (as a cut or a delete does), then freed or put back.
    CatalogRow taken = folder->takeRow(0);
    EXPECT_EQ(model.elements_named(QStringLiteral("Brique")).size(), 2);
    EXPECT_EQ(model.elements_named(QStringLiteral("Bloc")).size(), 2);
    value_of(taken)->setText(QStringLiteral("Parpaing"));
    EXPECT_TRUE(model.elements_named(QStringLiteral("Parpaing")).isEmpty());
    ASSERT_TRUE(model.appendRow(taken));
    EXPECT_EQ(model.elements_named(QStringLiteral("Parpaing")).size(), 1);

    // Renamed in the tree.
    value_of(taken)->setText(QStringLiteral("Béton"));
    EXPECT_TRUE(model.elements_named(QStringLiteral("Parpaing")).isEmpty());
    EXPECT_EQ(model.elements_named(QStringLiteral("Béton")).size(), 1);
    EXPECT_TRUE(model.name_index().mismatches().isEmpty());

    // Rows removed and freed by the model.
    model.removeRow(folder->row());
    EXPECT_TRUE(model.elements_named(QStringLiteral("Murs")).isEmpty());
    EXPECT_TRUE(model.elements_named(QStringLiteral("Brique")).size() == 1);
    EXPECT_TRUE(model.name_index().mismatches().isEmpty());

    // Cleared, then filled again.
    model.clear();
    EXPECT_TRUE(model.elements_named(QStringLiteral("Béton")).isEmpty());
    fill(model);
    EXPECT_EQ(model.elements_named(QStringLiteral("Brique")).size(), 2);
    EXPECT_TRUE(model.name_index().mismatches().isEmpty());
}

TEST(NameIndex, ACellFreedWhileInTheTreeLeavesTheIndex)
{
    CatalogModel model;
    fill(model);
    ASSERT_EQ(model.elements_named(QStringLiteral("Bloc")).size(), 2);
    // A cell freed where it stands, with no removal of its row before.
    delete model.elements_named(QStringLiteral("Bloc")).last();
    EXPECT_EQ(model.elements_named(QStringLiteral("Bloc")).size(), 1);
    EXPECT_TRUE(model.name_index().mismatches().isEmpty());
}

// Rows taken out to come back at once (a block moved) keep their entries meanwhile; those that
// do not come back leave the index when the scope ends, those freed meanwhile at once, and the
// index is true again.
TEST(NameIndex, RowsAwayAwhileComeBackOrLeaveWhenTheScopeEnds)
{
    CatalogModel model;
    fill(model);
    model.appendRow(folder_row(QStringLiteral("Sols")));
    ASSERT_EQ(model.elements_named(QStringLiteral("Brique")).size(), 2);
    QStandardItem *murs = model.item(0);
    QStandardItem *sols = model.item(1);
    QList<CatalogRow> kept;
    {
        const NameIndex::Awhile awhile(catalog_name_index(murs));
        const QList<CatalogRow> taken = take_catalog_rows(murs, 0, 2);
        ASSERT_EQ(taken.size(), 2);
        // "Brique" moves to the other folder; "Bloc" stays out, then a namesake of it is freed.
        ASSERT_TRUE(insert_catalog_rows(sols, 0, {taken.at(0)}, QStringLiteral("test"),
                                        QStringLiteral("move")));
        kept.append(taken.at(1));
        EXPECT_EQ(model.elements_named(QStringLiteral("Brique")).size(), 2);
        EXPECT_EQ(model.elements_named(QStringLiteral("Bloc")).size(), 1);
        const CatalogRow freed = sols->takeRow(0);
        qDeleteAll(freed);
        EXPECT_TRUE(model.elements_named(QStringLiteral("Brique")).isEmpty());
    }
    EXPECT_TRUE(model.elements_named(QStringLiteral("Bloc")).isEmpty());
    EXPECT_TRUE(model.name_index().mismatches().isEmpty());
    // Put back after the scope, "Bloc" is indexed again.
    ASSERT_TRUE(insert_catalog_rows(murs, 0, kept, QStringLiteral("test"), QStringLiteral("back")));
    EXPECT_EQ(model.elements_named(QStringLiteral("Bloc")).size(), 1);
    EXPECT_TRUE(model.name_index().mismatches().isEmpty());
}

// Namesakes leave the index one by one in any order, the first indexed among them too: those
// left are still found, in tree order, and a name left without cells is found no more.
TEST(NameIndex, NamesakesLeaveInAnyOrder)
{
    for (const QList<int> &order :
         {QList<int>{0, 1, 2}, QList<int>{2, 1, 0}, QList<int>{1, 0, 2}}) {
        CatalogModel model;
        const CatalogRow lot = folder_row(QStringLiteral("Lot"));
        model.appendRow(lot);
        QStandardItem *folder = lot.first();
        QList<QStandardItem *> cells;
        for (int i = 0; i < 3; ++i) {
            const CatalogRow row = component_row(QStringLiteral("Fourniture"));
            folder->appendRow(row);
            cells.append(row.first());
        }
        ASSERT_EQ(model.elements_named(QStringLiteral("Fourniture")), cells);
        for (const int k : order) {
            qDeleteAll(folder->takeRow(cells.at(k)->row()));
            cells[k] = nullptr;
            QList<QStandardItem *> left = cells;
            left.removeAll(nullptr);
            EXPECT_EQ(model.elements_named(QStringLiteral("Fourniture")), left);
            EXPECT_TRUE(model.name_index().mismatches().isEmpty())
                << model.name_index().mismatches().join("; ").toStdString();
        }
    }
}
