#pragma once

#include "pastequestion.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class MessageChildren;
}

// Asks whether a pasted element's children come along. One object serves a whole paste; the
// "apply to the following elements" box turns the answer into its "all" form:
//
//     ok (yes)   Yes / YesAll
//     no         No  / NoAll
//     quit, Escape or closing the window: Cancel
//
// set_responder() answers in place of the user (tests, and anything that must not block).
class MessageChildren : public PasteQuestion
{
    Q_OBJECT

public:
    using Responder = std::function<QMessageBox::StandardButton(MessageChildren &dialog)>;

    MessageChildren();
    ~MessageChildren() override;

    // Fills the dialog and runs it; returns when it has closed. `default_bouton` "ok" puts the
    // focus on the ok button, anything else on no.
    void show_message_children(const QString &message, const QString &yes_text,
                               const QString &no_text, bool chk_all = true, int checkbox_index = 0,
                               int checkbox_total = 0, const QString &checkbox_tooltips = QString(),
                               const std::optional<QStringList> &details = std::nullopt,
                               const QString &default_bouton = QStringLiteral("ok"));

    static void set_responder(Responder responder);

public slots:
    void yes_clicked();
    void no_clicked();
    void quit_clicked();

private:
    std::unique_ptr<Ui::MessageChildren> m_ui;
};
