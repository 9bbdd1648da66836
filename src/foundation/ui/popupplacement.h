#pragma once

#include <QPoint>

class QWidget;

// Where popups open: under the button that calls them, kept on the button's screen.

// The screen position of the widget's bottom-left corner (where menus open).
QPoint find_global_point(QWidget *widget);

// Moves the popup under the button, left edges aligned; right edges aligned when the popup
// would pass the screen's right edge or `force_left` is asked; above the button when it would
// pass the bottom. The popup is not shown.
void move_widget_under_button(QWidget *button, QWidget *popup, bool force_left = false);
