// Blocks of rows put into a parent and taken out of it at once (insert_catalog_rows,
// take_catalog_rows): the tree view, its two filters, the selection, the open rows and the
// catalog's name index follow as they follow rows put in and taken out one by one, with one
// change of the view's model for the whole block.

#include "viewcatalog.h"

#include "tree/nameindex.h"
#include "tree/rowinsertions.h"
#include "tree/rowmoves.h"

#include "foundation/itemroles.h"

#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

namespace {

// A folder "Lot" of the materials M1 to M<count>, each with a component "C<n>", after a folder
// "Autre" of one material.
CatalogModel *lot_catalog(int count)
{
    auto *model = new CatalogModel;
    model->appendRow(
        with_children(folder_row(QStringLiteral("Autre")), {material_row(QStringLiteral("Seul"))}));
    CatalogRow lot = folder_row(QStringLiteral("Lot"));
    for (int n = 1; n <= count; ++n)
        value_of(lot)->appendRow(with_children(
            with_attributes(material_row(QStringLiteral("M%1").arg(n)),
                            {{QStringLiteral("207"), QStringLiteral("Mur %1").arg(n)}}),
            {component_row(QStringLiteral("C%1").arg(n))}));
    model->appendRow(lot);
    return model;
}

QStringList names_of(const QList<CatalogRow> &rows)
{
    QStringList names;
    for (const CatalogRow &row : rows)
        names.append(row.first()->text());
    return names;
}

QStringList children_of(const QStandardItem *parent)
{
    QStringList names;
    for (int row = 0; row < parent->rowCount(); ++row)
        names.append(parent->child(row)->text());
    return names;
}

class RowBlocksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        catalog = lot_catalog(8);
        view = std::make_unique<TestHierarchy>(
            catalog, QStringList{guid_named(catalog, QStringLiteral("Lot")),
                                 guid_named(catalog, QStringLiteral("M2")),
                                 guid_named(catalog, QStringLiteral("M7"))});
        lot = cell_named(catalog, QStringLiteral("Lot"));
        // The name index is built, as the program's first look-up builds it.
        ASSERT_EQ(catalog->elements_named(QStringLiteral("M1")).size(), 1);
    }

    std::unique_ptr<TestHierarchy> view;
    CatalogModel *catalog = nullptr;
    QStandardItem *lot = nullptr;
};

} // namespace

