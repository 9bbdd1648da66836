/*
 * Runs one GET and lets the caller wait for it as if it were blocking. The constructor sends the
 * request; wait_for then runs a local event loop until a condition holds or the reply finishes,
 * and the waits for headers and body are built on it. A single timer limits first the wait for a
 * sign of life and then each silence between signals. A failure is recorded at the end of a wait
 * and kept, and close ends the reply for good.
 */
#include "httpresponse.h"

#include <QEventLoop>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrl>

HttpResponse::HttpResponse(const QString &address, int connect_timeout_seconds,
                           int read_timeout_seconds)
    : m_manager(std::make_unique<QNetworkAccessManager>()),
      m_read_timeout_ms(read_timeout_seconds * 1000)
{
    QNetworkRequest request{QUrl(address)};
    // Redirects are followed, but not from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = m_manager->get(request);
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, m_reply, [this] {
        // Tells record_failure that this abort was a time-out; the reply's own error would only
        // say that the operation was cancelled.
        m_timed_out = true;
        if (m_reply)
            m_reply->abort();
    });
    QObject::connect(m_reply, &QNetworkReply::encrypted, m_reply, [this] { on_activity(); });
    QObject::connect(m_reply, &QNetworkReply::metaDataChanged, m_reply, [this] { on_activity(); });
    QObject::connect(m_reply, &QNetworkReply::readyRead, m_reply, [this] { on_activity(); });
    QObject::connect(m_reply, &QNetworkReply::redirected, m_reply, [this] { on_activity(); });
    QObject::connect(m_reply, &QNetworkReply::finished, m_reply, [this] { m_timer.stop(); });
    // With 3 and 60 seconds, 3000 ms are allowed until the first signal; on_activity then restarts
    // the timer with 60000 ms each time.
    m_timer.start(connect_timeout_seconds * 1000);
}

HttpResponse::~HttpResponse()
{
    close();
}

void HttpResponse::on_activity()
{
    // A finished reply must not start the timer again.
    if (m_reply && !m_reply->isFinished())
        m_timer.start(m_read_timeout_ms);
}

bool HttpResponse::wait_for(const std::function<bool()> &done)
{
    if (!m_reply)
        return false;
    QEventLoop loop;
    const auto quit = [&loop] { loop.quit(); };
    const QMetaObject::Connection connections[] = {
        QObject::connect(m_reply, &QNetworkReply::metaDataChanged, &loop, quit),
        QObject::connect(m_reply, &QNetworkReply::readyRead, &loop, quit),
        QObject::connect(m_reply, &QNetworkReply::finished, &loop, quit),
    };
    // The condition is tested before sleeping, since the data may already be there. A signal only
    // ends one pass of the loop, after which the condition is tested again.
    while (!done() && !m_reply->isFinished())
        loop.exec();
    for (const QMetaObject::Connection &connection : connections)
        QObject::disconnect(connection);
    record_failure();
    return m_failure == Failure::none;
}

bool HttpResponse::wait_for_headers()
{
    return wait_for([this] {
        // With redirects followed, the headers of a 3xx answer are not the response's.
        const int status = status_code();
        return status != 0 && (status < 300 || status >= 400);
    });
}

void HttpResponse::record_failure()
{
    // The first failure sticks, and a reply still running has none to record.
    if (m_failure != Failure::none || !m_reply || !m_reply->isFinished())
        return;
    // UnknownProxyError is 199. A 404 gives ContentNotFoundError, 203, and is let through below; a
    // connection closed midway gives RemoteHostClosedError, 2, and counts as a failure even after
    // a status of 200.
    const QNetworkReply::NetworkError error = m_reply->error();
    if (m_timed_out) {
        m_failure = Failure::timeout;
        m_error_text = QStringLiteral("no answer within the time-out");
        return;
    }
    // An HTTP status is the status check's business, not a network failure.
    if (error == QNetworkReply::NoError ||
        (status_code() != 0 && error > QNetworkReply::UnknownProxyError))
        return;
    const char *name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    m_failure =
        error == QNetworkReply::UnknownNetworkError ? Failure::unexpected : Failure::network;
    m_error_text = QString::fromLatin1(name ? name : "NetworkError") + QStringLiteral(" : ") +
                   m_reply->errorString();
}

int HttpResponse::status_code() const
{
    // 0 means that no status has come yet, which wait_for_headers relies on.
    return m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
}

QByteArray HttpResponse::header(const QByteArray &name) const
{
    return m_reply ? m_reply->rawHeader(name) : QByteArray();
}

QByteArray HttpResponse::content_charset() const
{
    static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*\"?([^\";\\s]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    // From the header text/html; charset="utf-8" this takes utf-8 without the quotes.
    const QRegularExpressionMatch match =
        charset.match(QString::fromLatin1(header(QByteArrayLiteral("Content-Type"))));
    return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
}

QByteArray HttpResponse::read(qint64 max_size)
{
    if (m_closed || !m_reply || max_size <= 0)
        return QByteArray();
    // Waits for at least one byte, so that a slow server does not look like the end of the body.
    wait_for([this] { return m_reply->bytesAvailable() > 0; });
    if (m_failure != Failure::none || !m_reply->isOpen())
        return QByteArray();
    return m_reply->read(max_size);
}

QByteArray HttpResponse::read_all()
{
    if (m_closed || !m_reply)
        return QByteArray();
    QByteArray body;
    // Drain as data comes, so that a large body does not wait whole in the reply's buffer.
    wait_for([this, &body] {
        if (m_reply->isOpen())
            body.append(m_reply->readAll());
        // Keeps the wait going until the reply finishes; the condition is there only to drain.
        return false;
    });
    // On failure the bytes gathered so far are dropped.
    if (m_failure != Failure::none || !m_reply->isOpen())
        return QByteArray();
    body.append(m_reply->readAll());
    return body;
}

bool HttpResponse::at_end() const
{
    // An empty buffer alone is not the end while the reply is still running.
    return m_closed || !m_reply || (m_reply->isFinished() && m_reply->bytesAvailable() == 0);
}

void HttpResponse::abort()
{
    // Unlike close, this keeps the reply, so the next wait can record the cancelled request as a
    // network failure.
    if (!m_closed && m_reply && !m_reply->isFinished())
        m_reply->abort();
}

void HttpResponse::close()
{
    if (m_closed)
        return;
    m_closed = true;
    m_timer.stop();
    if (m_reply) {
        // Disconnected first, because abort emits finished and the handlers should no longer run.
        // The reply is deleted here, before its manager goes with the other members.
        m_reply->disconnect();
        if (!m_reply->isFinished())
            m_reply->abort();
        delete m_reply;
    }
}
