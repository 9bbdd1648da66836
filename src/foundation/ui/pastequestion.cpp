#include "pastequestion.h"

#include "foundation/icons.h"
#include "foundation/maindatas.h"
#include "looks.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QPlainTextEdit>

void paste_question_window(QDialog *dialog, const QString &icon_path)
{
    dialog->setStyleSheet(dialog->styleSheet() + common_button_style + checkbox_style);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setWindowFlags(Qt::WindowStaysOnTopHint);
    dialog->setWindowTitle(application_name);
    dialog->setWindowIcon(get_icon(icon_path));
}

void paste_question_apply_all(QCheckBox *box, bool chk_all, int checkbox_index, int checkbox_total,
                              const QString &checkbox_tooltips, bool keep_single_caption)
{
    const bool single = checkbox_total == 1;
    box->setChecked(!single && chk_all);
    box->setEnabled(!single && checkbox_index != checkbox_total);
    const QString caption =
        QCoreApplication::translate("message", "Appliquer aux éléments suivants");
    if (!single)
        box->setText(caption + QStringLiteral(" (%1/%2)").arg(checkbox_index).arg(checkbox_total));
    else if (!keep_single_caption)
        box->setText(caption);
    box->setToolTip(checkbox_tooltips);
}

void paste_question_details(QPlainTextEdit *box, const std::optional<QStringList> &details)
{
    if (details)
        box->setPlainText(details->join(QLatin1Char('\n')));
}

QMessageBox::StandardButton
paste_question_run(QDialog *dialog, const QMessageBox::StandardButton &reponse,
                   const std::function<QMessageBox::StandardButton()> &responder)
{
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    if (responder) {
        answer = responder();
    } else {
        dialog->exec();
        answer = reponse;
    }
    return answer == QMessageBox::NoButton ? QMessageBox::Cancel : answer;
}
