#include "tree/proxies/numericsortproxymodel.h"

#include "foundation/itemroles.h"

#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

// One row per entry: column 0 the text, with the number under type_role when there is one;
// column 1 a name.
struct Cell
{
    QString text;
    QVariant number;
};

QStringList sorted(const QList<Cell> &cells, int column, Qt::SortOrder order,
                   bool case_insensitive_names = false)
{
    QStandardItemModel model;
    for (const Cell &cell : cells) {
        auto *number = new QStandardItem(cell.text);
        if (cell.number.isValid())
            number->setData(cell.number, type_role);
        model.appendRow({number, new QStandardItem(cell.text)});
    }
    NumericSortProxyModel proxy(0);
    proxy.setSourceModel(&model);
    if (case_insensitive_names) {
        proxy.setSortCaseSensitivity(Qt::CaseInsensitive);
        proxy.setSortLocaleAware(true);
    }
    proxy.sort(column, order);
    QStringList texts;
    for (int row = 0; row < proxy.rowCount(); ++row)
        texts.append(proxy.index(row, column).data().toString());
    return texts;
}

TEST(NumericSortProxyModel, SortsTheNumberColumnByValue)
{
    const QList<Cell> cells = {{"10", 10}, {"100", 100}, {"9", 9}, {"2", 2}};
    EXPECT_EQ(sorted(cells, 0, Qt::AscendingOrder), (QStringList{"2", "9", "10", "100"}));
    EXPECT_EQ(sorted(cells, 0, Qt::DescendingOrder), (QStringList{"100", "10", "9", "2"}));
    EXPECT_EQ(sorted(cells, 1, Qt::AscendingOrder), (QStringList{"10", "100", "2", "9"}))
        << "other columns sort as text";
}

TEST(NumericSortProxyModel, CellsWithoutNumbersSortAsText)
{
    // Texts only: exactly the base order.
    EXPECT_EQ(sorted({{"10", {}}, {"9", {}}, {"100", {}}}, 0, Qt::AscendingOrder),
              (QStringList{"10", "100", "9"}));
    // A kind code under type_role is no number.
    EXPECT_EQ(sorted({{"10", "Material"}, {"9", "Material"}}, 0, Qt::AscendingOrder),
              (QStringList{"10", "9"}));
    // Mixed: numbers by value among themselves, a text after the numbers by the text rule.
    EXPECT_EQ(sorted({{"abc", {}}, {"10", 10}, {"2", 2}}, 0, Qt::AscendingOrder),
              (QStringList{"2", "10", "abc"}));
}

TEST(NumericSortProxyModel, NamesFollowTheUsersCaseRule)
{
    EXPECT_EQ(sorted({{"beton", {}}, {"Acier", {}}, {"acier", {}}, {"Bois", {}}}, 1,
                     Qt::AscendingOrder, true)
                  .mid(2),
              (QStringList{"beton", "Bois"}));
}

} // namespace
