#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QVector>

#include <functional>

class Splash;

// Shows the busy window for the length of one command that touches many elements, and closes
// it when the command ends, however it ends:
//
//     BusyWindow busy(document->loading(), touched_rows);
//     ... the work ...
//     busy.end();     // before a question, which must not wait under the busy window
//
// A busy window already shown by an enclosing command is left to that command.
class BusyWindow
{
    Q_DECLARE_TR_FUNCTIONS(BusyWindow)

public:
    // Element rows (folders, materials, components, links) from which a command shows the busy
    // window. Walking, filtering or moving about 5,000 element rows takes some half a second on
    // the catalogs users keep (tens of attribute rows per material); below it the window would
    // only flash.
    static constexpr int element_rows_threshold = 5000;

    BusyWindow(Splash *splash, int element_rows);
    ~BusyWindow();
    BusyWindow(const BusyWindow &) = delete;
    BusyWindow &operator=(const BusyWindow &) = delete;

    // Closes the window now, when this guard showed it.
    void end();
    // Paints the window this guard shows now, before a long stretch of work that does not beat
    // often: the paced paints would leave it unpainted for up to their pace more.
    void paint_now();

    static bool needed(int element_rows) { return element_rows >= element_rows_threshold; }

    // Called now and then by a long command: at most ten times a second, the busy window is
    // painted (its bar goes on, or fills as far as the work says it is: WorkPulse::Progress),
    // the user's input and the other windows' paints and timers waiting for the end.
    static void keep_painted();
    // Paints a shown busy window now, at most ten times a second, and nothing else: no event is
    // handled. For a step of a view's own (its layout of hundreds of thousands of rows), which
    // no event may reach before it ends.
    static void repaint_shown();

    // Runs `work` on a thread of its own, the busy window kept painted until it ends. For work
    // that only reads (a file's check, the writing of a save): the tree and the windows are the
    // window thread's alone.
    static void run_aside(const std::function<void()> &work);

    // Makes the beats of long work (WorkPulse) keep a shown busy window painted, and the steps
    // of work that only touch files (WorkAside) run aside while a busy window is shown.
    static void follow_work_pulse();

private:
    // The busy windows' bars follow WorkPulse's stretch of work, "n of N" on them.
    static void show_progress(const QVector<Splash *> &splashes);

    QPointer<Splash> m_shown;
};
