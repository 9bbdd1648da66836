// The details of a message saved to a file: the save button beside the details, the save
// picker answered with a file that exists.
#include "../writercase.h"

#include "foundation/ui/messagedialog.h"

#include <QPushButton>

namespace {

const QString target = QStringLiteral("exports/details.txt");
const QByteArray earlier = "earlier details\r\n";

WriterCase message_details()
{
    WriterCase writer;
    writer.name = QStringLiteral("message details");
    writer.arrange = [](WriterWorld &world) { write_bytes(world.path(target), earlier); };
    writer.act = [](WriterWorld &world) {
        const QString chosen = world.path(target);
        MessageDialog::set_save_path_chooser([chosen](QWidget *) { return chosen; });
        // The message holding the details is answered here, after its save button was pressed;
        // whatever it tells then goes to the world's answerer.
        const MessageDialog::Responder world_answers = MessageDialog::responder();
        const QString message = QStringLiteral("Le calcul a échoué.");
        MessageDialog::set_responder([&](MessageDialog &dialog) {
            if (dialog.message_text() != message)
                return world_answers(dialog);
            dialog.findChild<QPushButton *>(QStringLiteral("save_msg_bt"))->click();
            return QMessageBox::Ok;
        });
        MessageDialog(message, QString(), QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("Ok"),
                      QString(), QString(), QString(), error_icon,
                      QStringList{QStringLiteral("première ligne"), QStringLiteral("seconde")});
        MessageDialog::set_responder(world_answers);
        MessageDialog::set_save_path_chooser(nullptr);
        const QByteArray saved = read_bytes(chosen);
        return saved != earlier && saved.contains("seconde");
    };
    writer.targets = QStringList{target};
    return writer;
}

const bool registered = register_writer(message_details());

} // namespace
