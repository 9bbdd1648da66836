#pragma once

#include <QString>
#include <QVariant>

#include <functional>

// What a routine below the widget layer tells the user (a failed backup, an unreadable file).
// The widget layer installs a handler that shows it in MessageDialog; until then, and on any
// thread but the GUI thread, the message is only logged.
struct UserMessage
{
    QString message;
    QString icon;     // resource path of the dialog's icon
    QVariant details; // text, list or map, as MessageDialog takes them
    bool details_display = false; // details unfolded from the start
};

using UserMessageHandler = std::function<void(const UserMessage &)>;

// Replaces the handler; an empty handler goes back to logging only.
void set_user_message_handler(UserMessageHandler handler);

void show_user_message(const QString &message, const QString &icon,
                       const QVariant &details = QVariant(), bool details_display = false);
