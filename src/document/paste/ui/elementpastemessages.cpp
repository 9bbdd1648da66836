/*
 * Shows the warnings of an element paste, each with Ok as its single button, so no response is
 * read back. The two that report on a list stay silent when it is empty, which lets a caller pass
 * its list without testing it first.
 */
#include "elementpastemessages.h"

#include "foundation/icons.h"
#include "foundation/ui/messagedialog.h"

void ElementPasteMessages::cut_into_itself()
{
    MessageDialog(tr("Un élément coupé ne peut pas être collé dans lui-même ni "
                     "dans l'un de ses enfants."),
                  QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                  QString(), QString(), warning_icon);
}

void ElementPasteMessages::namesakes_kept(const QStringList &names)
{
    if (names.isEmpty())
        return;
    // Only the sentence depends on the number of names; the names themselves go to the dialog as a
    // separate argument, even when there is just one.
    MessageDialog(names.size() == 1
                      ? tr("Un élément n'a pas été remplacé, il est encore utilisé en tant "
                           "que lien : sa copie a été ajoutée à côté.")
                      : tr("Des éléments n'ont pas été remplacés, ils sont encore utilisés en "
                           "tant que lien : leurs copies ont été ajoutées à côté."),
                  QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                  QString(), QString(), warning_icon, QVariant(names), true);
}

void ElementPasteMessages::links_without_material(const QStringList &links)
{
    if (links.isEmpty())
        return;
    // The sentence is the same for one link or several.
    MessageDialog(tr("Des liens n'ont pas été collés : le catalogue n'a plus d'ouvrage de ce "
                     "nom."),
                  QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                  QString(), QString(), warning_icon, QVariant(links), true);
}
