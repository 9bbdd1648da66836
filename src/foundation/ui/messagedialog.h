#pragma once

#include "foundation/icons.h"

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace Ui {
class Message;
}

class QTextEdit;

// The program's one modal message box and question. Constructing it shows it and returns once
// the user has answered; the caller then reads response():
//
//     MessageDialog question(tr("Supprimer ?"), QString(), QMessageBox::Ok | QMessageBox::No);
//     if (question.response() == QMessageBox::Ok) ...
//
// The first button answers Ok, the second No, the third Save, the fourth Cancel (as do Escape
// and closing the window). Its caption "Ok", the default, is shown translated, as the others. A
// message with markup is shown as rich text, any other keeps its line breaks. Details (a text, a
// list shown as numbered lines, or a map or DetailsTable shown as "key ==> value" lines) fold out
// below the message and can be copied or saved.
//
// Seams, all static:
// - set_responder(): tests (and anything that must not block) answer in place of the user;
//   the dialog is built and then answered without being shown. responder() gives the one set,
//   so that a test can stand in front of it for a while.
// - set_warning_setting_access(): where answers remembered under a `not_again` key are read
//   and written (the settings group `warning_setting`); until set, nothing is remembered.
// - set_save_path_chooser(): the save picker for the details; BrowserFile until set.
// - install_as_message_handler(): shows the messages of the non-widget routines here.
class MessageDialog : public QDialog
{
    Q_OBJECT

public:
    using Responder = std::function<QMessageBox::StandardButton(MessageDialog &dialog)>;
    using SettingReader = std::function<int(const QString &key)>;
    using SettingWriter = std::function<bool(const QString &key, int answer)>;
    using SavePathChooser = std::function<QString(QWidget *parent)>;

    explicit MessageDialog(const QString &message, const QString &not_again = QString(),
                           QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                           QMessageBox::StandardButton default_bouton = QMessageBox::Ok,
                           const QString &yes_text = QStringLiteral("Ok"),
                           const QString &no_text = QString(), const QString &save_text = QString(),
                           const QString &cancel_txt = QString(),
                           const QString &icon_name = information_icon,
                           const QVariant &details = QVariant(), bool details_display = false);
    ~MessageDialog() override;

    QMessageBox::StandardButton response() const { return m_response; }
    // The message as shown, its no-break spaces kept.
    QString message_text() const;
    // The details as shown (empty when there are none) and whether they are unfolded.
    QString details_text() const;
    bool details_shown() const { return m_details_display; }

    static void set_responder(Responder responder);
    static Responder responder();
    static void set_warning_setting_access(SettingReader reader, SettingWriter writer);
    static void set_save_path_chooser(SavePathChooser chooser);
    static void install_as_message_handler();

    // The text the details box shows for a value; `ok` is false when it has none.
    static QString details_to_text(const QVariant &details, bool *ok = nullptr);
    // Height a text box needs for its plain text at the dialog's text width; the minimum for
    // anything but a text box.
    static int get_content_height(QWidget *box, int minimum);

public slots:
    void yes_bt_clicked();
    void no_bt_clicked();
    void save_bt_clicked();
    void cancel_bt_clicked();
    void expand_clicked();
    void msg_copy_bt_clicked();
    void msg_save_bt_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buttons_manage(const QString &yes_text, const QString &no_text, const QString &save_text,
                        const QString &cancel_txt);
    void button_manage(QPushButton *button, QMessageBox::StandardButton flag, const QString &text);
    void detail_manage();
    // Puts the details' text into their box, the first time it is needed: a list of thousands
    // of elements is written out only when the user unfolds, copies or saves it.
    void details_fill() const;
    void detail_display_manage();
    void set_fixed_size(QTextEdit *box, int minimum);
    bool settings_loader();
    void settings_saver();
    void answer(QMessageBox::StandardButton button);

    std::unique_ptr<Ui::Message> m_ui;
    QMessageBox::StandardButtons m_buttons;
    QMessageBox::StandardButton m_default_bouton;
    QString m_not_again;
    QVariant m_details;
    bool m_details_display = false;
    mutable bool m_details_filled = false;
    QMessageBox::StandardButton m_response = QMessageBox::Cancel;
};