TEST_F(RowBlocksTest, ABlockTakenOutAndPutBackIsFollowedByTheViewOnceAndByTheIndex)
{
    view->tree_select_list(
        {guid_named(catalog, QStringLiteral("M7")), guid_named(catalog, QStringLiteral("M8"))});
    const QPersistentModelIndex m7 = view_row(*view, QStringLiteral("M7"));
    ASSERT_TRUE(m7.isValid());
    QSignalSpy removed(view->model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(view->model(), &QAbstractItemModel::rowsInserted);

    const QList<CatalogRow> taken = take_catalog_rows(lot, 2, 4);
    EXPECT_EQ(names_of(taken), (QStringList{"M3", "M4", "M5", "M6"}));
    for (const CatalogRow &row : taken) {
        ASSERT_EQ(row.size(), col_cat_count);
        for (const QStandardItem *cell : row)
            EXPECT_TRUE(is_detached(cell));
    }
    EXPECT_EQ(children_of(lot), (QStringList{"M1", "M2", "M7", "M8"}));
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(shown_rows(*view),
              (QStringList{"Autre", "Lot", "  M1", "  M2", "    C2", "  M7", "    C7", "  M8"}));
    // What the view holds of the rows below the block follows them.
    EXPECT_EQ(m7.data().toString(), "M7");
    EXPECT_EQ(selected_names(*view), (QStringList{"M7", "M8"}));
    EXPECT_TRUE(catalog->elements_named(QStringLiteral("M4")).isEmpty());
    EXPECT_TRUE(catalog->name_index().mismatches().isEmpty())
        << catalog->name_index().mismatches().join("; ").toStdString();

    // Back one place lower, in their order, with their children.
    ASSERT_TRUE(insert_catalog_rows(lot, 3, taken, "test", "test"));
    EXPECT_EQ(children_of(lot), (QStringList{"M1", "M2", "M7", "M3", "M4", "M5", "M6", "M8"}));
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(shown_rows(*view), (QStringList{"Autre", "Lot", "  M1", "  M2", "    C2", "  M7",
                                              "    C7", "  M3", "  M4", "  M5", "  M6", "  M8"}));
    view->expand(view_row(*view, QStringLiteral("M4")));
    EXPECT_TRUE(shown_rows(*view).contains("    C4"));
    EXPECT_EQ(selected_names(*view), (QStringList{"M7", "M8"}));
    EXPECT_EQ(catalog->elements_named(QStringLiteral("C4")).size(), 1);
    EXPECT_TRUE(catalog->name_index().mismatches().isEmpty())
        << catalog->name_index().mismatches().join("; ").toStdString();
    EXPECT_EQ(CatalogItem::from(catalog->elements_named(QStringLiteral("M5")).value(0))
                  ->get_attribute_value_by_number("207"),
              "Mur 5");
}

TEST_F(RowBlocksTest, AnEmptyParentTakesABlockAndABlockOfTheWholeParentLeavesIt)
{
    QStandardItem *other = cell_named(catalog, QStringLiteral("Autre"));
    QList<CatalogRow> taken = take_catalog_rows(lot, 0, lot->rowCount());
    EXPECT_EQ(taken.size(), 8);
    EXPECT_EQ(lot->rowCount(), 0);
    EXPECT_EQ(shown_rows(*view), (QStringList{"Autre", "Lot"}));
    ASSERT_TRUE(insert_catalog_rows(other, -1, taken, "test", "test"));
    view->expand(view_row(*view, QStringLiteral("Autre")));
    EXPECT_EQ(children_of(other),
              (QStringList{"Seul", "M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8"}));
    EXPECT_EQ(shown_rows(*view).mid(0, 4), (QStringList{"Autre", "  Seul", "  M1", "  M2"}));
    EXPECT_TRUE(catalog->name_index().mismatches().isEmpty());

    // Rows the parent cannot take: refused whole, the caller keeps its cells.
    taken = take_catalog_rows(other, 1, 2);
    QList<CatalogRow> wrong = taken;
    wrong.append(catalog_row_at(other, 1));
    EXPECT_FALSE(insert_catalog_rows(lot, 0, wrong, "test", "test"));
    EXPECT_EQ(lot->rowCount(), 0);
    EXPECT_FALSE(insert_catalog_rows(lot, 0, {taken.at(0), taken.at(0)}, "test", "test"));
    EXPECT_EQ(lot->rowCount(), 0);
    EXPECT_TRUE(take_catalog_rows(other, 5, 10).isEmpty());
    ASSERT_TRUE(insert_catalog_rows(lot, 0, taken, "test", "test"));
    EXPECT_EQ(children_of(lot), (QStringList{"M1", "M2"}));
    EXPECT_TRUE(catalog->name_index().mismatches().isEmpty());
}

TEST_F(RowBlocksTest, RowsPutHereAndThereGoInAtOnceWhereOneByOneTheyWouldGo)
{
    QSignalSpy removed(view->model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(view->model(), &QAbstractItemModel::rowsInserted);
    // Each at its row as the ones before left the folder; one past the end goes at the end.
    const QList<QPair<int, QString>> added = {{1, "X1"},  {4, "X2"}, {0, "X3"},
                                              {14, "X4"}, {5, "X5"}, {5, "X6"}};
    QStringList expected = children_of(lot);
    RowInsertions rows(lot);
    for (const auto &row : added) {
        rows.add(row.first, material_row(row.second));
        expected.insert(std::min(row.first, int(expected.size())), row.second);
    }
    ASSERT_TRUE(rows.apply("test", "test"));
    EXPECT_EQ(children_of(lot), expected);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(inserted.count(), 1);
    // The rows that went out and came back are shown as they were, open ones open.
    const QStringList shown = shown_rows(*view);
    EXPECT_TRUE(shown.contains("    C2")) << shown.join(", ").toStdString();
    EXPECT_TRUE(shown.contains("    C7")) << shown.join(", ").toStdString();
    EXPECT_FALSE(shown.contains("    C3"));
    EXPECT_TRUE(catalog->name_index().mismatches().isEmpty());
    EXPECT_EQ(catalog->elements_named(QStringLiteral("X4")).size(), 1);

    // Rows together make one block.
    RowInsertions together(lot);
    together.add(2, material_row("Y1"));
    together.add(3, material_row("Y2"));
    ASSERT_TRUE(together.apply("test", "test"));
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(inserted.count(), 2);
    EXPECT_EQ(children_of(lot).mid(2, 2), (QStringList{"Y1", "Y2"}));
}

// Rows taken here and there out of one parent: one change of the stretch they spread over when
// taking each run on its own would move more rows than it holds, else one change per run; either
// way the rows come in the order asked for and the rows that stay are shown as they were.
TEST(RowsTakenHereAndThere, GoOutAsOneStretchOrRunByRunWhicheverMovesFewerRows)
{
    CatalogModel *catalog = lot_catalog(24);
    const TestHierarchy view(catalog, {guid_named(catalog, QStringLiteral("Lot")),
                                       guid_named(catalog, QStringLiteral("M4")),
                                       guid_named(catalog, QStringLiteral("M20"))});
    QStandardItem *lot = cell_named(catalog, QStringLiteral("Lot"));
    ASSERT_EQ(catalog->elements_named(QStringLiteral("M1")).size(), 1);
    QSignalSpy removed(view.model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(view.model(), &QAbstractItemModel::rowsInserted);

    // Every other row: twelve runs, eleven rows between them.
    QVector<int> rows;
    for (int row = 22; row >= 0; row -= 2)
        rows.append(row);
    const std::optional<QList<CatalogRow>> taken =
        take_catalog_rows_at(lot, rows, QStringLiteral("test"), QStringLiteral("test"));
    ASSERT_TRUE(taken.has_value());
    QStringList names;
    for (int n = 23; n >= 1; n -= 2)
        names.append(QStringLiteral("M%1").arg(n));
    EXPECT_EQ(names_of(*taken), names);
    for (const CatalogRow &row : *taken) {
        for (const QStandardItem *cell : row)
            EXPECT_TRUE(is_detached(cell));
    }
    QStringList left;
    for (int n = 2; n <= 24; n += 2)
        left.append(QStringLiteral("M%1").arg(n));
    EXPECT_EQ(children_of(lot), left);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(inserted.count(), 1);
    // The open rows that stayed are still open, the others closed.
    const QStringList shown = shown_rows(view);
    EXPECT_TRUE(shown.contains("    C4")) << shown.join(", ").toStdString();
    EXPECT_FALSE(shown.contains("    C6"));
    EXPECT_TRUE(catalog->elements_named(QStringLiteral("M3")).isEmpty());
    EXPECT_TRUE(catalog->name_index().mismatches().isEmpty())
        << catalog->name_index().mismatches().join("; ").toStdString();

    // Two runs far apart: each goes on its own, the rows between them stay where they are.
    removed.clear();
    inserted.clear();
    const std::optional<QList<CatalogRow>> apart =
        take_catalog_rows_at(lot, {0, 11, 1}, QStringLiteral("test"), QStringLiteral("test"));
    ASSERT_TRUE(apart.has_value());
    EXPECT_EQ(names_of(*apart), (QStringList{"M2", "M24", "M4"}));
    EXPECT_EQ(children_of(lot), left.mid(2, 9));
    EXPECT_EQ(removed.count(), 2);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_TRUE(shown_rows(view).contains("    C20"));
    EXPECT_TRUE(catalog->name_index().mismatches().isEmpty());

    // A row that is not there, or asked for twice: nothing taken.
    EXPECT_FALSE(take_catalog_rows_at(lot, {0, 9}, QStringLiteral("test"), QStringLiteral("test")));
    EXPECT_FALSE(
        take_catalog_rows_at(lot, {2, 0, 2}, QStringLiteral("test"), QStringLiteral("test")));
    EXPECT_EQ(children_of(lot), left.mid(2, 9));
    EXPECT_EQ(removed.count(), 2);

    for (const CatalogRow &row : *taken + *apart)
        qDeleteAll(row);
}

TEST(RowsAtTurn, TheRowsLeftWhenEachOneIsTakenOut)
{
    EXPECT_EQ(rows_at_turn({5, 2, 7, 3}), (QVector<int>{5, 2, 5, 2}));
    EXPECT_EQ(rows_at_turn({4, 3, 2}), (QVector<int>{4, 3, 2}));
    EXPECT_EQ(rows_at_turn({2, 3, 4}), (QVector<int>{2, 2, 2}));
    EXPECT_TRUE(rows_at_turn({}).isEmpty());
}

// Rows moved within one parent one after the other: the row each had at its turn and the order
// they end in, as moving the rows of a list one by one gives them.
TEST(RowMoves, EachRowAtItsTurnAndTheOrderAsOneByOne)
{
    struct Case
    {
        const char *what;
        int rows;
        std::vector<std::pair<int, int>> moves; // (row before the first move, row to go to)
    };
    std::vector<Case> cases = {
        {"none", 5, {}},
        {"one row", 1, {{0, 0}, {0, 3}}},
        {"down, up, to its own row", 6, {{1, 4}, {5, 0}, {2, 2}}},
        {"past the end", 4, {{0, 10}, {3, 9}}},
        {"one row twice", 7, {{3, 0}, {3, 6}, {1, 1}}},
    };
    // Thousands of moves within thousands of rows, their rows drawn (the same each run).
    std::uint32_t seed = 12345;
    const auto next = [&seed](int bound) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % std::uint32_t(bound));
    };
    for (const int rows : {2, 50, 3000}) {
        Case drawn{"drawn", rows, {}};
        for (int k = 0; k < 2 * rows; ++k)
            drawn.moves.emplace_back(next(rows), next(rows + 2));
        cases.push_back(drawn);
    }
    for (const Case &example : cases) {
        SCOPED_TRACE(std::string(example.what) + " of " + std::to_string(example.rows));
        QVector<int> one_by_one(example.rows);
        std::iota(one_by_one.begin(), one_by_one.end(), 0);
        QVector<int> at_turn;
        RowMoves moves(example.rows);
        QVector<int> found;
        for (const auto &[original, row] : example.moves) {
            const int from = one_by_one.indexOf(original);
            at_turn.append(from);
            one_by_one.remove(from);
            one_by_one.insert(std::min(row, int(one_by_one.size())), original);
            found.append(moves.move(original, row));
        }
        EXPECT_EQ(found, at_turn);
        EXPECT_EQ(moves.order(), one_by_one);
    }
}
