/*
 * Computes screen positions for popups relative to the widget that opens them.
 */
#include "popupplacement.h"

#include <QScreen>
#include <QWidget>

QPoint find_global_point(QWidget *widget)
{
    // A null widget gives the point (0, 0).
    return widget ? widget->mapToGlobal(QPoint(0, widget->height())) : QPoint();
}

void move_widget_under_button(QWidget *button, QWidget *popup, bool force_left)
{
    if (!button || !popup || !button->screen())
        return;
    const QRect available = button->screen()->availableGeometry();
    // A hidden window's frame is not known yet; one not sized by anyone takes the size it asks for.
    QSize size = popup->testAttribute(Qt::WA_Resized) ? popup->size() : popup->sizeHint();
    if (popup->isVisible())
        size = popup->frameGeometry().size();
    const QPoint top_left = button->mapToGlobal(QPoint(0, 0));
    QPoint position(top_left.x(), top_left.y() + button->height());
    // QRect::right() is the last pixel inside, hence the + 1. On a screen 0 to 1919, a 300-wide
    // popup at 1700 would end at 2000, past 1920, so under a 100-wide button it moves to 1500.
    if (force_left || position.x() + size.width() > available.right() + 1)
        position.setX(top_left.x() + button->width() - size.width());
    if (position.y() + size.height() > available.bottom() + 1)
        position.setY(top_left.y() - size.height());
    popup->move(position);
}
