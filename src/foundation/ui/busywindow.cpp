#include "busywindow.h"

#include "splash.h"

#include "foundation/workaside.h"
#include "foundation/workpulse.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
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

// The busy windows on screen.
QVector<Splash *> shown_splashes()
{
    QVector<Splash *> shown;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        auto *splash = qobject_cast<Splash *>(window);
        if (splash != nullptr && splash->isVisible())
            shown.append(splash);
    }
    return shown;
}

// When the busy window was last kept painted: it is painted at most ten times a second.
QElapsedTimer &last_kept_painted()
{
    static QElapsedTimer since;
    return since;
}

bool keep_painted_due()
{
    return !last_kept_painted().isValid() || last_kept_painted().elapsed() >= 100;
}

} // namespace

BusyWindow::BusyWindow(Splash *splash, int element_rows)
{
    if (splash == nullptr || !needed(element_rows) || splash->isVisible())
        return;
    splash->splash_show(tr("Traitement en cours ..."));
    // Shown, it has just been painted: the next paint is due a tenth of a second later.
    last_kept_painted().start();
    m_shown = splash;
}

BusyWindow::~BusyWindow()
{
    end();
}

void BusyWindow::keep_painted()
{
    if (!keep_painted_due())
        return;
    last_kept_painted().start();
    const QVector<Splash *> shown = shown_splashes();
    show_progress(shown);
    // Painted again at each call, whether its bar moved or not: the bar of a long stretch
    // counted in big pieces may stay where it is for a second, and the endless bar asks for its
    // paints from its animation's timer, which a pass of the event loop now and then often
    // missed. The paint is asked for here, and done in this pass.
    for (Splash *splash : shown)
        splash->update();
    const OtherWindowsHeldBack held;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void BusyWindow::show_progress(const QVector<Splash *> &splashes)
{
    const qint64 total = WorkPulse::total();
    const qint64 done = std::min(WorkPulse::done(), total);
    const QLocale locale;
    const QString text =
        total > 0 ? tr("%1 sur %2").arg(locale.toString(done), locale.toString(total)) : QString();
    for (Splash *splash : splashes)
        splash->set_progress(done, total, text);
}

void BusyWindow::repaint_shown()
{
    static QElapsedTimer since;
    if (since.isValid() && since.elapsed() < 100)
        return;
    since.start();
    const QVector<Splash *> shown = shown_splashes();
    show_progress(shown);
    // The widget's own repaint: the splash screen's runs the event loop, which would let a
    // pending panel rebuild or any timer into the middle of the view's step.
    for (QWidget *splash : shown)
        splash->repaint();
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
        // keep_painted paces the paints itself (and sets the bar to how far the work is): pacing
        // the calls alike made every other one come a moment too early for it, and the window
        // went unpainted twice as long.
        static QElapsedTimer since;
        if (since.isValid() && since.elapsed() < 10)
            return;
        since.start();
        // The windows are looked through only when a paint is due: among thousands of widgets
        // that takes a while of its own.
        if (keep_painted_due() && !shown_splashes().isEmpty())
            keep_painted();
    });
    // Without a busy window on screen the step runs at once: no thread for a small file.
    WorkAside::set_runner([](const WorkAside::Step &step) {
        if (shown_splashes().isEmpty())
            step();
        else
            run_aside(step);
    });
}

void BusyWindow::paint_now()
{
    if (!m_shown)
        return;
    show_progress({m_shown.data()});
    m_shown->repaint();
}

void BusyWindow::end()
{
    if (m_shown)
        m_shown->close();
    m_shown.clear();
}
