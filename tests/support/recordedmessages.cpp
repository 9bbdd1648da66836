/*
 * Installs a message handler that captures the object, so the destructor clears it.
 */
#include "recordedmessages.h"

RecordedMessages::RecordedMessages()
{
    set_user_message_handler([this](const UserMessage &message) { m_messages.append(message); });
}

RecordedMessages::~RecordedMessages()
{
    set_user_message_handler(nullptr);
}
