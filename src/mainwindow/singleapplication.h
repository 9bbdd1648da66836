#pragma once

#include "commandline.h"

#include <QApplication>
#include <QString>

#include <memory>

class Mainwindow;
class QSharedMemory;

// The program's application object: Qt's, plus the guard that keeps the editor to one instance
// per user session. The guard holds a one-byte shared-memory segment keyed by the application
// name for as long as the program runs.
class SingleApplication : public QApplication
{
    Q_OBJECT

public:
    SingleApplication(int &argc, char **argv);
    ~SingleApplication() override;

    // True when another process already held the segment at start.
    bool running() const { return m_running; }

    // Checks the guard, reads the command line, then runs the plug-in menu mode or builds the
    // main window. Returns the window, or nothing when the program is to end with exit_code().
    std::unique_ptr<Mainwindow> ex_manager();
    // True, after telling the user, when another editor really runs: the start then ends with
    // exit code 1. A segment left behind by a crashed editor does not count.
    bool app_error_message();

    int exit_code() const { return m_exit_code; }

    // Runs the window's event loop up to its close and ends the process with its exit code: the
    // guard goes with the last window, so that a new start meets no editor on its way out, and
    // the window and its catalog trees are not taken apart one object at a time.
    [[noreturn]] void run(std::unique_ptr<Mainwindow> window);
    // Gives up the guard: another editor may start.
    void release_guard();

private:
    std::unique_ptr<QSharedMemory> m_guard;
    bool m_running = false;
    int m_exit_code = 0;
};

// The program's look: version, "Fusion" style, tooltip style sheet and application font.
void set_application_looks(QApplication &application);

// The already-running message in an interface language (English for any language without one);
// fixed texts, not translated.
QString already_running_message(const QString &language);
