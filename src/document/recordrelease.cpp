/*
 * Frees action records in timed slices, so that dropping many of them does not hold up the event
 * loop. hold takes ownership without starting anything; command_ended starts the timer, and each
 * slice restarts it while records remain. Destruction frees the rest at once.
 */
#include "recordrelease.h"

#include "tree/history/actioncommand.h"

#include <QElapsedTimer>

#include <iterator>
#include <utility>

RecordRelease::RecordRelease(std::function<bool()> may_release, QObject *parent)
    : QObject(parent), m_may_release(std::move(may_release))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RecordRelease::release_slice);
}

RecordRelease::~RecordRelease()
{
    release_all();
}

void RecordRelease::hold(std::vector<std::unique_ptr<ActionInfo>> records)
{
    m_held.insert(m_held.end(), std::make_move_iterator(records.begin()),
                  std::make_move_iterator(records.end()));
}

void RecordRelease::command_ended()
{
    if (holding() && !m_timer.isActive())
        m_timer.start(start_delay_ms);
}

void RecordRelease::release_all()
{
    m_timer.stop();
    m_held.clear();
}

void RecordRelease::release_slice()
{
    // Left for the end of the command or replay running, which starts the timer again.
    if (m_may_release && !m_may_release())
        return;
    QElapsedTimer slice;
    slice.start();
    // Time is checked between records, so one record is freed whole even if it overruns the slice.
    while (!m_held.empty() && slice.elapsed() < slice_ms) {
        std::unique_ptr<ActionInfo> record = std::move(m_held.back());
        m_held.pop_back();
        // A command of thousands of steps is freed a step at a time.
        if (auto *command = dynamic_cast<ActionCommand *>(record.get())) {
            // The steps go to the back and are taken next, a command among them being opened
            // likewise.
            std::vector<std::unique_ptr<ActionInfo>> steps = command->take_steps();
            m_held.insert(m_held.end(), std::make_move_iterator(steps.begin()),
                          std::make_move_iterator(steps.end()));
        }
    }
    // The zero delay returns to the event loop between slices.
    if (holding())
        m_timer.start(0);
}
