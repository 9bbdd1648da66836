/*
 * Works out where a window goes and how large it may be, then applies it. move_window collects the
 * screen, frame and parent geometry and passes it to fit, which only calculates on rectangles and
 * touches no widget. move_center_main takes the same path with the stored main window as parent
 * and centring on. Without a parent the window is centred on the primary screen at its present
 * size.
 */
#include "dialogmover.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

DialogMover windows_mover;

QWidget *DialogMover::main_windows() const
{
    return m_main_windows;
}

void DialogMover::set_main_windows(QWidget *main_window)
{
    m_main_windows = main_window;
}

DialogMover::Placement DialogMover::fit(const QRect &area, const QRect &window,
                                        const QSize &frame_margins, const QRect &parent_frame,
                                        bool always_center, bool maximized_on)
{
    Placement result{window.topLeft(), window.size()};
    const bool too_wide = window.width() > area.width();
    const bool too_tall = window.height() > area.height();
    // Only the side that is too long shrinks, to nine tenths of the area: a 2000 x 800 window on a
    // 1920 x 1040 area becomes 1728 x 800.
    if (too_wide)
        result.size.setWidth(area.width() * 9 / 10);
    if (too_tall)
        result.size.setHeight(area.height() * 9 / 10);

    // The size limits above still hold for such a window, but both centring rules below are
    // skipped.
    if (maximized_on) {
        result.position = QPoint(area.left(), 0);
        return result;
    }

    const QSize frame = result.size + frame_margins;
    const int left = result.position.x();
    const int top = result.position.y();
    // Touching the left or top edge already counts as outside, while the right and bottom edges
    // may be reached exactly. On a 1920 x 1040 area at 0,0, an 800 x 600 window at 0,100 is
    // therefore centred: with margins of 16 x 39 its frame is 816 x 639 and goes to 552,201.
    const bool outside = left <= area.left() ||
                         left + result.size.width() > area.x() + area.width() ||
                         top <= area.top() || top + result.size.height() > area.y() + area.height();
    if (outside) {
        result.position = QPoint(area.x() + area.width() / 2 - frame.width() / 2,
                                 area.y() + area.height() / 2 - frame.height() / 2);
    } else if (always_center && !parent_frame.isNull()) {
        // Reached only by a window inside the area, as centring on the screen comes first. A frame
        // 600 wide on a parent at x 100, 1000 wide, goes to x 300.
        result.position = QPoint(parent_frame.x() + (parent_frame.width() - frame.width()) / 2,
                                 parent_frame.y() + (parent_frame.height() - frame.height()) / 2);
    }
    return result;
}

bool DialogMover::move_window(QWidget *widget_parent, QWidget *widget_current, bool always_center)
{
    if (!widget_current)
        return false;
    const QSize margins = widget_current->frameGeometry().size() - widget_current->size();

    if (!widget_parent) {
        QScreen *screen = QGuiApplication::primaryScreen();
        if (!screen)
            return false;
        const QRect area = screen->availableGeometry();
        const QSize frame = widget_current->size() + margins;
        widget_current->move(area.x() + area.width() / 2 - frame.width() / 2,
                             area.y() + area.height() / 2 - frame.height() / 2);
        return true;
    }

    widget_current->raise();
    QScreen *screen = widget_parent->screen();
    if (!screen)
        return false;
    const bool maximized_on = widget_current->property("ismaximized_on").toBool();
    // A window given as its own parent has no other frame to be centred on; the null rectangle
    // turns that rule off in fit.
    const QRect parent_frame =
        widget_parent == widget_current ? QRect() : widget_parent->frameGeometry();
    const Placement placement =
        fit(screen->availableGeometry(), QRect(widget_current->pos(), widget_current->size()),
            margins, parent_frame, always_center, maximized_on);
    if (placement.size != widget_current->size())
        widget_current->resize(placement.size);
    widget_current->move(placement.position);
    return true;
}

bool DialogMover::move_center_main(QWidget *widget_current) const
{
    return move_window(m_main_windows, widget_current, true);
}
