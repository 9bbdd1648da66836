#include "backup.h"

#include "atomicwrite.h"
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
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("tools"), function, detail});
}

void tell_error(const QString &text, const QVariant &details, bool message)
{
    if (message)
        show_user_message(text, error_icon, details);
}

QString translated_error()
{
    return QCoreApplication::translate("tools", "Une erreur est survenue.");
}

// rename(2) replaces an existing target in one step, which QFile::rename refuses to do.
bool replace_by_rename(const QString &from, const QString &to, QString *error)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

// A copy that never leaves a half-written file under the target's name.
bool copy_replacing(const QString &from, const QString &to, QString *error)
{
    const QString temporary = QFileInfo(to).absolutePath() + QStringLiteral("/.") +
                              QFileInfo(to).fileName() + QLatin1Char('.') +
                              QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".tmp");
    QFile source(from);
    if (!source.copy(temporary)) {
        *error = source.errorString();
        return false;
    }
    if (replace_by_rename(temporary, to, error))
        return true;
    QFile::remove(temporary);
    return false;
}

// The plain copy first, then the numbered copies of the file in the order of their names.
QStringList backup_candidates(const QDir &backup_folder, const QFileInfo &file)
{
    const QRegularExpression numbered(
        QStringLiteral("^%1 - \\d+%2$")
            .arg(QRegularExpression::escape(file.completeBaseName()),
                 QRegularExpression::escape(
                     file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix())),
        QRegularExpression::CaseInsensitiveOption);
    QStringList candidates;
    const QStringList entries = backup_folder.entryList(QDir::AllEntries | QDir::Hidden |
                                                            QDir::System | QDir::NoDotAndDotDot,
                                                        QDir::Name | QDir::IgnoreCase);
    for (const QString &entry : entries) {
        if (entry.compare(file.fileName(), Qt::CaseInsensitive) == 0)
            candidates.prepend(entry);
        else if (numbered.match(entry).hasMatch())
            candidates.append(entry);
    }
    return candidates;
}

// Moves each copy one number up, from the oldest; copies beyond the limit go to the recycle
// bin. Returns the lines of what failed.
QStringList rotate(const QDir &backup_folder, const QFileInfo &file, int limit)
{
    const QString stem = file.completeBaseName();
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    const int width = QString::number(limit).size();
    const QStringList candidates = backup_candidates(backup_folder, file);
    QStringList failures;
    bool renaming = true;
    for (int place = candidates.size() - 1; place >= 0; --place) {
        const QString current = backup_folder.absoluteFilePath(candidates.at(place));
        if (place >= limit || !renaming) {
            const QString error = go_to_trash(current);
            if (!error.isEmpty())
                failures.append(current + QStringLiteral(" -- delete error : ") + error);
            else if (place < limit)
                renaming = true;
            continue;
        }
        const QString target =
            backup_folder.absoluteFilePath(QStringLiteral("%1 - %2%3")
                                               .arg(stem)
                                               .arg(place + 1, width, 10, QLatin1Char('0'))
                                               .arg(suffix));
        if (current == target)
            continue;
        // A copy of that number already there keeps it; this one gives way, and the next,
        // younger copy goes to the recycle bin rather than onto its name.
        QString error;
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            error = QStringLiteral("the target exists");
        else if (replace_by_rename(current, target, &error))
            continue;
        failures.append(current + QStringLiteral(" -- rename error : ") + error);
        renaming = false;
    }
    return failures;
}

} // namespace

bool make_backup(const QString &file_path, bool cut, int limit, bool message)
{
    const QString path = path_to_str(file_path);
    if (path.isEmpty()) {
        log_line(QStringLiteral("make_backup"), QStringLiteral("not file_path.parts"));
        tell_error(translated_error(), QStringLiteral("make_backup -> not file_path.parts"),
                   message);
        return false;
    }
    const QFileInfo file(path);
    if (!file.exists() && !file.isSymLink())
        return true;
    if (!file.isFile()) {
        log_line(QStringLiteral("make_backup"),
                 QStringLiteral("not file_path.is_file() : ") + path);
        tell_error(translated_error(), QStringLiteral("make_backup -> not file_path.is_file()"),
                   message);
        return false;
    }

    QStringList failures;
    if (file.suffix().isEmpty())
        failures.append(QStringLiteral("make_backup -> suffix is empty"));

    const QDir folder = file.absoluteDir();
    const QString backup_path = folder.absoluteFilePath(QStringLiteral("Backup"));
    if (!QFileInfo(backup_path).isDir() && !folder.mkdir(QStringLiteral("Backup"))) {
        const QString error = QStringLiteral("cannot create ") + backup_path;
        log_line(QStringLiteral("make_backup"), error);
        tell_error(
            QCoreApplication::translate("tools", "La création du dossier de sauvegarde a échoué."),
            error, message);
        return false;
    }
    const QDir backup_folder(backup_path);
    failures.append(rotate(backup_folder, file, limit));

    const QString target = backup_folder.absoluteFilePath(file.fileName());
    QString error;
    bool stored = false;
    if (cut) {
        // One rename inside one file system: the file is at one of its two places at any time.
        stored = replace_by_rename(file.absoluteFilePath(), target, &error);
        if (!stored)
            failures.append(QStringLiteral("move error : ") + error);
    } else {
        stored = copy_replacing(file.absoluteFilePath(), target, &error);
        if (!stored)
            failures.append(QStringLiteral("copy error : ") + error);
    }

    if (!failures.isEmpty()) {
        for (const QString &failure : qAsConst(failures))
            log_line(QStringLiteral("make_backup"), failure);
        tell_error(translated_error(), failures, message);
    }
    return stored;
}

bool save_with_backup(const QString &file_path, const QByteArray &content, int limit, bool message)
{
    const QString path = path_to_str(file_path);
    if (!make_backup(path, false, limit, message))
        return false;
    QString error;
    if (write_file_atomic(path, content, &error))
        return true;
    log_line(QStringLiteral("save_with_backup"),
             QStringLiteral("error : ") + path + QStringLiteral(" : ") + error);
    tell_error(translated_error(), path + QStringLiteral(" : ") + error, message);
    return false;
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
    QString reason;
    if (Shell::move_to_trash(text, &reason))
        return QString();
    const QString error = QStringLiteral("tools -- go_to_trash -- error : ") + reason;
    logger.print(error);
    return error;
}
