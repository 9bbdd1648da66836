/*
 * Drives the layer picker over a small hand-built tree and checks what it shows, what it reports
 * and what it stores. The fixture builds a new tree and picker for each test, gathers each
 * layer_modif signal in one list of strings, and finds view rows by layer number through the
 * picker's proxy. A test opens the picker on a current number, then acts on the selection, the
 * search field or a way of closing, and compares the result with the tree.
 */
#include "graphic/widgetstructure.h"
#include "support/testenvironment.h"
#include "ui_widgetstructure.h"

#include "foundation/settingsgroups.h"
#include "foundation/settingsstore.h"

#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

// The cells are name, number and an id made from the number, so "12" gives "id-12". The model the
// row is appended to takes ownership of them.
QList<QStandardItem *> layer(const QString &name, const QString &number)
{
    return {new QStandardItem(name), new QStandardItem(number), new QStandardItem("id-" + number)};
}

QList<QStandardItem *> group(const QString &name)
{
    QList<QStandardItem *> row = {new QStandardItem(name), new QStandardItem(),
                                  new QStandardItem()};
    // Enabled without selectable: a group can be made the current index but can't be selected as a
    // layer can.
    for (QStandardItem *cell : row)
        cell->setFlags(Qt::ItemIsEnabled);
    return row;
}

// STANDARD (0); Murs > Extérieur > Mur porteur (12), Mur (ext) (120); Dalles > Toutes > Dalle (30).
QStandardItemModel *layer_tree()
{
    // Children are appended to a row's first cell, because a tree view opens the children of
    // column 0.
    auto *model = new QStandardItemModel(0, 3);
    model->appendRow(layer("STANDARD", "0"));
    QList<QStandardItem *> walls = group("Murs");
    QList<QStandardItem *> outside = group("Extérieur");
    outside.first()->appendRow(layer("Mur porteur", "12"));
    outside.first()->appendRow(layer("Mur (ext)", "120"));
    walls.first()->appendRow(outside);
    model->appendRow(walls);
    QList<QStandardItem *> slabs = group("Dalles");
    QList<QStandardItem *> all = group("Toutes");
    all.first()->appendRow(layer("Dalle", "30"));
    slabs.first()->appendRow(all);
    model->appendRow(slabs);
    return model;
}

class StructureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        environment.install_sample();
        environment.load_main_datas();
        settings_verifications();
        tree.reset(layer_tree());
        // The picker comes after the settings, since it takes its size from them when it is
        // constructed, as the last test shows.
        picker = std::make_unique<WidgetStructure>();
        // Each signal becomes one string such as "12 Mur porteur", so an empty list means that
        // nothing was reported.
        QObject::connect(
            picker.get(), &WidgetStructure::layer_modif,
            [this](const QString &number, const QString &name) { reports << number + " " + name; });
    }

    void show(const QString &number)
    {
        picker->widget_structure_show("layer", tree.get(), tree.get(), number);
    }

    QTreeView *view() const { return picker->ui->tree; }

    // The view row of the layer with that number.
    QModelIndex row_of(const QString &number) const
    {
        // The search starts in column 1, so it compares numbers, and goes down into the groups.
        // The exact match keeps "12" from finding "120".
        const QModelIndexList found = tree->match(tree->index(0, 1), Qt::DisplayRole, number, 1,
                                                  Qt::MatchExactly | Qt::MatchRecursive);
        // A source row that the filter hides maps to an invalid index, which is how the search
        // test sees that a layer is gone from the view.
        return found.isEmpty()
                   ? QModelIndex()
                   : picker->proxy->mapFromSource(found.first().sibling(found.first().row(), 0));
    }

    void choose(const QString &number)
    {
        const QModelIndex row = row_of(number);
        // The current index and the row selection are both set, so the change reaches the picker
        // whichever of the two it reads.
        view()->setCurrentIndex(row);
        view()->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect |
                                                  QItemSelectionModel::Rows);
    }

    TestEnvironment environment;
    // Members are destroyed from the bottom up, so the picker goes before the tree it displays.
    std::unique_ptr<QStandardItemModel> tree;
    std::unique_ptr<WidgetStructure> picker;
    QStringList reports;
};

} // namespace

