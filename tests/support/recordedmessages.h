#pragma once

#include "foundation/usermessage.h"

#include <QList>

// Records what the non-widget routines tell the user, for as long as it lives, in place of
// showing it.
class RecordedMessages
{
public:
    RecordedMessages();
    ~RecordedMessages();
    RecordedMessages(const RecordedMessages &) = delete;
    RecordedMessages &operator=(const RecordedMessages &) = delete;

    int size() const { return m_messages.size(); }
    bool isEmpty() const { return m_messages.isEmpty(); }
    const UserMessage &at(int index) const { return m_messages.at(index); }
    void clear() { m_messages.clear(); }

private:
    QList<UserMessage> m_messages;
};
