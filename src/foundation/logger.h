#pragma once

#include <QMutex>
#include <QString>

#include <initializer_list>

// The program's log: after a `debug` start every line is appended to the log file and shown on
// standard output; otherwise lines go nowhere, so that a plain start keeps the terminal quiet.
// Lines from the download thread and the GUI thread are serialised.
class Logger
{
public:
    // Switches file logging on or off; switching it on first moves the previous run's log into
    // the "Backup" folder beside it (at most default_backup_limit numbered copies kept).
    bool init_logger(bool active = false);

    // Whether lines go to standard output too; off until the start-up code asks for it.
    void set_console(bool console);
    bool console() const;

    void print(const QString &log);
    // The usual line: module, class, function and detail joined by " -- ".
    void print(std::initializer_list<QString> parts);

    bool active() const;
    QString debug_file_path() const;
    void set_debug_file_path(const QString &path);

private:
    bool rotate_previous_log();

    mutable QMutex m_mutex;
    bool m_active = false;
    bool m_console = false;
    QString m_debug_file_path;
};

// The program's single log writer.
extern Logger logger;
