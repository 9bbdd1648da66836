#include "atomicwrite.h"

#include <QSaveFile>

bool write_file_atomic(const QString &path, const ContentProducer &produce, QString *error)
{
    QSaveFile file(path);
    // Unbuffered: a buffered QSaveFile commits a short write (a full disk) as a success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QString reason;
    if (!produce(file, &reason)) {
        if (error) {
            *error = reason;
            if (reason.isEmpty() || file.error() != QFileDevice::NoError)
                *error +=
                    (reason.isEmpty() ? QString() : QStringLiteral(" : ")) + file.errorString();
        }
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool write_file_atomic(const QString &path, const QByteArray &content, QString *error)
{
    return write_file_atomic(
        path,
        [&content](QIODevice &device, QString *reason) {
            const qint64 written = device.write(content);
            if (written == content.size())
                return true;
            *reason = QStringLiteral("%1 of %2 bytes written")
                          .arg(qMax<qint64>(written, 0))
                          .arg(content.size());
            return false;
        },
        error);
}
