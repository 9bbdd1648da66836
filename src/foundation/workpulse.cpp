#include "workpulse.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <atomic>

namespace {

std::function<void()> &handler()
{
    static std::function<void()> installed;
    return installed;
}

// The stretch shown, which any thread may tell and the window's thread reads.
std::atomic<qint64> shown_done{0};
std::atomic<qint64> shown_total{0};

} // namespace

void WorkPulse::set_handler(std::function<void()> handler_)
{
    handler() = std::move(handler_);
}

qint64 WorkPulse::done()
{
    return shown_done.load(std::memory_order_relaxed);
}

qint64 WorkPulse::total()
{
    return shown_total.load(std::memory_order_relaxed);
}

WorkPulse::Progress::Progress(qint64 total)
    : m_total(std::max<qint64>(total, 0)), m_outer_total(shown_total.load()),
      m_outer_done(shown_done.load())
{
    shown_done = 0;
    shown_total = m_total;
}

WorkPulse::Progress::~Progress()
{
    shown_total = m_outer_total;
    shown_done = m_outer_done;
}

void WorkPulse::Progress::advance(qint64 pieces)
{
    const qint64 before = m_done;
    m_done = std::min(m_total, m_done + std::max<qint64>(pieces, 0));
    shown_done.store(m_done, std::memory_order_relaxed);
    // A beat for each piece, without counting them one by one.
    s_count += int(std::clamp<qint64>(m_done - before, 1, pieces_per_call));
    if (s_count >= pieces_per_call)
        call();
}

void WorkPulse::Progress::set_done(qint64 done)
{
    m_done = std::clamp<qint64>(done, 0, m_total);
    shown_done.store(m_done, std::memory_order_relaxed);
    beat();
}

void WorkPulse::call()
{
    s_count = 0;
    const QCoreApplication *application = QCoreApplication::instance();
    if (!handler() || application == nullptr || QThread::currentThread() != application->thread())
        return;
    // A beat that the handler's own work would give is not answered inside it.
    static bool calling = false;
    if (calling)
        return;
    calling = true;
    handler()();
    calling = false;
}
