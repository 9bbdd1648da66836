#pragma once

#include <QPointer>
#include <QSplashScreen>

class QLabel;
class QProgressBar;

// The busy window: a small frameless box with a title and an endless progress bar, shown on
// top while a long task runs on the GUI thread. The caller closes it when the task ends. A task
// that knows how far it is fills the bar instead (set_progress).
//
//     splash.splash_show(tr("Chargement en cours ..."));
//     load();           // holds the GUI thread
//     splash.close();
class Splash : public QSplashScreen
{
    Q_OBJECT

public:
    Splash();

    // Shows the window, centred on the main window, with `message` as its title, and returns
    // once it is on screen and painted (or after a second at most), the window under it painted
    // too: the task that follows leaves no event loop to draw them, and a window manager maps a
    // new window only when it gets to it. `over` is the window the task works for (by default the
    // active one): the busy window stands in front of it as its transient, and it comes back in
    // front, active, when the busy window goes.
    void splash_show(const QString &message, QWidget *over = nullptr);

    QString title() const;

    // The bar filled to `done` of `total`, with `text` on it; a total of 0 makes it the endless
    // bar again (as every showing does).
    void set_progress(qint64 done, qint64 total, const QString &text = QString());

protected:
    void paintEvent(QPaintEvent *event) override;
    // The window the task worked for comes back in front: a window manager would otherwise
    // activate any other window of the program, such as the main window.
    void hideEvent(QHideEvent *event) override;

private:
    QPointer<QWidget> m_worked_in;
    QLabel *m_title;
    QProgressBar *m_progress;
    bool m_painted = false;
};
