#include "usermessage.h"

#include "logger.h"

#include <QCoreApplication>
#include <QThread>

namespace {

UserMessageHandler &handler()
{
    static UserMessageHandler current;
    return current;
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
    if (!handler() || !gui_thread) {
        logger.print({QStringLiteral("tools"), QStringLiteral("show_user_message"),
                      QStringLiteral("not shown : ") + message});
        return;
    }
    handler()(UserMessage{message, icon, details, details_display});
}
