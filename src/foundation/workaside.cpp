#include "workaside.h"

#include "usermessage.h"
#include "workpulse.h"

#include <QCoreApplication>
#include <QThread>

namespace {

WorkAside::Runner &runner()
{
    static WorkAside::Runner installed;
    return installed;
}

} // namespace

void WorkAside::set_runner(Runner runner_)
{
    runner() = std::move(runner_);
}

void WorkAside::run(const Step &step)
{
    const QCoreApplication *application = QCoreApplication::instance();
    if (!runner() || application == nullptr || QThread::currentThread() != application->thread()) {
        step();
        return;
    }
    const UserMessageRelay relay;
    // The step tells nothing of how far it is: a busy window's bar moves on its own meanwhile.
    const WorkPulse::Progress unmeasured(0);
    runner()([&relay, &step] { relay.run(step); });
}
