#pragma once

#include "foundation/ui/messagedialog.h"

#include <QStringList>

#include <functional>
#include <optional>

// Answers every MessageDialog with Ok (or the given answer) while it lives, and records what
// the dialogs said. Answers put in `next` go first, one per dialog, in their order; a `rule`
// goes before them.
class DialogAnswers
{
public:
    explicit DialogAnswers(QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        MessageDialog::set_responder([this, answer](MessageDialog &dialog) {
            messages.append(dialog.message_text());
            details.append(dialog.details_text());
            shown_details.append(dialog.details_shown());
            if (rule)
                if (const std::optional<QMessageBox::StandardButton> chosen =
                        rule(dialog.message_text()))
                    return *chosen;
            return next.isEmpty() ? answer : next.takeFirst();
        });
    }
    ~DialogAnswers() { MessageDialog::set_responder(nullptr); }
    DialogAnswers(const DialogAnswers &) = delete;
    DialogAnswers &operator=(const DialogAnswers &) = delete;

    QStringList messages;
    QStringList details;
    QList<bool> shown_details;
    QList<QMessageBox::StandardButton> next;
    // Answers the dialogs whose message it knows before anything else.
    std::function<std::optional<QMessageBox::StandardButton>(const QString &message)> rule;
};
