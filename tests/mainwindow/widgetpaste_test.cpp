// The paste chooser: what a click on a row reports.

#include "mainwindow/widgetpaste.h"

#include "support/testenvironment.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

// Selects the row of `index` as a click does and lets the chooser handle it.
QList<QVariant> click(WidgetPaste &chooser, const QModelIndex &index)
{
    // The spy records only what is emitted after its construction, so it comes before enregistrer.
    QSignalSpy spy(&chooser, &WidgetPaste::coller_menu);
    auto *tree = chooser.findChild<QTreeView *>("tree");
    tree->selectionModel()->select(index,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    chooser.enregistrer();
    // With no signal the list is empty, and the callers' size check fails instead of first() being
    // called on an empty spy.
    return spy.isEmpty() ? QList<QVariant>() : spy.first();
}

} // namespace

// Follows the four arguments of coller_menu for a group row and for two entries below it. The id
// and the final flag tell them apart: "0" and true for the group, the entry's own id, such as "7",
// and false for an entry.
TEST(WidgetPaste, GroupRowsPasteTheWholeClipboardAndEntriesKeepTheirTitle)
{
    TestEnvironment environment;
    WidgetPaste chooser;
    chooser.clear_menu();
    QStandardItem *materials = chooser.append_titre("Material");
    chooser.append_element(materials, "Ouvrage", "Material", "7");
    chooser.append_element(materials, "Coller le mur", "Material", "8");
    chooser.append_titre("Something else");
    chooser.chargement();
    QStandardItemModel *model = chooser.model_coller;
    // The group was appended as "Material", but its row shows another word, and that word is what
    // a click reports as the title.
    EXPECT_EQ(model->item(0)->text(), "Ouvrage");
    EXPECT_EQ(model->item(1)->text(), "Something Else");

    const QList<QVariant> group = click(chooser, model->index(0, 0));
    ASSERT_EQ(group.size(), 4);
    EXPECT_EQ(group.at(0).toString(), "Ouvrage");
    EXPECT_EQ(group.at(1).toString(), "Material");
    EXPECT_EQ(group.at(2).toString(), "0");
    EXPECT_TRUE(group.at(3).toBool());

    // An entry named like the kind's word is that entry, not the whole clipboard.
    chooser.chargement();
    // The inner index is the group row and the outer one its first child, here the entry with id
    // "7".
    const QList<QVariant> entry = click(chooser, model->index(0, 0, model->index(0, 0)));
    ASSERT_EQ(entry.size(), 4);
    EXPECT_EQ(entry.at(0).toString(), "Ouvrage");
    EXPECT_EQ(entry.at(2).toString(), "7");
    EXPECT_FALSE(entry.at(3).toBool());

    // The chooser is loaded again before each further click, and the indexes are taken from the
    // model afterwards, since a reload may invalidate older ones.
    chooser.chargement();
    const QList<QVariant> named = click(chooser, model->index(1, 0, model->index(0, 0)));
    ASSERT_EQ(named.size(), 4);
    EXPECT_EQ(named.at(0).toString(), "Coller le mur");
    EXPECT_EQ(named.at(2).toString(), "8");
    // Handling the click leaves the chooser hidden.
    EXPECT_FALSE(chooser.isVisible());
}
