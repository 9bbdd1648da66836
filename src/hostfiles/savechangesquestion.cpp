/*
 * Turns the answer to a save question into one flag that tells the caller whether it may go on.
 */
#include "savechangesquestion.h"

#include "foundation/icons.h"
#include "foundation/ui/messagedialog.h"

bool ask_save_changes(const QString &question, const QString &no_text,
                      const std::function<bool()> &save)
{
    const MessageDialog dialog(question, QString(), QMessageBox::Ok | QMessageBox::No,
                               QMessageBox::Ok, QStringLiteral("Ok"), no_text, QString(), QString(),
                               help_icon);
    switch (dialog.response()) {
    case QMessageBox::No:
        return true;
    case QMessageBox::Ok:
        return save();
    // Closing the dialog without an answer counts as a cancel: nothing is saved and the caller
    // stops.
    default:
        return false;
    }
}
