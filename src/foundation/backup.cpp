#include "backup.h"

#include "atomicwrite.h"
#include "fileerrors.h"
#include "filerename.h"
#include "icons.h"
#include "logger.h"
#include "pathtools.h"
#include "platform/shell.h"
#include "usermessage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("tools"), function, detail});
}

QString translated_error()
{
    return QCoreApplication::translate("tools", "Une erreur est survenue.");
}

// The first failure is the message, with the further ones as details.
void tell(const QStringList &failures, bool message)
{
    if (!message || failures.isEmpty())
        return;
    show_user_message(failures.first(), error_icon,
                      failures.size() > 1 ? QVariant(failures.mid(1)) : QVariant());
}

QString backup_failure(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("tools", "La copie de sauvegarde de %1 a échoué : %2")
        .arg(path, reason);
}

// The name the ring gives a file's copies: "<stem> - <number><extension>", the number on as
// many digits as the limit has.
QRegularExpression own_copy_pattern(const QFileInfo &file, int limit)
{
    return QRegularExpression(
        QStringLiteral("^%1 - (\\d{%2})%3$")
            .arg(QRegularExpression::escape(file.completeBaseName()),
                 QString::number(QString::number(limit).size()),
                 QRegularExpression::escape(
                     file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix())));
}

// The plain copy first, then the numbered copies of the file in the order of their names: only
// the names the ring gives, exactly as it gives them, numbered from 1 to the limit. A file of
// the user's named otherwise ("Maison - 3.xml", "Maison - 007.xml", "maison - 07.xml") is no
// copy of the ring's and stays as it is.
QStringList backup_candidates(const QDir &backup_folder, const QFileInfo &file, int limit)
{
    const QRegularExpression numbered = own_copy_pattern(file, limit);
    QStringList candidates;
    const QStringList entries = backup_folder.entryList(QDir::AllEntries | QDir::Hidden |
                                                            QDir::System | QDir::NoDotAndDotDot,
                                                        QDir::Name | QDir::IgnoreCase);
    for (const QString &entry : entries) {
        if (entry == file.fileName()) {
            candidates.prepend(entry);
            continue;
        }
        const QRegularExpressionMatch match = numbered.match(entry);
        const int number = match.hasMatch() ? match.captured(1).toInt() : 0;
        if (number >= 1 && number <= limit)
            candidates.append(entry);
    }
    return candidates;
}

// The renames of a rotation, so that it can be undone when the new copy cannot take its place.
struct Rotation
{
    QList<QPair<QString, QString>> renamed; // from, to, in the order done
    QStringList failures;

    void undo()
    {
        for (auto step = renamed.crbegin(); step != renamed.crend(); ++step) {
            QString error;
            if (!rename_keeping(step->second, step->first, &error))
                log_line(QStringLiteral("make_backup"), QStringLiteral("rotation not undone : ") +
                                                            step->second + QStringLiteral(" : ") +
                                                            error);
        }
        renamed.clear();
    }
};

bool remove_for_good(const QString &path)
{
    if (::unlink(QFile::encodeName(path).constData()) != 0)
        return false;
    log_line(QStringLiteral("make_backup"),
             QStringLiteral("no recycle bin took the oldest copy, removed : ") + path);
    return true;
}

