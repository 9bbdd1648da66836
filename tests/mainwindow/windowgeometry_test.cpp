#include "mainwindow/windowgeometry.h"

#include <gtest/gtest.h>

namespace {

ScreenArea screen(int left, int width, int height, int task_bar = 40)
{
    return {QRect(left, 0, width, height - task_bar), QSize(width, height)};
}

} // namespace

TEST(WindowGeometry, StoredHeightIsBoundedByTheScreenHeightLess71)
{
    const WindowPlacement placement =
        fit_window_to_screens({screen(0, 1920, 1080)}, 0, QRect(0, 0, 1275, 2000));
    EXPECT_EQ(placement.size, QSize(1275, 1009));
    EXPECT_EQ(placement.center, QRect(0, 0, 1920, 1040).center());
}

TEST(WindowGeometry, ScreenChoiceWidthAndPosition)
{
    const QVector<ScreenArea> two = {screen(0, 1920, 1080), screen(1920, 1280, 1024)};
    // On the right-hand screen: centred there, no wider than it.
    WindowPlacement placement = fit_window_to_screens(two, 0, QRect(2000, 100, 1500, 800));
    EXPECT_EQ(placement.size, QSize(1280, 800));
    EXPECT_EQ(placement.center, two.at(1).available.center());
    // Left of every screen (a removed left-hand monitor): the primary screen.
    placement = fit_window_to_screens(two, 1, QRect(-1500, 100, 1275, 875));
    EXPECT_EQ(placement.center, two.at(1).available.center());
    EXPECT_EQ(placement.size, QSize(1275, 875));
    // A y below the screen counts as 0; a y that leaves too little room lowers nothing but the
    // bound: height + y + 71 within the screen.
    placement = fit_window_to_screens(two, 0, QRect(10, 5000, 1275, 875));
    EXPECT_EQ(placement.size, QSize(1275, 875));
    placement = fit_window_to_screens(two, 0, QRect(10, -30, 1275, 1050));
    EXPECT_EQ(placement.size, QSize(1275, 1009));
    // Two screens with the same left edge: the later one counts.
    const QVector<ScreenArea> stacked = {screen(0, 1920, 1080), screen(0, 1024, 768)};
    placement = fit_window_to_screens(stacked, 0, QRect(100, 0, 1275, 875));
    EXPECT_EQ(placement.size, QSize(1024, 697));
}
