#pragma once

#include <QtGlobal>

#include <functional>

// The beat of long work on the window's thread (a catalog read, an undo of thousands of rows):
// the work calls beat() for each piece it handles, and every `pieces_per_call` beats the
// handler the program installed runs (the busy window keeps its bar going). Without a handler,
// or outside the window's thread, a beat only counts.
//
// Work that knows how much it has to do says so for as long as it runs, and how far it is:
//
//     WorkPulse::Progress progress(rows.size());
//     for (...) { ...; progress.advance(); }     // beats as it goes
//
// The handler then reads done() of total() (the busy window shows its bar filling).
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

    // How far the work that runs is: `done` pieces of `total`; a total of 0 when no work said
    // how much it has to do.
    static qint64 done();
    static qint64 total();

    // One stretch of work of `total` pieces, from its making to its end. A stretch made inside
    // another one stands for it while it lasts (the bar shows the part that runs), then the
    // outer one is shown again as it was. Made and ended on one thread.
    class Progress
    {
    public:
        explicit Progress(qint64 total);
        ~Progress();
        Progress(const Progress &) = delete;
        Progress &operator=(const Progress &) = delete;

        // `pieces` more are done (never past the total); a beat for each.
        void advance(qint64 pieces = 1);
        // The pieces done so far are `done`; one beat.
        void set_done(qint64 done);

    private:
        qint64 m_total;
        qint64 m_done = 0;
        qint64 m_outer_total;
        qint64 m_outer_done;
    };

private:
    static void call();

    // Per thread: a reader may run outside the window's thread.
    static inline thread_local int s_count = 0;
};