// Moves each copy one number up, from the oldest; copies beyond the limit go to the recycle
// bin, or for good where none takes them.
Rotation rotate(const QDir &backup_folder, const QFileInfo &file, int limit)
{
    const QString stem = file.completeBaseName();
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    const int width = QString::number(limit).size();
    const QStringList candidates = backup_candidates(backup_folder, file, limit);
    Rotation rotation;
    bool renaming = true;
    for (int place = candidates.size() - 1; place >= 0; --place) {
        const QString current = backup_folder.absoluteFilePath(candidates.at(place));
        if (place >= limit || !renaming) {
            QString error = go_to_trash(current);
            // A copy beyond the limit kept would stop the ring for good: without a recycle bin
            // it is removed, as every copy of the ring is one of this program's.
            if (!error.isEmpty() && place >= limit && remove_for_good(current))
                error.clear();
            if (!error.isEmpty())
                rotation.failures.append(error);
            else if (place < limit)
                renaming = true;
            continue;
        }
        const QString target = backup_folder.absoluteFilePath(
            stem + QStringLiteral(" - ") +
            QStringLiteral("%1").arg(place + 1, width, 10, QLatin1Char('0')) + suffix);
        if (current == target)
            continue;
        // A copy of that number already there keeps it; this one gives way, and the next,
        // younger copy goes to the recycle bin rather than onto its name.
        QString error;
        if (rename_keeping(current, target, &error)) {
            rotation.renamed.append({current, target});
            continue;
        }
        rotation.failures.append(
            QCoreApplication::translate("tools",
                                        "La copie de sauvegarde %1 n'a pas pu être renommée : %2")
                .arg(QDir::toNativeSeparators(current), error));
        renaming = false;
    }
    return rotation;
}

// Told once for each backup folder in a session, not at every save: the folder keeps the newest
// copy, only the older ones lack room.
void tell_ring_trouble(const QString &backup_folder, const QString &path,
                       const QStringList &failures)
{
    static QSet<QString> told;
    if (told.contains(backup_folder))
        return;
    told.insert(backup_folder);
    show_user_message(
        QCoreApplication::translate("tools",
                                    "Le dossier de sauvegarde %1 ne peut pas garder toutes les "
                                    "copies de %2 : des copies précédentes sont remplacées ou "
                                    "mises à la corbeille.")
            .arg(QDir::toNativeSeparators(backup_folder), QDir::toNativeSeparators(path)),
        warning_icon, failures);
}

} // namespace

bool same_file_content(const QString &first, const QString &second)
{
    QFile one(first);
    QFile other(second);
    if (!one.open(QIODevice::ReadOnly) || !other.open(QIODevice::ReadOnly) ||
        one.size() != other.size())
        return false;
    constexpr qint64 block = 1 << 16;
    while (!one.atEnd()) {
        if (one.read(block) != other.read(block))
            return false;
    }
    return one.error() == QFileDevice::NoError && other.error() == QFileDevice::NoError;
}

