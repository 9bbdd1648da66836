#pragma once

#include <QList>
#include <QWidget>

// What the window manager of the display says about the program's windows, read from the root
// window's properties: the order it stacks them in and the window it made active.
namespace WindowStack {

// The managed windows, bottom first.
QList<WId> stacking();
WId active();

// True when `window` is the active window and stacked above every window of `below`.
bool in_front(const QWidget *window, const QList<const QWidget *> &below);

// Waits, events running, until `window` is in front of `below` and is still found there at
// the next few readings of the window manager's state (it may still act on requests already
// sent); false when that has not come after `ms`, a bound for a machine under heavy load.
bool settles_in_front(const QWidget *window, const QList<const QWidget *> &below, int ms = 30000);

// For failure messages: the stacking with the windows named.
QString describe(const QList<QPair<QString, const QWidget *>> &windows);

} // namespace WindowStack
