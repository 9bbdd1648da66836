/*
 * Routes a message to the user by thread and by what is alive. On the GUI thread, once a handler
 * is set, it joins the open group or goes straight to the handler; on a thread marked by
 * UserMessageRelay::run() it is kept for the relay; otherwise it is logged. The group and the
 * relay send what they kept through show_user_message() again when they are destroyed. relay_mutex
 * guards the relay's list, while the group's list has no lock and so belongs to the GUI thread.
 */
#include "usermessage.h"

#include "logger.h"

#include <QCoreApplication>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QThread>

namespace {

UserMessageHandler &handler()
{
    static UserMessageHandler current;
    return current;
}

// The messages of the living group; null when none gathers.
QList<UserMessage> *&gathered()
{
    static QList<UserMessage> *current = nullptr;
    return current;
}

// The messages told on other threads for the living relay; null when none lives.
QMutex relay_mutex;
QList<UserMessage> *relayed = nullptr;
// This thread runs work for the relay (UserMessageRelay::run).
thread_local bool relaying_thread = false;

bool relay(const UserMessage &message)
{
    // The null test and the append share one lock, so the list cannot be deleted between them.
    const QMutexLocker lock(&relay_mutex);
    if (relayed == nullptr)
        return false;
    relayed->append(message);
    return true;
}

} // namespace

void set_user_message_handler(UserMessageHandler new_handler)
{
    handler() = std::move(new_handler);
}

void show_user_message(const QString &message, const QString &icon, const QVariant &details,
                       bool details_display)
{
    const QCoreApplication *application = QCoreApplication::instance();
    const bool gui_thread = application && QThread::currentThread() == application->thread();
    // With no relay alive, relay() returns false and the message falls through to the log.
    if (!gui_thread && relaying_thread &&
        relay(UserMessage{message, icon, details, details_display}))
        return;
    if (!handler() || !gui_thread) {
        logger.print({QStringLiteral("tools"), QStringLiteral("show_user_message"),
                      QStringLiteral("not shown : ") + message});
        return;
    }
    if (gathered()) {
        gathered()->append(UserMessage{message, icon, details, details_display});
        return;
    }
    handler()(UserMessage{message, icon, details, details_display});
}

UserMessageGroup::UserMessageGroup()
{
    // m_gathering stays false for an inner group, so its destructor leaves the outer group's list
    // alone.
    if (gathered())
        return;
    gathered() = new QList<UserMessage>();
    m_gathering = true;
}

UserMessageGroup::~UserMessageGroup()
{
    if (!m_gathering)
        return;
    const QList<UserMessage> messages = *gathered();
    delete gathered();
    // The pointer must be null before anything is shown, or show_user_message() would gather the
    // message again instead of passing it to the handler.
    gathered() = nullptr;
    if (messages.isEmpty())
        return;
    if (messages.size() == 1) {
        const UserMessage &only = messages.first();
        show_user_message(only.message, only.icon, only.details, only.details_display);
        return;
    }
    // Messages a, b and c are shown as a, with a's icon and the texts b and c as details.
    QStringList others;
    for (int index = 1; index < messages.size(); ++index)
        others.append(messages.at(index).message);
    show_user_message(messages.first().message, messages.first().icon, others);
}

UserMessageRelay::UserMessageRelay()
{
    const QMutexLocker lock(&relay_mutex);
    if (relayed != nullptr)
        return;
    relayed = new QList<UserMessage>();
    m_relaying = true;
}

void UserMessageRelay::run(const std::function<void()> &work) const
{
    // Restoring the former value keeps the thread marked when one run() is nested in another.
    const bool outer = relaying_thread;
    relaying_thread = true;
    work();
    relaying_thread = outer;
}

UserMessageRelay::~UserMessageRelay()
{
    if (!m_relaying)
        return;
    // The list is copied out and the lock released first, so no thread waits on relay_mutex while
    // the handler runs.
    QList<UserMessage> messages;
    {
        const QMutexLocker lock(&relay_mutex);
        messages = *relayed;
        delete relayed;
        relayed = nullptr;
    }
    // On the GUI thread, a group that is open at this point gathers these messages like others.
    for (const UserMessage &told : qAsConst(messages))
        show_user_message(told.message, told.icon, told.details, told.details_display);
}
