/*
 * Sends log lines to standard output, to the log file or to both, and puts the previous run's file
 * away among numbered backups. The two switches and the file path are shared between threads, so
 * they are read and changed under one mutex. The path has to be set before init_logger switches
 * the file on, otherwise there is nothing to rotate. Problems met while the mutex is held go
 * straight to the terminal: it is not recursive, so calling print there would deadlock.
 */
#include "logger.h"

#include "backup.h"
#include "filerename.h"
#include "platform/writejournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>

#include <cstdio>

// Stands above journal_logged because objects of one source file are constructed in order of
// definition: the callback must find a finished logger.
Logger logger;

namespace {

// What the write journal finds in the folders the program writes to goes to the log.
const bool journal_logged = [] {
    WriteJournal::set_log([](const QString &line) { logger.print(line); });
    return true;
}();

void write_terminal(const QString &text)
{
    // Written by byte count and flushed per line, so the text appears at once even when standard
    // output is a pipe.
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

void Logger::set_console(bool console)
{
    QMutexLocker lock(&m_mutex);
    m_console = console;
}

bool Logger::console() const
{
    QMutexLocker lock(&m_mutex);
    return m_console;
}

bool Logger::active() const
{
    QMutexLocker lock(&m_mutex);
    return m_active;
}

QString Logger::debug_file_path() const
{
    QMutexLocker lock(&m_mutex);
    return m_debug_file_path;
}

void Logger::set_debug_file_path(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    m_debug_file_path = path;
}

// The switch is set before the rotation and stays set when that fails: the result is false, yet
// print goes on appending to the file at the same path.
bool Logger::init_logger(bool active)
{
    QMutexLocker lock(&m_mutex);
    m_active = active;
    if (!active || m_debug_file_path.isEmpty())
        return true;
    return rotate_previous_log();
}

void Logger::print(std::initializer_list<QString> parts)
{
    QStringList list;
    for (const QString &part : parts)
        list.append(part);
    // No lock is taken here, since the overload called takes it.
    print(list.join(QStringLiteral(" -- ")));
}

void Logger::print(const QString &log)
{
    QMutexLocker lock(&m_mutex);
    if (m_console)
        write_terminal(log);
    if (!m_active || m_debug_file_path.isEmpty())
        return;
    // Opened and closed for each line, so a changed path takes effect with the next one.
    QFile file(m_debug_file_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) ||
        file.write(log.toUtf8() + '\n') < 0) {
        // The rest of the run logs to the terminal, where this line says why.
        write_terminal(QStringLiteral("main_datas -- Logger -- print -- error : ") +
                       file.errorString());
        m_active = false;
        m_console = true;
    }
}

// Expects the caller to hold the mutex. A copy that cannot be deleted or renamed is just reported;
// a missing Backup folder that cannot be created, or a log that cannot be moved, makes the result
// false.
bool Logger::rotate_previous_log()
{
    const QFileInfo log_file(m_debug_file_path);
    if (!log_file.exists())
        return true;

    QDir backup(log_file.absolutePath() + QStringLiteral("/Backup"));
    if (!backup.exists() && !QDir().mkpath(backup.absolutePath())) {
        write_terminal(
            QStringLiteral("main_datas -- Logger -- init_logger -- error : cannot create ") +
            backup.absolutePath());
        return false;
    }

    // The newest copy first, then the numbered ones in ascending order of name.
    const QString stem = log_file.completeBaseName();
    const QString suffix =
        log_file.suffix().isEmpty() ? QString() : QLatin1Char('.') + log_file.suffix();
    QStringList copies;
    if (backup.exists(log_file.fileName()))
        copies.append(log_file.fileName());
    const QRegularExpression numbered(
        QStringLiteral("^%1 - \\d+%2$")
            .arg(QRegularExpression::escape(stem), QRegularExpression::escape(suffix)));
    QStringList numbered_copies = backup.entryList(QDir::Files, QDir::Name);
    numbered_copies = numbered_copies.filter(numbered);
    copies.append(numbered_copies);

    // Runs from the oldest copy down so that each target name is free before it is needed. With
    // log.txt, "log - 01.txt" and "log - 02.txt" at positions 0, 1 and 2, 02 becomes 03, then 01
    // becomes 02, then log.txt becomes 01. The two-digit padding keeps order of name equal to
    // order of number up to 99.
    for (int position = copies.size() - 1; position >= 0; --position) {
        const QString current = backup.absoluteFilePath(copies.at(position));
        if (position >= default_backup_limit) {
            if (!QFile::remove(current))
                write_terminal(
                    QStringLiteral("main_datas -- Logger -- init_logger -- cannot delete ") +
                    current);
            continue;
        }
        const QString target =
            backup.absoluteFilePath(QStringLiteral("%1 - %2%3")
                                        .arg(stem)
                                        .arg(position + 1, 2, 10, QLatin1Char('0'))
                                        .arg(suffix));
        if (current == target)
            continue;
        // A rename never replaces an existing copy: with a gap in the numbering that copy
        // stays where it is and is reported.
        QString error;
        if (!rename_keeping(current, target, &error))
            write_terminal(QStringLiteral("main_datas -- Logger -- init_logger -- cannot rename ") +
                           current + QStringLiteral(" : ") + error);
    }

    // Needs the unnumbered name vacated by position 0 above; if that rename failed, this one fails
    // too.
    const QString newest = backup.absoluteFilePath(log_file.fileName());
    QString error;
    if (!rename_keeping(log_file.absoluteFilePath(), newest, &error)) {
        write_terminal(
            QStringLiteral("main_datas -- Logger -- init_logger -- error : cannot move ") +
            log_file.absoluteFilePath() + QStringLiteral(" : ") + error);
        return false;
    }
    return true;
}
