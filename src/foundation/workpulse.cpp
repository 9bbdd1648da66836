#include "workpulse.h"

#include <QCoreApplication>
#include <QThread>

namespace {

std::function<void()> &handler()
{
    static std::function<void()> installed;
    return installed;
}

} // namespace

void WorkPulse::set_handler(std::function<void()> handler_)
{
    handler() = std::move(handler_);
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
