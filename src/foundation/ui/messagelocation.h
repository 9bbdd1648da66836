#pragma once

#include "pastequestion.h"

#include <functional>
#include <memory>

namespace Ui {
class MessageLocation;
}

class QStandardItem;
class QStandardItemModel;

// Asks where a new element goes when it may be a sibling or a child of the selected element.
// The tree shows the parent, the element, and the two places as choosable rows. Yes: as the
// element's first child; No: in the parent, after the element; Cancel: nowhere. Built anew for
// each question.
//
// set_responder() answers in place of the user (tests, and anything that must not block).
class MessageLocation : public PasteQuestion
{
    Q_OBJECT

public:
    using Responder = std::function<QMessageBox::StandardButton(MessageLocation &dialog)>;

    MessageLocation();
    ~MessageLocation() override;

    // Fills the tree with the names and kind codes ("Folder", "Material" ...) of the parent and
    // of the selected element, makes the child row current and runs the dialog.
    void show_message_location(const QString &message, const QString &parent_txt,
                               const QString &parent_type, const QString &child_txt,
                               const QString &child_type);

    static void set_responder(Responder responder);

public slots:
    // With a current row: Yes for the child row, No for any other, then close. Without one the
    // dialog stays open.
    void ok_clicked();

private:
    std::unique_ptr<Ui::MessageLocation> m_ui;
    QStandardItemModel *m_model;
    QStandardItem *m_child_row = nullptr;
};
