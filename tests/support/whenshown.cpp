/*
 * Schedules the answer to a modal dialog or popup: both public functions pass a finder and an
 * action to one helper, which sets two single-shot timers.
 */
#include "whenshown.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>

namespace {

constexpr int give_up_ms = 10000;

void when_open(QWidget *(*find)(), const std::function<void(QWidget *)> &action)
{
    // Fires only from an event loop, so call this before the blocking call that opens the widget.
    QTimer::singleShot(0, [find, action] {
        if (QWidget *widget = find())
            action(widget);
    });
    QTimer::singleShot(give_up_ms, [find] {
        if (QWidget *widget = find())
            widget->close();
    });
}

} // namespace

void when_shown(const std::function<void(QWidget *dialog)> &action)
{
    when_open(&QApplication::activeModalWidget, action);
}

void when_popup(const std::function<void(QMenu *menu)> &action)
{
    when_open(&QApplication::activePopupWidget, [action](QWidget *popup) {
        if (auto *menu = qobject_cast<QMenu *>(popup))
            action(menu);
    });
}
