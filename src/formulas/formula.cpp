#include "formula.h"

#include "foundation/ui/messagedialog.h"

Formula::Formula(Mainwindow *qly, QWidget *parent) : QWidget(parent, Qt::Window), qly(qly) {}

bool Formula::ask_to_keep()
{
    const MessageDialog question(tr("Voulez-vous enregistrer les modifications?"), QString(),
                                 QMessageBox::Ok | QMessageBox::No, QMessageBox::Ok,
                                 QStringLiteral("Ok"), tr("Non"), QString(), QString(), help_icon);
    if (question.response() != QMessageBox::Ok)
        return false;
    emit formula_kept(formula_text);
    formula_text_start = formula_text;
    return true;
}

void Formula::formula_save_ask(bool closing)
{
    Q_UNUSED(closing)
    if (formula_text == formula_text_start || ask_to_keep())
        close();
}

QString Formula::formula_selection_changed()
{
    if (isHidden())
        return QString();
    if (formula_text != formula_text_start)
        ask_to_keep();
    return attribute_number;
}
