#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QCheckBox;
class QDialog;
class QPlainTextEdit;

// What the paste questions (MessageExisting, MessageChildren, MessageLocation) share.

// The window: the common looks, application-modal, stay-on-top alone, the program's title.
void paste_question_window(QDialog *dialog, const QString &icon_path);

// The "apply to the following elements" box: its counter "(i/n)", unticked and disabled for a
// single question, disabled on the last one. `keep_single_caption` leaves the caption as it is
// for a single question.
void paste_question_apply_all(QCheckBox *box, bool chk_all, int checkbox_index, int checkbox_total,
                              const QString &checkbox_tooltips, bool keep_single_caption);

// Details given replace the box's text, one line each; absent details keep it.
void paste_question_details(QPlainTextEdit *box, const std::optional<QStringList> &details);

// Runs the dialog modally, or asks the responder in its place; an answer left unset (the
// window closed or Escape) is Cancel.
QMessageBox::StandardButton
paste_question_run(QDialog *dialog, const QMessageBox::StandardButton &reponse,
                   const std::function<QMessageBox::StandardButton()> &responder);
