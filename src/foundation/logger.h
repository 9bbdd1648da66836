#pragma once

#include <QMutex>
#include <QString>

#include <initializer_list>

// The program's log: every line goes to standard output and, after a `debug` start, is appended
// to the log file as well. Lines from the download thread and the GUI thread are serialised.
class Logger
{
public:
    // Switches file logging on or off; switching it on first moves the previous run's log into
    // the "Backup" folder beside it (at most 25 numbered copies kept).
    bool init_logger(bool active = false);

    void print(const QString &log);
    // The usual line: module, class, function and detail joined by " -- ".
    void print(std::initializer_list<QString> parts);

    bool active() const;
    QString debug_file_path() const;
    void set_debug_file_path(const QString &path);

    // Number of numbered copies kept beside "log.txt" in the backup folder.
    static constexpr int backup_limit = 25;

private:
    bool rotate_previous_log();

    mutable QMutex m_mutex;
    bool m_active = false;
    QString m_debug_file_path;
};

// The program's single log writer.
extern Logger logger;
