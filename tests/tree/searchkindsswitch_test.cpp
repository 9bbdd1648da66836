#include "modelchecks.h"

#include "tree/proxies/searchkindsproxymodel.h"
#include "tree/proxies/searchkindsswitch.h"

#include "foundation/itemroles.h"

#include <QPersistentModelIndex>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <functional>

namespace {

QStandardItem *row(const QString &kind, const QString &name)
{
    auto *item = new QStandardItem(name);
    item->setData(kind, type_role);
    return item;
}

// The rows a model shows, depth first, each as its depth, name and flags.
QString shown(const QAbstractItemModel &model, const QModelIndex &parent = QModelIndex(),
              int depth = 0)
{
    QString text;
    for (int r = 0; r < model.rowCount(parent); ++r) {
        const QModelIndex index = model.index(r, 0, parent);
        text += QString::number(depth) + index.data().toString() + QLatin1Char('|') +
                QString::number(int(model.flags(index))) + QLatin1Char(' ');
        text += shown(model, index, depth + 1);
    }
    return text;
}

// Two folders of materials, each with a component and an attribute row, behind a first filter
// (all rows, sorted on demand). The switch under test sits on the first filter beside the
// chain the tree used before, a kinds filter always on the first one.
class SearchKindsSwitchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const QString &folder : {QStringLiteral("F2"), QStringLiteral("F1")}) {
            QStandardItem *parent = row(QStringLiteral("Folder"), folder);
            for (int m = 3; m >= 1; --m) {
                QStandardItem *material =
                    row(QStringLiteral("Material"), folder + QStringLiteral("M%1").arg(m));
                material->appendRow(row(QStringLiteral("Attribute"), QStringLiteral("a")));
                material->appendRow(row(QStringLiteral("Component"), QStringLiteral("c")));
                parent->appendRow(material);
            }
            model.appendRow(parent);
        }
        first.setSourceModel(&model);
        shown_model.setSourceModel(&first);
        reference.setSourceModel(&first);
        checks = std::make_unique<ModelChecks>();
        checks->watch(&shown_model);
    }
    void TearDown() override
    {
        const QString failures = checks->end();
        EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();
    }

    void set_kinds(const QString &pattern)
    {
        const QRegularExpression kinds(pattern, QRegularExpression::CaseInsensitiveOption);
        shown_model.set_kinds(kinds);
        reference.setFilterRegularExpression(kinds);
    }

    QStandardItem *item(const QString &folder, int material = 0) const
    {
        QStandardItem *found = model.findItems(folder).value(0);
        return material > 0 && found ? found->child(material - 1) : found;
    }

    QStandardItemModel model;
    QSortFilterProxyModel first;
    SearchKindsSwitch shown_model;
    SearchKindsProxyModel reference;
    std::unique_ptr<ModelChecks> checks;
};

} // namespace

// Outside a search the first filter's rows, during a search of kinds the rows the kinds filter
// lets through, as the former chain showed them with their flags, through edits, moves and
// sorts in either state, with Qt's model checks holding all along.
TEST_F(SearchKindsSwitchTest, ShowsTheRowsOfTheFormerChainThroughEditsInEitherState)
{
    const std::vector<std::pair<const char *, std::function<void()>>> edits = {
        {"insert",
         [&] {
             QStandardItem *material = row("Material", "F1M9");
             material->appendRow(row("Attribute", "a"));
             material->appendRow(row("Component", "c"));
             item("F1")->insertRow(1, material);
         }},
        {"remove", [&] { item("F2")->removeRow(0); }},
        {"move", [&] { item("F2")->appendRow(item("F1")->takeRow(0)); }},
        {"rename", [&] { item("F1", 1)->setText("F1Mx"); }},
        {"kind", [&] { item("F1", 1)->child(1)->setData("Material", type_role); }},
        {"flags",
         [&] {
             item("F1", 2)->setFlags(Qt::ItemIsEnabled);
             item("F2", 2)->child(1)->setFlags(Qt::ItemIsSelectable);
         }},
        {"sort", [&] { first.sort(0); }},
        {"unsort", [&] { first.sort(-1); }},
    };
    for (const char *kinds : {"", "^(Material)", "^(Folder|Component)", ""}) {
        SCOPED_TRACE(kinds);
        set_kinds(kinds);
        EXPECT_EQ(shown_model.kinds().pattern(), kinds);
        EXPECT_EQ(shown(shown_model), shown(kinds[0] ? static_cast<QAbstractItemModel &>(reference)
                                                     : static_cast<QAbstractItemModel &>(first)));
        for (const auto &[name, edit] : edits) {
            SCOPED_TRACE(name);
            edit();
            EXPECT_EQ(shown(shown_model),
                      shown(kinds[0] ? static_cast<QAbstractItemModel &>(reference)
                                     : static_cast<QAbstractItemModel &>(first)));
        }
    }
}

// Going into a search of kinds and out of it, and a sort in either state, keep the persistent
// positions of the rows still shown on their rows, and end those of the rows the kinds hide;
// the source positions are the first filter's in both states.
TEST_F(SearchKindsSwitchTest, PersistentPositionsFollowTheirRowsThroughTheSwitch)
{
    const auto position = [&](QStandardItem *cell) {
        return shown_model.mapFromSource(first.mapFromSource(cell->index()));
    };
    QStandardItem *material = item("F2", 1);
    const QPersistentModelIndex kept = position(material);
    const QPersistentModelIndex hidden = position(material->child(1));
    ASSERT_TRUE(kept.isValid());
    ASSERT_TRUE(hidden.isValid());

    set_kinds("^(Material)");
    ASSERT_TRUE(kept.isValid());
    EXPECT_EQ(kept.data().toString(), "F2M3");
    EXPECT_EQ(first.mapToSource(shown_model.mapToSource(kept)), material->index());
    EXPECT_FALSE(hidden.isValid());
    first.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(kept.row(), 2);
    EXPECT_EQ(kept.data().toString(), "F2M3");
    EXPECT_EQ(kept, position(material));

    set_kinds("");
    ASSERT_TRUE(kept.isValid());
    EXPECT_EQ(kept.data().toString(), "F2M3");
    EXPECT_EQ(kept, position(material));
    EXPECT_EQ(shown_model.rowCount(kept), 2);
    first.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(kept.row(), 0);
    EXPECT_EQ(kept.data().toString(), "F2M3");
    EXPECT_EQ(kept, position(material));
}
