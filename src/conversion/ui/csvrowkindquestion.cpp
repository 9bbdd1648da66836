/*
 * Puts the choice to the user as a message box whose Ok button stands for materials and whose No
 * button stands for components.
 */
#include "csvrowkindquestion.h"

#include "foundation/icons.h"
#include "foundation/ui/messagedialog.h"

#include <QCoreApplication>

bool csv_row_kind_question()
{
    const MessageDialog question(
        QCoreApplication::translate("ConvertCSV", "Définir le type de base de données"), QString(),
        QMessageBox::Ok | QMessageBox::No, QMessageBox::Ok,
        QCoreApplication::translate("ConvertCSV", "Ouvrage"),
        QCoreApplication::translate("ConvertCSV", "Composant"), QString(), QString(), help_icon);
    // Whatever the dialog answers other than Ok counts as components.
    return question.response() == QMessageBox::Ok;
}