bool make_backup(const QString &file_path, bool cut, int limit, bool message, QString *error)
{
    const auto fail = [&](const QString &failure, const QString &logged) {
        log_line(QStringLiteral("make_backup"), logged);
        if (error)
            *error = failure;
        tell({failure}, message);
        return false;
    };
    // What a caller should never ask.
    const auto refuse = [&](const QString &detail, const QString &logged) {
        log_line(QStringLiteral("make_backup"), logged);
        if (error)
            *error = translated_error();
        if (message)
            show_user_message(translated_error(), error_icon, detail);
        return false;
    };
    const QString path = path_to_str(file_path);
    if (path.isEmpty())
        return refuse(QStringLiteral("make_backup -> not file_path.parts"),
                      QStringLiteral("not file_path.parts"));
    const QFileInfo file(path);
    if (!file.exists() && !file.isSymLink())
        return true;
    if (!file.isFile())
        return refuse(QStringLiteral("make_backup -> not file_path.is_file()"),
                      QStringLiteral("not file_path.is_file() : ") + path);

    const QDir folder = file.absoluteDir();
    const QString backup_path = folder.absoluteFilePath(QStringLiteral("Backup"));
    if (!QFileInfo(backup_path).isDir() &&
        ::mkdir(QFile::encodeName(backup_path).constData(), 0777) != 0) {
        const int reason = errno == EEXIST ? ENOTDIR : errno;
        return fail(QCoreApplication::translate(
                        "tools", "La création du dossier de sauvegarde %1 a échoué : %2")
                        .arg(backup_path, file_error_reason(reason)),
                    QStringLiteral("cannot create ") + backup_path);
    }
    const QDir backup_folder(backup_path);
    const QString target = backup_folder.absoluteFilePath(file.fileName());

    // The newest copy holds this content already: the ring keeps it once.
    if (QFileInfo(target).isFile() && same_file_content(file.absoluteFilePath(), target)) {
        QString reason;
        if (cut && !rename_replacing(file.absoluteFilePath(), target, &reason))
            return fail(backup_failure(path, reason), QStringLiteral("move error : ") + reason);
        return true;
    }

    // The copy is complete before the older copies move up, so that a refused copy leaves
    // them as they were.
    StagedFile copy(target);
    if (!cut && !stage_copy(file.absoluteFilePath(), copy))
        return fail(backup_failure(path, copy.error()),
                    QStringLiteral("copy error : ") + copy.error());

    Rotation rotation = rotate(backup_folder, file, limit);
    for (const QString &failure : qAsConst(rotation.failures))
        log_line(QStringLiteral("make_backup"), failure);

    QString reason;
    // A move is one rename inside one file system: the file is at one of its two places at
    // any time.
    const bool stored =
        cut ? rename_replacing(file.absoluteFilePath(), target, &reason) : copy.commit();
    if (!stored) {
        rotation.undo();
        return fail(backup_failure(path, cut ? reason : copy.error()),
                    (cut ? QStringLiteral("move error : ") : QStringLiteral("copy error : ")) +
                        (cut ? reason : copy.error()));
    }
    // Older copies that could not move up or go are no reason to refuse the save.
    if (!rotation.failures.isEmpty())
        tell_ring_trouble(backup_path, path, rotation.failures);
    return true;
}

bool save_with_backup(const QString &file_path, const QByteArray &content, int limit, bool message,
                      QString *error)
{
    const QString path = path_to_str(file_path);
    const auto fail = [&](const QString &failure, const QString &logged) {
        log_line(QStringLiteral("save_with_backup"), logged);
        if (error)
            *error = failure;
        tell({failure}, message);
        return false;
    };
    // A folder in the file's place is no file to back up or replace.
    const QFileInfo present(path);
    if (!path.isEmpty() && present.exists() && !present.isFile())
        return fail(file_write_failure(path, file_error_reason(EISDIR)),
                    QStringLiteral("not a file : ") + path);
    // The former content goes into the backups only once the new one is complete and can take
    // its place: a refused save leaves the copies as they were.
    StagedFile file(path);
    const bool written = file.write([&content](QIODevice &device, QString *reason) {
        if (device.write(content) == content.size())
            return true;
        *reason = device.errorString();
        return false;
    });
    if (!written || !file.replaceable())
        return fail(file_write_failure(path, file.error()),
                    QStringLiteral("error : ") + path + QStringLiteral(" : ") + file.error());
    QString reason;
    if (!make_backup(path, false, limit, false, &reason))
        return fail(reason, QStringLiteral("backup error : ") + path);
    if (!file.commit())
        return fail(file_write_failure(path, file.error()),
                    QStringLiteral("error : ") + path + QStringLiteral(" : ") + file.error());
    return true;
}

QString go_to_trash(const QString &path)
{
    const QString text = path_to_str(path);
    if (text.isEmpty()) {
        const QString error = QStringLiteral("tools -- go_to_trash -- not path.parts");
        logger.print(error);
        return error;
    }
    const QFileInfo info(text);
    if (!info.exists() && !info.isSymLink())
        return QString();
    QString detail;
    int reason = 0;
    if (Shell::move_to_trash(text, &detail, &reason))
        return QString();
    logger.print(QStringLiteral("tools -- go_to_trash -- error : ") + detail);
    return QCoreApplication::translate("tools",
                                       "Le fichier %1 n'a pas pu être mis à la corbeille : %2")
        .arg(QDir::toNativeSeparators(text), file_error_reason(reason));
}
