#pragma once

#include "pastequestion.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class MessageExisting;
}

// Asks what to do with a pasted element whose name already exists at the destination: update,
// replace, duplicate or cancel. One object serves a whole paste and is shown once per element
// in question; the "apply to the following elements" box turns the answer into its "all" form:
//
//     update     Yes   / YesAll
//     replace    Save  / SaveAll
//     duplicate  No    / NoAll
//     quit, Escape or closing the window: Cancel
//
// set_responder() answers in place of the user (tests, and anything that must not block).
class MessageExisting : public PasteQuestion
{
    Q_OBJECT

public:
    using Responder = std::function<QMessageBox::StandardButton(MessageExisting &dialog)>;

    MessageExisting();
    ~MessageExisting() override;

    // Fills the dialog and runs it; returns when it has closed. `default_bouton` "bt_maj" puts
    // the focus on update, "bt_dupliquer" on duplicate, anything else on replace.
    void show_message_existing(const QString &message, const QString &bt_update,
                               const QString &bt_replace, const QString &bt_duplicate,
                               bool chk_all = true, int checkbox_index = 0, int checkbox_total = 0,
                               const QString &checkbox_tooltips = QString(),
                               const std::optional<QStringList> &details = std::nullopt,
                               const QString &default_bouton = QStringLiteral("bt_maj"));

    static void set_responder(Responder responder);

public slots:
    void update_clicked();
    void replace_clicked();
    void duplicate_clicked();
    void quit_clicked();

private:
    std::unique_ptr<Ui::MessageExisting> m_ui;
};
