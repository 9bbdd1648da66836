/*
 * Carries the window set-up, the answer and the modal run shared by the paste questions. A button
 * calls answer(), which stores a code in m_reponse and closes; run() then returns with that code
 * in place. run() does not reset m_reponse, so it must be NoButton beforehand or an earlier answer
 * would survive a cancelled showing.
 */
#include "pastequestion.h"

#include "dialogmover.h"
#include "foundation/icons.h"
#include "foundation/maindatas.h"
#include "looks.h"

#include <QCheckBox>
#include <QPlainTextEdit>

void PasteQuestion::set_up_window(const QString &icon_path)
{
    // Appended to the existing sheet, so rules set by the form stay in force.
    setStyleSheet(styleSheet() + common_button_style + checkbox_style);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setWindowTitle(application_name);
    setWindowIcon(get_icon(icon_path));
}

void PasteQuestion::set_apply_all(QCheckBox *box, bool chk_all, int checkbox_index,
                                  int checkbox_total, const QString &checkbox_tooltips,
                                  bool keep_single_caption)
{
    const bool single = checkbox_total == 1;
    box->setChecked(!single && chk_all);
    // At 2 of 5 the box can be changed; at 5 of 5 it is disabled but keeps the tick given by
    // chk_all.
    box->setEnabled(!single && checkbox_index != checkbox_total);
    const QString caption = tr("Appliquer aux éléments suivants");
    if (!single)
        box->setText(caption + QStringLiteral(" (%1/%2)").arg(checkbox_index).arg(checkbox_total));
    else if (!keep_single_caption)
        box->setText(caption);
    box->setToolTip(checkbox_tooltips);
}

void PasteQuestion::set_details(QPlainTextEdit *box, const std::optional<QStringList> &details)
{
    if (details)
        box->setPlainText(details->join(QLatin1Char('\n')));
}

void PasteQuestion::run(const std::function<QMessageBox::StandardButton()> &responder)
{
    if (responder)
        m_reponse = responder();
    else
        exec();
    // NoButton here means the dialog closed without answer(), or the responder returned it.
    if (m_reponse == QMessageBox::NoButton)
        m_reponse = QMessageBox::Cancel;
}

void PasteQuestion::answer(const QCheckBox *box, QMessageBox::StandardButton single,
                           QMessageBox::StandardButton all)
{
    // A null box counts as unticked.
    m_reponse = box && box->isChecked() ? all : single;
    close();
}

void PasteQuestion::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    windows_mover.move_center_main(this);
}
