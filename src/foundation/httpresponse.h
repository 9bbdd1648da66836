#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QNetworkReply>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>

class QNetworkAccessManager;

// One HTTP(S) GET, driven by local event loops on the thread that made it (the GUI thread or
// the download thread), so a caller that has no event loop of its own can wait on it.
//
// Time-outs: the connect time-out runs from the request until the server's first sign of life
// (TLS handshake, headers or body); QtNetwork reports no earlier connection event. After that
// the read time-out runs between two arrivals of data. Redirects are followed except from
// https to http; certificates are checked against the system's trust store.
class HttpResponse
{
public:
    enum class Failure
    {
        none,
        timeout,
        network,
        unexpected
    };

    HttpResponse(const QString &address, int connect_timeout_seconds, int read_timeout_seconds);
    ~HttpResponse();
    HttpResponse(const HttpResponse &) = delete;
    HttpResponse &operator=(const HttpResponse &) = delete;

    // Waits for the response's headers; false on a time-out or a network failure.
    bool wait_for_headers();

    // The HTTP status (0 before the headers or without a response).
    int status_code() const;
    QByteArray header(const QByteArray &name) const;
    // The charset named by the Content-Type header; empty when none is named.
    QByteArray content_charset() const;

    // Up to `max_size` bytes of the body, waiting for them as long as data keeps arriving;
    // empty at the end of the body and on failure (see failure()).
    QByteArray read(qint64 max_size);
    // The rest of the body.
    QByteArray read_all();
    bool at_end() const;

    Failure failure() const { return m_failure; }
    // The HTTP client's error as "<error name> : <text>", or the time-out's text.
    QString error_text() const { return m_error_text; }

    // Aborts a transfer still running; reading afterwards gives nothing.
    void close();
    // Aborts a transfer still running from a timer of the thread that made it, so that a wait
    // for headers or data ends at once with a network failure. Unlike close(), safe while a
    // wait is in progress.
    void abort();

private:
    bool wait_for(const std::function<bool()> &done);
    void on_activity();
    void record_failure();

    std::unique_ptr<QNetworkAccessManager> m_manager;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timer;
    int m_read_timeout_ms = 0;
    bool m_timed_out = false;
    bool m_closed = false;
    Failure m_failure = Failure::none;
    QString m_error_text;
};
