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

// Waits, events running, until `window` is in front of `below` and stays so for a while (the
// window manager may still act on requests already sent); false when it is not after `ms`.
bool settles_in_front(const QWidget *window, const QList<const QWidget *> &below, int ms = 3000);

// For failure messages: the stacking with the windows named.
QString describe(const QList<QPair<QString, const QWidget *>> &windows);

} // namespace WindowStack
