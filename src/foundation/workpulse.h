#pragma once

#include <functional>

// The beat of long work on the window's thread (a catalog read, an undo of thousands of rows):
// the work calls beat() for each piece it handles, and every `pieces_per_call` beats the
// handler the program installed runs (the busy window keeps its bar going). Without a handler,
// or outside the window's thread, a beat only counts.
class WorkPulse
{
public:
    static constexpr int pieces_per_call = 256;

    static void beat()
    {
        if (++s_count >= pieces_per_call)
            call();
    }
    // A beat for a big piece of work (a step of a few tenths of a second): the handler runs now.
    static void now()
    {
        s_count = 0;
        call();
    }
    // The handler, or none; it decides itself how often it does anything.
    static void set_handler(std::function<void()> handler);

private:
    static void call();

    // Per thread: a reader may run outside the window's thread.
    static inline thread_local int s_count = 0;
};
