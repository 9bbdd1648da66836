#pragma once

#include <QString>

#include <functional>

// Hands files, folders and web addresses to the desktop's opener (xdg-open), which finds the
// program for them, and learns whether one took them. xdg-open answers with its exit code: 0
// when a program opened the target, another number when none could (no PDF reader on the
// computer, say). That answer is read when the opener ends, from the event loop, so the window
// never waits for it; a missing or crashed opener counts as one that could not open the target.
class DesktopOpener
{
public:
    using NotOpened = std::function<void()>;

    // Starts the opener on an absolute local path or on an address with a scheme; `not_opened`
    // runs later if it could not open it. False, with nothing started, for any other target or
    // without a running application.
    static bool open(const QString &target, NotOpened not_opened);
    // The openers started that have not answered yet.
    static int running();
};
