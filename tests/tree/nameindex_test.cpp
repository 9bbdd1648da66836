// The catalog model's name index: look-ups by exact name that follow the tree through the
// changes the editing commands make (rows put in and taken out, renames, cells freed, the model
// cleared), without a walk of the tree.

#include "treerows.h"

#include "tree/nameindex.h"

#include "foundation/itemroles.h"
#include "foundation/workpulse.h"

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

// Rows taken out of the tree keep their entries, never found nor counted, until they come back
// (renamed meanwhile, or holding rows added meanwhile), go to another catalog's tree, or are
// freed; the index is true at each step.
TEST(NameIndex, RowsAwayKeepTheirEntriesUntilTheyComeBackGoElsewhereOrAreFreed)
{
    CatalogModel model;
    fill(model);
    model.appendRow(folder_row(QStringLiteral("Sols")));
    ASSERT_EQ(model.elements_named(QStringLiteral("Brique")).size(), 2);
    ASSERT_EQ(model.element_count(), 6);
    QStandardItem *murs = model.item(0);
    QStandardItem *sols = model.item(1);
    const auto true_index = [](CatalogModel &catalog) {
        const QStringList problems = catalog.name_index().mismatches();
        EXPECT_TRUE(problems.isEmpty()) << problems.join("; ").toStdString();
    };

    // "Brique" (a material with a component and a link) and "Bloc" leave, as a delete takes them.
    QList<CatalogRow> taken = take_catalog_rows(murs, 0, 2);
    ASSERT_EQ(taken.size(), 2);
    EXPECT_TRUE(model.elements_named(QStringLiteral("Brique")).isEmpty());
    EXPECT_TRUE(model.elements_named(QStringLiteral("Bloc")).isEmpty());
    EXPECT_EQ(model.element_count(), 2);
    true_index(model);

    // Renamed and given a row while away, they come back elsewhere, as an undo and a move do.
    value_of(taken.at(1))->setText(QStringLiteral("Parpaing"));
    ASSERT_TRUE(CatalogItem::from(value_of(taken.at(0)))
                    ->appendRow(component_row(QStringLiteral("Pierre"))));
    EXPECT_TRUE(model.elements_named(QStringLiteral("Parpaing")).isEmpty());
    EXPECT_TRUE(model.elements_named(QStringLiteral("Pierre")).isEmpty());
    true_index(model);
    ASSERT_TRUE(
        insert_catalog_rows(sols, 0, taken, QStringLiteral("test"), QStringLiteral("back")));
    EXPECT_EQ(model.elements_named(QStringLiteral("Brique")).size(), 2);
    EXPECT_EQ(model.elements_named(QStringLiteral("Parpaing")).size(), 1);
    EXPECT_EQ(model.elements_named(QStringLiteral("Pierre")).size(), 1);
    EXPECT_TRUE(model.elements_named(QStringLiteral("Bloc")).size() == 1) << "the link";
    EXPECT_EQ(model.element_count(), 7);
    true_index(model);

    // Out again, then freed.
    qDeleteAll(sols->takeRow(1));
    EXPECT_TRUE(model.elements_named(QStringLiteral("Parpaing")).isEmpty());
    EXPECT_EQ(model.element_count(), 6);
    true_index(model);

    // Out again, into the tree of another catalog: it leaves this index for the other's.
    CatalogModel other;
    other.appendRow(folder_row(QStringLiteral("Autre")));
    ASSERT_EQ(other.element_count(), 1);
    taken = take_catalog_rows(sols, 0, 1);
    ASSERT_EQ(taken.size(), 1);
    ASSERT_TRUE(insert_catalog_rows(other.item(0), 0, taken, QStringLiteral("test"),
                                    QStringLiteral("elsewhere")));
    EXPECT_TRUE(model.elements_named(QStringLiteral("Brique")).isEmpty());
    EXPECT_EQ(other.elements_named(QStringLiteral("Brique")).size(), 2);
    EXPECT_EQ(other.elements_named(QStringLiteral("Pierre")).size(), 1);
    EXPECT_EQ(model.element_count(), 2);
    EXPECT_EQ(other.element_count(), 5);
    true_index(model);
    true_index(other);
    // Freed there, away from it: neither index holds it.
    qDeleteAll(other.item(0)->takeRow(0));
    EXPECT_EQ(other.element_count(), 1);
    true_index(model);
    true_index(other);

    // Into a catalog whose index is not built yet: its first look-up takes it from this one.
    CatalogModel unbuilt;
    unbuilt.appendRow(folder_row(QStringLiteral("Loin")));
    taken = take_catalog_rows(model.invisibleRootItem(), 1, 1);
    ASSERT_EQ(taken.size(), 1);
    ASSERT_TRUE(insert_catalog_rows(unbuilt.item(0), 0, taken, QStringLiteral("test"),
                                    QStringLiteral("far")));
    EXPECT_EQ(unbuilt.elements_named(QStringLiteral("Sols")).size(), 1);
    EXPECT_TRUE(model.elements_named(QStringLiteral("Sols")).isEmpty());
    EXPECT_EQ(model.element_count(), 1);
    true_index(model);
    true_index(unbuilt);

    // An index dropped with entries away (the model cleared) is built again true.
    const CatalogRow murs_row = model.takeRow(0);
    EXPECT_EQ(model.element_count(), 0);
    model.clear();
    fill(model);
    EXPECT_EQ(model.elements_named(QStringLiteral("Brique")).size(), 2);
    true_index(model);
    qDeleteAll(murs_row);
}

