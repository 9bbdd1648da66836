#pragma once

#include <functional>

// A step of long work that touches neither the tree nor a window, only files and data of its
// own (a big file flushed to the disk, the former catalog copied into its backups, the tables
// of a walk freed), during which the window may go on painting the busy window. The window
// layer installs the runner (BusyWindow: the step on a thread of its own while a busy window
// is shown); without one, or outside the window's thread, the step runs right here. What the
// step tells the user (show_user_message) is shown on the calling thread once it ends.
class WorkAside
{
public:
    using Step = std::function<void()>;
    using Runner = std::function<void(const Step &step)>;

    // Runs the step and returns once it ended.
    static void run(const Step &step);
    // The runner, or none: every step then runs where it is asked for.
    static void set_runner(Runner runner);
};
