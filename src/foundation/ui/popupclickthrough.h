#pragma once

#include <QObject>

class QWidget;

// A popup closes at a press outside it. Windows then hands that press to the window under the
// pointer; the other platforms drop it, so that after typing in a field with a completion list
// the first click on the tree only closed the list. Installed on a popup, this closes it at
// such a press and hands the press on, on every platform alike: to the widget under the
// pointer, which takes the focus as a click gives it.
class PopupClickThrough : public QObject
{
    Q_OBJECT

public:
    // Watches the popup; install it after the popup's other filters, so that it goes first.
    static void install(QWidget *popup);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PopupClickThrough(QWidget *popup);
};