// Rows that pass out of the tree and back while a passage lives keep their entries; of those
// still out when the last passage ends, the ones freed meanwhile are forgotten and the others go
// away as if they had left without one: the index is true at the end.
TEST(NameIndex, RowsLeftOutOfAPassageGoAwayAtItsEnd)
{
    CatalogModel model;
    fill(model);
    model.appendRow(folder_row(QStringLiteral("Sols")));
    QStandardItem *murs = model.item(0);
    QStandardItem *sols = model.item(1);
    ASSERT_TRUE(CatalogItem::from(murs)->appendRow(material_row(QStringLiteral("Pierre"))));
    ASSERT_EQ(model.element_count(), 7);
    const auto true_index = [&model](int elements) {
        EXPECT_EQ(model.element_count(), elements);
        const QStringList problems = model.name_index().mismatches();
        EXPECT_TRUE(problems.isEmpty()) << problems.join("; ").toStdString();
    };

    CatalogRow left_out;
    {
        const NameIndex::Passage outer(&model.name_index());
        QList<CatalogRow> taken;
        {
            const NameIndex::Passage inner(&model.name_index());
            // "Brique" (with its component and its link), "Bloc" and "Pierre" leave.
            taken = take_catalog_rows(murs, 0, 3);
        }
        ASSERT_EQ(taken.size(), 3);
        EXPECT_TRUE(model.elements_named(QStringLiteral("Brique")).isEmpty());
        // "Brique" comes back elsewhere, "Pierre" is freed, "Bloc" stays out.
        ASSERT_TRUE(insert_catalog_rows(sols, 0, {taken.at(0)}, QStringLiteral("test"),
                                        QStringLiteral("moved")));
        qDeleteAll(taken.at(2));
        left_out = taken.at(1);
        EXPECT_EQ(model.elements_named(QStringLiteral("Brique")).size(), 2);
    }
    true_index(5);
    EXPECT_EQ(model.elements_named(QStringLiteral("Bloc")).size(), 1) << "the link alone";
    EXPECT_TRUE(model.elements_named(QStringLiteral("Pierre")).isEmpty());

    // Away, "Bloc" comes back as rows away do.
    ASSERT_TRUE(
        insert_catalog_rows(murs, 0, {left_out}, QStringLiteral("test"), QStringLiteral("undo")));
    true_index(6);
    EXPECT_EQ(model.elements_named(QStringLiteral("Bloc")).size(), 2);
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

// A copy indexed with its branch before it comes in is found once it is in the tree, and only
// then; whatever befalls it meanwhile (freed, or put in the tree of another catalog, or the
// index dropped), each index stays true.
TEST(NameIndex, CopiesIndexedAheadAreFoundOnceInTheirTreeOnly)
{
    enum class Meanwhile
    {
        nothing,
        freed,
        other_catalog,
        index_dropped
    };
    for (const Meanwhile meanwhile : {Meanwhile::nothing, Meanwhile::freed,
                                      Meanwhile::other_catalog, Meanwhile::index_dropped}) {
        SCOPED_TRACE(int(meanwhile));
        CatalogModel model;
        fill(model);
        CatalogModel other;
        other.appendRow(folder_row(QStringLiteral("Autre")));
        ASSERT_EQ(model.element_count(), 5);
        ASSERT_EQ(other.element_count(), 1);
        const auto true_index = [](CatalogModel &catalog, int elements) {
            EXPECT_EQ(catalog.element_count(), elements);
            const QStringList problems = catalog.name_index().mismatches();
            EXPECT_TRUE(problems.isEmpty()) << problems.join("; ").toStdString();
        };

        const CatalogRow copy = with_children(material_row(QStringLiteral("Tuile")),
                                              {component_row(QStringLiteral("Terre"))});
        model.name_index().index_ahead(value_of(copy), {});
        EXPECT_TRUE(model.elements_named(QStringLiteral("Tuile")).isEmpty());
        QStandardItem *folder = model.item(0);
        switch (meanwhile) {
        case Meanwhile::nothing:
            ASSERT_TRUE(insert_catalog_rows(folder, 0, {copy}, QStringLiteral("test"),
                                            QStringLiteral("paste")));
            EXPECT_EQ(model.elements_named(QStringLiteral("Tuile")), CatalogRow{value_of(copy)});
            EXPECT_EQ(model.elements_named(QStringLiteral("Terre")).size(), 1);
            true_index(model, 7);
            // Out and back again as any row: its branch is walked as usual.
            qDeleteAll(folder->takeRow(0));
            true_index(model, 5);
            break;
        case Meanwhile::freed:
            qDeleteAll(copy);
            true_index(model, 5);
            ASSERT_TRUE(insert_catalog_rows(
                folder, 0, {with_children(material_row(QStringLiteral("Tuile")), {})},
                QStringLiteral("test"), QStringLiteral("paste")));
            true_index(model, 6);
            break;
        case Meanwhile::other_catalog:
            ASSERT_TRUE(insert_catalog_rows(other.item(0), 0, {copy}, QStringLiteral("test"),
                                            QStringLiteral("paste")));
            EXPECT_TRUE(model.elements_named(QStringLiteral("Tuile")).isEmpty());
            EXPECT_EQ(other.elements_named(QStringLiteral("Tuile")).size(), 1);
            EXPECT_EQ(other.elements_named(QStringLiteral("Terre")).size(), 1);
            true_index(model, 5);
            true_index(other, 3);
            // Back into its own catalog, as rows of another tree come.
            ASSERT_TRUE(insert_catalog_rows(folder, 0, take_catalog_rows(other.item(0), 0, 1),
                                            QStringLiteral("test"), QStringLiteral("back")));
            true_index(model, 7);
            true_index(other, 1);
            break;
        case Meanwhile::index_dropped:
            model.appendRow(folder_row(QStringLiteral("Sols")));
            model.clear();
            fill(model);
            ASSERT_TRUE(insert_catalog_rows(model.item(0), 0, {copy}, QStringLiteral("test"),
                                            QStringLiteral("paste")));
            true_index(model, 7);
            break;
        }
    }
}

// The index of a big tree beats as it is built (the busy window is painted meanwhile); a
// question answered from that beat builds the whole index itself, and the build it came into
// stops there instead of indexing its cells a second time.
TEST(NameIndex, AQuestionAskedWhileTheIndexIsBuiltFindsTheWholeTree)
{
    constexpr int materials = 3000;
    CatalogModel model;
    CatalogRow folder = folder_row(QStringLiteral("Lot"));
    QList<QStandardItem *> materials_cells;
    for (int material = 0; material < materials; ++material) {
        const CatalogRow row =
            with_children(material_row(QStringLiteral("Ouvrage %1").arg(material)),
                          {component_row(QStringLiteral("Bloc"))});
        materials_cells.append(row.first());
        folder.first()->appendRow(row);
    }
    model.appendRow(folder);

    int asked = 0;
    int found_inside = -1;
    WorkPulse::set_handler([&] {
        if (asked++ == 0)
            found_inside = model.elements_named(QStringLiteral("Ouvrage 2999")).size();
    });
    const QList<QStandardItem *> first = model.elements_named(QStringLiteral("Ouvrage 0"));
    WorkPulse::set_handler(nullptr);
    ASSERT_GT(asked, 0) << "the build beats";
    EXPECT_EQ(found_inside, 1);
    EXPECT_EQ(first.size(), 1);
    EXPECT_EQ(model.elements_named(QStringLiteral("Bloc")).size(), materials);
    for (const QStandardItem *cell : qAsConst(materials_cells))
        EXPECT_EQ(model.elements_by_uuid(CatalogItem::from(cell)->uuid()).size(), 1);
    EXPECT_TRUE(model.name_index().mismatches().isEmpty());
}