TEST_F(StructureTest, TheStandardLayerOpensSelectedAndCollapsed)
{
    show("0");
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->windowTitle(), "Layers");
    EXPECT_EQ(picker->ui->none->text(), "Standard");
    EXPECT_EQ(view()->currentIndex().data().toString(), "STANDARD");
    // Proxy row 1 is the group Murs; STANDARD lies outside it, so nothing has to be opened.
    EXPECT_FALSE(view()->isExpanded(picker->proxy->index(1, 0)));
    picker->ui->choose->click();
    EXPECT_FALSE(picker->isVisible());
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(StructureTest, ShowCloseMatrix)
{
    // Every case opens on 120, and a change moves to 12. The close box and the double click report
    // the new layer just as "valider" does; "annuler" drops it, and "valider" without a change
    // stays silent.
    const struct
    {
        const char *how;
        bool change;
        bool reported;
    } cases[] = {{"valider", false, false},
                 {"valider", true, true},
                 {"annuler", true, false},
                 {"close box", true, true},
                 {"double click", true, true}};
    for (const auto &example : cases) {
        SCOPED_TRACE(std::string(example.how) + (example.change ? " after a change" : ""));
        // One picker serves all the cases, so the reports of the case before must go first.
        reports.clear();
        show("120");
        // Layer 120 lies two levels down, so both Extérieur and Murs have to be open for it to
        // show.
        EXPECT_TRUE(view()->isExpanded(row_of("120").parent()));
        EXPECT_TRUE(view()->isExpanded(row_of("120").parent().parent()));
        EXPECT_EQ(view()->currentIndex(), row_of("120"));
        if (example.change)
            choose("12");
        const QString how = example.how;
        if (how == "valider")
            picker->ui->choose->click();
        else if (how == "annuler")
            picker->ui->quit->click();
        else if (how == "close box")
            picker->close();
        else
            picker->tree_double_clicked();
        EXPECT_FALSE(picker->isVisible());
        EXPECT_EQ(reports, example.reported ? QStringList({"12 Mur porteur"}) : QStringList());
    }
}

TEST_F(StructureTest, ADoubleClickOnAGroupKeepsThePickerOpen)
{
    show("0");
    // The number cell of Murs is empty, so there is no layer to take from it.
    view()->setCurrentIndex(picker->proxy->index(1, 0));
    picker->tree_double_clicked();
    EXPECT_TRUE(picker->isVisible());
}

TEST_F(StructureTest, SearchesByNumberOrNameAndClearingRestores)
{
    show("30");
    // Digits filter the number column, and part of a number is enough: "12" keeps 12 and 120 and
    // hides 30.
    picker->ui->search->setText("12");
    EXPECT_EQ(picker->proxy->filterKeyColumn(), 1);
    EXPECT_TRUE(row_of("12").isValid());
    EXPECT_TRUE(row_of("120").isValid());
    EXPECT_FALSE(row_of("30").isValid());

    // Brackets are searched as they stand.
    picker->ui->search->setText("(EXT");
    // Text that is no number filters the name column without regard to case, so "(EXT" finds "Mur
    // (ext)" and not "Mur porteur".
    EXPECT_EQ(picker->proxy->filterKeyColumn(), 0);
    EXPECT_TRUE(row_of("120").isValid());
    EXPECT_FALSE(row_of("12").isValid());

    picker->ui->search_clear->click();
    EXPECT_TRUE(picker->ui->search->text().isEmpty());
    EXPECT_EQ(view()->currentIndex(), row_of("30"));
    EXPECT_TRUE(view()->isExpanded(row_of("30").parent()));
    EXPECT_FALSE(view()->isExpanded(row_of("12").parent())) << "closed before the search";
}

TEST_F(StructureTest, NoneReportsTheFirstRow)
{
    show("12");
    picker->ui->none->click();
    EXPECT_EQ(view()->currentIndex().data().toString(), "STANDARD");
    // The first row differs from the 12 the picker was opened with, so closing reports it.
    picker->ui->choose->click();
    EXPECT_EQ(reports, QStringList({"0 STANDARD"}));
}

TEST_F(StructureTest, TheWindowSizeIsKept)
{
    show("0");
    picker->resize(1000, 700);
    // Leaving through quit stores the size too, although it drops a changed layer.
    picker->ui->quit->click();
    const nlohmann::ordered_json stored = settings_read(structure_setting_file);
    EXPECT_EQ(stored.value("width", 0), 1000);
    EXPECT_EQ(stored.value("height", 0), 700);
    // The fallback is true, so a missing key fails here instead of passing as false.
    EXPECT_FALSE(stored.value("ismaximized_on", true));
    WidgetStructure later;
    EXPECT_EQ(later.size(), QSize(1000, 700));
}
