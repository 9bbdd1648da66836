#pragma once

#include <QPointer>
#include <QRect>

class QWidget;

// Places dialogs and tool windows on a screen and fits them to it.
class DialogMover
{
public:
    // Places `widget_current` on the screen of `widget_parent` (the primary screen without a
    // parent). False when there is no screen to place it on.
    static bool move_window(QWidget *widget_parent, QWidget *widget_current,
                            bool always_center = false);
    // Centres `widget_current` on the main window (on the primary screen before there is one).
    bool move_center_main(QWidget *widget_current) const;

    QWidget *main_windows() const;
    void set_main_windows(QWidget *main_window);

    // The fitting rules on a given area: `window` is the window's position and size, `frame`
    // its frame size for that size, `parent_frame` the parent's frame (null to skip centring on
    // it). Returns the new position of the frame and the new size.
    struct Placement
    {
        QPoint position;
        QSize size;
    };
    static Placement fit(const QRect &area, const QRect &window, const QSize &frame_margins,
                         const QRect &parent_frame, bool always_center, bool maximized_on);

private:
    QPointer<QWidget> m_main_windows;
};

extern DialogMover windows_mover;
