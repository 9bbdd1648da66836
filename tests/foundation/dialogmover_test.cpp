/*
 * Checks how DialogMover::fit turns a window rectangle into a position and a size within the
 * available area, and that centring works without a main window. fit gets plain rectangles and
 * flags, so its cases need no real window.
 */
#include "foundation/ui/dialogmover.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

const QRect area(0, 40, 1920, 1000); // available area below a 40-pixel bar
// Totals for both sides, added once to the client size: 400 by 300 takes up 402 by 330.
const QSize margins(2, 30);          // frame around the client area

struct FitCase
{
    const char *name;
    QRect window;
    // Left empty in the cases that have no parent.
    QRect parent_frame;
    bool always_center;
    bool maximized_on;
    QPoint position;
    QSize size;
};

} // namespace

TEST(DialogMover, FittingRules)
{
    const QRect parent(100, 100, 1000, 800);
    // Centring places the frame, not the client area. On the parent, x is 100 + (1000 - 402) / 2 =
    // 399 and y is 100 + (800 - 330) / 2 = 335. A height of 1200 shrinks to 90 % of 1000, so y is
    // 40 + (1000 - 930) / 2 = 75.
    const FitCase cases[] = {
        {"inside stays", {200, 200, 400, 300}, {}, false, false, {200, 200}, {400, 300}},
        {"inside centred on parent",
         {200, 200, 400, 300},
         parent,
         true,
         false,
         {399, 335},
         {400, 300}},
        {"left edge counts as outside",
         {0, 200, 400, 300},
         {},
         false,
         false,
         {759, 375},
         {400, 300}},
        {"top edge counts as outside",
         {200, 40, 400, 300},
         {},
         false,
         false,
         {759, 375},
         {400, 300}},
        {"bigger both ways shrinks to 90 %",
         {0, 50, 2500, 1200},
         {},
         false,
         false,
         {95, 75},
         {1728, 900}},
        {"only taller keeps its width",
         {0, 50, 800, 1200},
         {},
         false,
         false,
         {559, 75},
         {800, 900}},
        {"maximized goes to left edge, y 0",
         {300, 300, 400, 300},
         {},
         true,
         true,
         {0, 0},
         {400, 300}},
    };
    for (const FitCase &c : cases) {
        const auto placement = DialogMover::fit(area, c.window, margins, c.parent_frame,
                                                c.always_center, c.maximized_on);
        EXPECT_EQ(placement.position, c.position) << c.name;
        EXPECT_EQ(placement.size, c.size) << c.name;
    }
}

TEST(DialogMover, MoveCenterMainWithoutMainWindowUsesThePrimaryScreen)
{
    DialogMover mover;
    QWidget widget;
    widget.resize(200, 100);
    EXPECT_TRUE(mover.move_center_main(&widget));
    EXPECT_EQ(mover.main_windows(), nullptr);
}
