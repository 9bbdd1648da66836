#pragma once

#include <functional>

class QMenu;
class QWidget;

// Answers a modal dialog or popup menu that a test opens, so that its loop never blocks:
// `action` runs on it once its loop runs, and whatever happens it is closed after ten seconds
// (the test then fails on what it expected).

void when_shown(const std::function<void(QWidget *dialog)> &action);
void when_popup(const std::function<void(QMenu *menu)> &action);
