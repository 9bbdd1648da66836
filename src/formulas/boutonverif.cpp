/*
 * Checks a formula through the host's formula service and keeps the outcome in the button itself.
 * verification() sets isvalid, the icon and the tooltip together; a click then picks its message
 * by comparing the tooltip with the two fixed texts. The tooltip is thus state, not mere
 * decoration: whoever sets it also chooses the message.
 */
#include "boutonverif.h"

#include "foundation/icons.h"
#include "foundation/logger.h"
#include "foundation/ui/messagedialog.h"
#include "host/formulaservices.h"
#include "host/tarvelodatas.h"

BoutonVerif::BoutonVerif(QWidget *parent) : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &BoutonVerif::afficher_message);
}

QString BoutonVerif::valid_text()
{
    return tr("C'est tout bon !");
}

QString BoutonVerif::user_formula_text()
{
    return tr("Formule à modifier directement depuis Tarvelo");
}

void BoutonVerif::verification(const QString &texte, TarveloDatas *tarvelo)
{
    // Without the host's service the last icon, tooltip and isvalid stay as they were.
    if (tarvelo == nullptr || tarvelo->formulas == nullptr) {
        logger.print({QStringLiteral("formulas"), QStringLiteral("BoutonVerif"),
                      QStringLiteral("verification"), QStringLiteral("error : no host data")});
        return;
    }
    const QString errors = tarvelo->formulas->formula_checking(texte.trimmed());
    // The service answers with the error text, so an empty answer means a valid formula.
    isvalid = errors.isEmpty();
    setIcon(get_icon(isvalid ? valid_icon : error_icon));
    setToolTip(isvalid ? valid_text() : errors);
}

void BoutonVerif::afficher_message()
{
    const QString tooltip = toolTip();
    if (tooltip == valid_text()) {
        MessageDialog(tr("Cette formule paraît correcte !"), QString(), QMessageBox::Ok,
                      QMessageBox::Ok, QStringLiteral("Ok"), QString(), QString(), QString(),
                      valid_icon);
        return;
    }
    if (tooltip == user_formula_text()) {
        MessageDialog(tr("Cette formule est une formule 'Utilisateur'.") + QStringLiteral("\n\n") +
                          tr("Pour la modifier, il faudra le faire depuis Tarvelo."),
                      QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"), QString(),
                      QString(), QString(), lock_icon);
        return;
    }
    // A tooltip that is neither fixed text is taken for the error itself.
    MessageDialog(tooltip, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                  QString(), QString(), QString(), error_icon);
}
