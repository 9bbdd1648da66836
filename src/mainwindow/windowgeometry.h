#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

// Where the main window opens: the stored position only picks the screen and bounds the
// height; the window always opens centred on that screen.

// Room kept below the window for the task bar.
constexpr int window_height_margin = 71;

struct ScreenArea
{
    QRect available; // the screen's available area
    QSize size;      // the screen's full size
};

struct WindowPlacement
{
    QSize size;
    QPoint center; // where the window frame's centre goes
};

// `stored` holds the stored position and size; `primary` indexes `screens`.
WindowPlacement fit_window_to_screens(const QVector<ScreenArea> &screens, int primary,
                                      const QRect &stored);
