/*
 * Copies a window's current size and maximized state into a JSON settings group.
 */
#include "windowsize.h"

#include <QScreen>
#include <QWidget>

void window_size_to_settings(const QWidget &window, nlohmann::ordered_json &settings)
{
    const QScreen *screen = window.screen();
    if (window.isMaximized() && screen) {
        // geometry() covers the whole screen, taskbars included, unlike availableGeometry().
        settings["height"] = screen->geometry().height();
        settings["width"] = screen->geometry().width();
        settings["ismaximized_on"] = true;
    } else {
        settings["height"] = window.height();
        settings["width"] = window.width();
        settings["ismaximized_on"] = false;
    }
}
