#include "busywindow.h"

#include "splash.h"

#include "foundation/workpulse.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace {

// While the busy window is kept painted in the middle of a command, the rest waits for the
// command's end as the user's input does: the timers of the other windows' widgets (a tree
// view's pending layout of thousands of rows), the work left to the event loop's next turn on
// QTimers of no interval (a panel's pending rebuild), and the other windows' paints, which are
// asked for again afterwards. The busy window's bar moves on the animation timers, which are
// no QTimers; a window the window system shows again is still painted at once.
class OtherWindowsHeldBack : public QObject
{
public:
    OtherWindowsHeldBack() { QCoreApplication::instance()->installEventFilter(this); }
    ~OtherWindowsHeldBack() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        for (const QPointer<QWidget> &window : qAsConst(m_unpainted)) {
            if (window)
                QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest),
                                            Qt::LowEventPriority);
        }
    }
    OtherWindowsHeldBack(const OtherWindowsHeldBack &) = delete;
    OtherWindowsHeldBack &operator=(const OtherWindowsHeldBack &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Timer && type != QEvent::UpdateRequest)
            return false;
        if (!watched->isWidgetType()) {
            const auto *timer = qobject_cast<const QTimer *>(watched);
            return type == QEvent::Timer && timer != nullptr && timer->interval() == 0;
        }
        auto *widget = static_cast<QWidget *>(watched);
        if (qobject_cast<const Splash *>(widget->window()) != nullptr)
            return false;
        if (type == QEvent::UpdateRequest && !m_unpainted.contains(widget))
            m_unpainted.append(widget);
        return true;
    }

private:
    QVector<QPointer<QWidget>> m_unpainted;
};

} // namespace

BusyWindow::BusyWindow(Splash *splash, int element_rows)
{
    if (splash == nullptr || !needed(element_rows) || splash->isVisible())
        return;
    splash->splash_show(tr("Traitement en cours ..."));
    m_shown = splash;
}

BusyWindow::~BusyWindow()
{
    end();
}

void BusyWindow::keep_painted()
{
    static QElapsedTimer since;
    if (since.isValid() && since.elapsed() < 100)
        return;
    since.start();
    const OtherWindowsHeldBack held;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void BusyWindow::repaint_shown()
{
    static QElapsedTimer since;
    if (since.isValid() && since.elapsed() < 100)
        return;
    since.start();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (qobject_cast<const Splash *>(window) != nullptr && window->isVisible())
            window->repaint();
    }
}

void BusyWindow::run_aside(const std::function<void()> &work)
{
    std::unique_ptr<QThread> worker(QThread::create(work));
    worker->start();
    while (!worker->wait(20))
        keep_painted();
}

void BusyWindow::follow_work_pulse()
{
    WorkPulse::set_handler([] {
        static QElapsedTimer since;
        if (since.isValid() && since.elapsed() < 100)
            return;
        since.start();
        const QWidgetList windows = QApplication::topLevelWidgets();
        const bool shown = std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *window) {
            return qobject_cast<const Splash *>(window) != nullptr && window->isVisible();
        });
        if (shown)
            keep_painted();
    });
}

void BusyWindow::end()
{
    if (m_shown)
        m_shown->close();
    m_shown.clear();
}
