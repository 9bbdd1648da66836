#pragma once

#include <QString>

#include <functional>

// Hands files, folders and web addresses to the desktop's opener (xdg-open), which finds the
// program for them, and learns whether one took them. That answer is read when the opener
// ends, from the event loop, so the window never waits for it.
//
// Only the opener's own refusal counts as "nothing opened": its failure codes within the first
// seconds (no program found, the one found failed to start), its "no method available" (3)
// whenever it comes, or no opener at all. Without a desktop session xdg-open runs the program
// it found and waits for it, passing on that program's exit code when the user closes it: a
// failure code after the first seconds says nothing about the opening.
class DesktopOpener
{
public:
    using NotOpened = std::function<void()>;
    using Settled = std::function<void()>;

    // xdg-open's code when it found no program for the target.
    static constexpr int no_method_code = 3;
    // How long a failure code of the opener is its own refusal.
    static constexpr int default_refusal_ms = 8000;
    // How long an opening counts as under way at most: past it, the opener is taken as running
    // the program it found (xdg-open tries up to a dozen ways in turn, some 15 s under load).
    static constexpr int default_under_way_ms = 20000;

    // Starts the opener on an absolute local path or on an address with a scheme; `not_opened`
    // runs later if it could not open it, `settled` once the opening is no longer under way
    // (before `not_opened`). True too, with nothing started, when that target is already under
    // way: a second ask (a second click) is the same opening. False, with nothing started, for
    // any other target or without a running application.
    static bool open(const QString &target, NotOpened not_opened, Settled settled = {});
    // The openers started that have not answered yet.
    static int running();
    // True while the opening of `target` is under way: started, not answered, not past the
    // under-way time.
    static bool under_way(const QString &target);
    // The two times above, which tests shorten.
    static void set_times(int refusal_ms, int under_way_ms);
};
