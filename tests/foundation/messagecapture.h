#pragma once

#include "foundation/usermessage.h"

#include <QStringList>

// Collects what the non-widget routines tell the user, for the life of the object.
class MessageCapture
{
public:
    MessageCapture()
    {
        set_user_message_handler([this](const UserMessage &message) {
            messages.append(message.message);
            icons.append(message.icon);
        });
    }
    ~MessageCapture() { set_user_message_handler(UserMessageHandler()); }
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    QStringList messages;
    QStringList icons;
};
