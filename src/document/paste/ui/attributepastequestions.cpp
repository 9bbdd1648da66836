/*
 * Puts the two confirmations of an attribute paste to the user and hands back the answers, the
 * first reduced to a yes or no, the second as the button itself.
 */
#include "attributepastequestions.h"

#include "foundation/icons.h"
#include "foundation/ui/messagedialog.h"

bool AttributePasteQuestions::several_elements(int rows)
{
    const MessageDialog question(
        rows == 1
            ? tr("Voulez-vous vraiment coller l'attribut dans les éléments selectionnés ?")
            : tr("Voulez-vous vraiment coller les attributs dans les éléments selectionnés ?"),
        QString(), QMessageBox::Ok | QMessageBox::No, QMessageBox::Ok, QStringLiteral("Ok"),
        tr("Non"), QString(), QString(), warning_icon);
    // Only Ok lets the paste go on; any other response counts as a refusal.
    return question.response() == QMessageBox::Ok;
}

QMessageBox::StandardButton AttributePasteQuestions::update(const QString &number)
{
    // The number is put before the translated text, so a translation cannot move it within the
    // sentence.
    const MessageDialog question(
        number + QStringLiteral(" ") + tr("existe déjà, voulez-vous le mettre à jour ?"), QString(),
        QMessageBox::Ok | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Ok,
        tr("Mettre à jour"), tr("Ignorer"), QString(), tr("Annuler"), help_icon);
    return question.response();
}
