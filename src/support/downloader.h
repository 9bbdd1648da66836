#pragma once

#include <QByteArray>
#include <QString>
#include <QThread>

#include <atomic>

// The download of the installer, the program's only worker thread. One per update manager,
// started again for every download; it touches no widget and reports only through its two
// signals. The GUI thread sets the target, version and checksum before starting it and may
// set `stop_download` while it runs.
class Downloader : public QThread
{
    Q_OBJECT

public:
    explicit Downloader(QObject *parent = nullptr);
    ~Downloader() override;

    // Outcome messages of download_complete.
    static const QString success_message;
    static const QString stopped_message;
    static const QString download_error_message;
    static const QString unexpected_error_message;
    static const QString unknown_error_message;
    // The access-failure message, naming the maker's site.
    static QString access_failure_message();

    // True when `update_file_path` names an existing file system entry.
    bool check_setup() const;
    // True when the installer file exists and its SHA-256 is the expected one.
    bool installer_verified() const;
    // The SHA-256 of a file in lower-case hexadecimal; empty when it cannot be read.
    static QByteArray file_sha256(const QString &path);

    // "523.41 Ko/s - Temps restant estimé : 00:01:12": mean speed since the start and the time
    // left, "--:--:--" without a known size or speed.
    static QString progress_text(qint64 received, qint64 size, double elapsed_seconds);

    // Asks a running download to stop and waits for the thread, at most `milliseconds`.
    bool stop_and_wait(int milliseconds);

    QString update_file_path;
    QString version_server;
    QByteArray update_sha256; // the installer's expected SHA-256, lower-case hex; empty: none
    QString address;          // the installer's address, `url_update` unless changed
    int connect_timeout = 7;
    int read_timeout = 60;
    std::atomic_bool stop_download{false};
    std::atomic_bool in_progress{false};

signals:
    void progress_updated(const QString &message, int index_current, int total);
    void download_complete(const QString &version_server, const QString &message,
                           const QString &erreur);

protected:
    void run() override;
};
