/*
 * Keeps the table of writers and the helpers that every run shares. Each writer file adds its case
 * through register_writer while the program starts; the table test and the child process then look
 * cases up by name or walk the whole list. A WorldMessages put around an action turns both dialogs
 * and plain user messages into texts in world.told, in the order they were shown.
 */
#include "writercase.h"

#include "foundation/ui/messagedialog.h"
#include "foundation/usermessage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

QList<WriterCase> &table()
{
    // Built on first use, so a registration from another file's static initialiser finds a
    // constructed list whatever order the files are initialised in.
    static QList<WriterCase> cases;
    return cases;
}

QString one_line(QString text)
{
    return text.replace(QLatin1Char('\n'), QStringLiteral(" | "));
}

} // namespace

bool register_writer(const WriterCase &writer)
{
    table().append(writer);
    return true;
}

const QList<WriterCase> &writer_cases()
{
    return table();
}

const WriterCase *writer_case(const QString &name)
{
    // The pointer returned leads into the table's own storage; a later register_writer may move
    // it.
    for (const WriterCase &writer : table()) {
        if (writer.name == name)
            return &writer;
    }
    return nullptr;
}

WorldMessages::WorldMessages(WriterWorld &world, QMessageBox::StandardButton answer, bool print)
{
    const auto record = [&world, print](const QString &text) {
        world.told.append(text);
        if (print) {
            std::printf("told: %s\n", one_line(text).toUtf8().constData());
            // Flushed at once, since a killed child would lose what is still buffered.
            std::fflush(stdout);
        }
    };
    MessageDialog::set_responder([record, answer](MessageDialog &dialog) {
        QString text = dialog.message_text();
        const QString details = dialog.details_text();
        if (!details.isEmpty())
            text += QLatin1String(WriterWorld::details_mark) + details;
        record(text);
        return answer;
    });
    set_user_message_handler([record](const UserMessage &message) {
        QString text = message.message;
        const QString details = MessageDialog::details_to_text(message.details);
        if (!details.isEmpty())
            text += QLatin1String(WriterWorld::details_mark) + details;
        record(text);
    });
}

WorldMessages::~WorldMessages()
{
    // Both handlers go back to none, not to earlier ones, so two recorders must not overlap.
    MessageDialog::set_responder(nullptr);
    set_user_message_handler(nullptr);
}

QByteArray read_bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void write_bytes(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}
