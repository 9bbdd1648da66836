/*
 * Fills a history popup from five numbered records and checks what it lists, highlights and sends.
 * Hovering or pressing a row stands for the run from the top down to that row, and a press sends
 * the ids of that run through the signal that fits the popup's mode. The signal spies are created
 * before the press, since they record only what is emitted after that.
 */
#include "treerows.h"

#include "tree/history/actionsdata.h"
#include "tree/view/widgethistory.h"

#include "foundation/interfacetables.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Five records, "Action 1" the oldest.
void fill(ActionsData &actions)
{
    for (int number = 1; number <= 5; ++number)
        actions.action_move_ele(QStringLiteral("Action %1").arg(number), QString(), number,
                                number + 1);
}

QStringList entries(const WidgetHistory &popup)
{
    QStringList texts;
    for (int row = 0; row < popup.count(); ++row)
        texts.append(popup.item(row)->text());
    return texts;
}

QList<int> selected_rows(const WidgetHistory &popup)
{
    // Going through the rows in order gives an ascending list, whatever order they were selected
    // in.
    QList<int> rows;
    for (int row = 0; row < popup.count(); ++row) {
        if (popup.item(row)->isSelected())
            rows.append(row);
    }
    return rows;
}

void press(WidgetHistory &popup, int row)
{
    // The press goes to the viewport, which receives an item view's mouse events and whose
    // coordinates visualItemRect() uses. No release follows: the press alone must trigger the
    // popup.
    QTest::mousePress(popup.viewport(), Qt::LeftButton, Qt::NoModifier,
                      popup.visualItemRect(popup.item(row)).center());
}

} // namespace

TEST(WidgetHistory, ListsTheRecordsNewestFirstOnceEach)
{
    ActionsData actions;
    fill(actions);
    WidgetHistory popup(nullptr, WidgetHistory::mode_undo);
    popup.chargement(actions);
    // A second load must replace the entries; if it added to them, ten would be listed.
    popup.chargement(actions);
    EXPECT_EQ(entries(popup),
              QStringList({"Action 5", "Action 4", "Action 3", "Action 2", "Action 1"}));
    // The ids run from oldest to newest, the reverse of the rows: row 0 matches the last id.
    const QList<int> ids = actions.action_get_list();
    EXPECT_EQ(popup.item(0)->data(WidgetHistory::index_action).toInt(), ids.last());
    EXPECT_EQ(popup.item(0)->toolTip(), QStringLiteral("Action 5"));
    EXPECT_EQ(popup.item(0)->font().pointSize(), taille_police_menu);
    EXPECT_FALSE(popup.item(0)->icon().isNull());
    EXPECT_TRUE(popup.windowFlags().testFlag(Qt::Popup));

    // The null record gives no row, and the five earlier entries are gone.
    popup.chargement(QList<ActionInfo *>{nullptr, actions.newest()});
    EXPECT_EQ(entries(popup), QStringList({"Action 5"}));
}

TEST(WidgetHistory, HoverHighlightsTheRunAndAPressSendsItNewestFirst)
{
    ActionsData actions;
    fill(actions);
    WidgetHistory popup(nullptr, WidgetHistory::mode_undo);
    popup.chargement(actions);
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    QSignalSpy undo(&popup, &WidgetHistory::undo_selection_signal);
    QSignalSpy redo(&popup, &WidgetHistory::redo_selection_signal);

    popup.item_hovered(popup.item(2));
    EXPECT_EQ(selected_rows(popup), QList<int>({0, 1, 2}));
    // Moving back up shrinks the run: row 2 is no longer selected.
    popup.item_hovered(popup.item(1));
    EXPECT_EQ(selected_rows(popup), QList<int>({0, 1}));

    // The hover left two rows selected, yet the press on row 2 sends three records. Row r holds
    // ids[4 - r], so rows 0, 1 and 2 give ids[4], ids[3] and ids[2].
    press(popup, 2);
    const QList<int> ids = actions.action_get_list();
    ASSERT_EQ(undo.count(), 1);
    EXPECT_EQ(undo.first().first().value<QList<int>>(), QList<int>({ids[4], ids[3], ids[2]}));
    EXPECT_EQ(popup.selected_events(), QList<int>({ids[4], ids[3], ids[2]}));
    EXPECT_EQ(redo.count(), 0);
    EXPECT_FALSE(popup.isVisible());

    // The top entry is the record the undo button would replay.
    popup.show();
    // The popup is shown again without a new load, so its entries must have outlived the first
    // press. Now the run is a single record.
    press(popup, 0);
    ASSERT_EQ(undo.count(), 2);
    EXPECT_EQ(undo.last().first().value<QList<int>>(), QList<int>({actions.newest()->action_id}));
}

TEST(WidgetHistory, ARedoPopupSendsRedoRuns)
{
    ActionsData actions;
    fill(actions);
    WidgetHistory popup(nullptr, WidgetHistory::mode_redo);
    popup.chargement(actions);
    popup.show();
    QSignalSpy undo(&popup, &WidgetHistory::undo_selection_signal);
    QSignalSpy redo(&popup, &WidgetHistory::redo_selection_signal);
    press(popup, 1);
    EXPECT_EQ(undo.count(), 0);
    ASSERT_EQ(redo.count(), 1);
    // Row 1 gives a run of two, rows 0 and 1.
    EXPECT_EQ(redo.first().first().value<QList<int>>().size(), 2);

    // Any other mode sends nothing.
    WidgetHistory other(nullptr, QStringLiteral("other"));
    other.chargement(actions);
    QSignalSpy other_undo(&other, &WidgetHistory::undo_selection_signal);
    QSignalSpy other_redo(&other, &WidgetHistory::redo_selection_signal);
    // Row 3 stands for four records, rows 0 to 3, so the selection still works in a mode that
    // sends nothing.
    other.setCurrentRow(3);
    other.item_selected();
    EXPECT_EQ(other.selected_events().size(), 4);
    // Counts cannot be negative, so a sum of 0 means that neither signal was sent.
    EXPECT_EQ(other_undo.count() + other_redo.count(), 0);
}
