#pragma once

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>

// Details shown as "key ==> value" lines in the order given (a QVariantMap sorts its keys).
using DetailsTable = QList<QPair<QString, QVariant>>;
Q_DECLARE_METATYPE(DetailsTable)

// What a routine below the widget layer tells the user (a failed backup, an unreadable file).
// The widget layer installs a handler that shows it in MessageDialog; until then, and on any
// thread but the GUI thread (unless a UserMessageRelay takes it), the message is only logged.
struct UserMessage
{
    QString message;
    QString icon;                 // resource path of the dialog's icon
    QVariant details;             // text, list, map or DetailsTable, as MessageDialog takes them
    bool details_display = false; // details unfolded from the start
};

using UserMessageHandler = std::function<void(const UserMessage &)>;

// Replaces the handler; an empty handler goes back to logging only.
void set_user_message_handler(UserMessageHandler handler);

void show_user_message(const QString &message, const QString &icon,
                       const QVariant &details = QVariant(), bool details_display = false);

// What the routines below tell during one user action (a refused backup of each file it
// writes, the failure itself), gathered for as long as the group lives and shown as one
// message when it goes: the first message as it was told, the others as its details. A group
// made while another lives adds nothing: the outer one gathers.
class UserMessageGroup
{
public:
    UserMessageGroup();
    ~UserMessageGroup();
    UserMessageGroup(const UserMessageGroup &) = delete;
    UserMessageGroup &operator=(const UserMessageGroup &) = delete;

private:
    bool m_gathering = false;
};

// What the routines below tell in work that a relay made on the GUI thread runs on another
// thread (a step of work run aside: WorkAside) is kept, and shown by the relay when it goes, in
// the order told. A relay made while another lives adds nothing: the outer one shows them.
class UserMessageRelay
{
public:
    UserMessageRelay();
    ~UserMessageRelay();
    // Runs the work, on the thread that calls, with what it tells kept for the relay.
    void run(const std::function<void()> &work) const;
    UserMessageRelay(const UserMessageRelay &) = delete;
    UserMessageRelay &operator=(const UserMessageRelay &) = delete;

private:
    bool m_relaying = false;
};
