#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QCheckBox;
class QPlainTextEdit;

// Base of the paste questions (MessageExisting, MessageChildren, MessageLocation): modal above
// every window, answered with Qt's standard-button codes; closing the window or Escape answers
// Cancel.
class PasteQuestion : public QDialog
{
    Q_OBJECT

public:
    // The answer of the last showing; NoButton while it runs.
    QMessageBox::StandardButton reponse() const { return m_reponse; }

protected:
    PasteQuestion() = default;

    // The window, once its form is built: the common looks, application-modal, stay-on-top
    // alone, the program's title and the icon.
    void set_up_window(const QString &icon_path);

    // The "apply to the following elements" box: its counter "(i/n)", unticked and disabled for
    // a single question, disabled on the last one. `keep_single_caption` leaves the caption as
    // it is for a single question.
    static void set_apply_all(QCheckBox *box, bool chk_all, int checkbox_index, int checkbox_total,
                              const QString &checkbox_tooltips, bool keep_single_caption);
    // Details given replace the box's text, one line each; absent details keep it.
    static void set_details(QPlainTextEdit *box, const std::optional<QStringList> &details);

    // Runs the dialog modally, or asks the responder in its place.
    void run(const std::function<QMessageBox::StandardButton()> &responder);
    // The answer of a button: its "all" form when the box is ticked; then closes.
    void answer(const QCheckBox *box, QMessageBox::StandardButton single,
                QMessageBox::StandardButton all);

    // Centred on the main window.
    void showEvent(QShowEvent *event) override;

    QMessageBox::StandardButton m_reponse = QMessageBox::NoButton;
};
