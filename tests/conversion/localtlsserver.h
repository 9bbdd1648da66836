/*
 * Serves fixed bodies over TLS inside the test process and lets a test trust the server's
 * certificate for a while. Each accepted descriptor becomes a QSslSocket whose bytes gather in
 * m_requests until the request head is complete; then one answer is written and the connection
 * closes. All of this runs in the event loop of the server's thread, so a client in that thread
 * must keep the loop turning while it waits.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

// An https server on 127.0.0.1 with the certificate of the fixtures (issued to 127.0.0.1, in
// no trust store): each path of `bodies` answers 200 with its body, anything else 404. Counts
// the connections it gets.
class LocalTlsServer : public QTcpServer
{
public:
    explicit LocalTlsServer(QHash<QByteArray, QByteArray> bodies) : m_bodies(std::move(bodies))
    {
        QFile certificate(QStringLiteral(QUILLORY_FIXTURES "/foundation/selfsigned.crt"));
        QFile key(QStringLiteral(QUILLORY_FIXTURES "/foundation/selfsigned.key"));
        if (certificate.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly)) {
            m_certificate = QSslCertificate(certificate.readAll());
            m_key = QSslKey(key.readAll(), QSsl::Rsa);
        }
        // No port is given, so the system picks a free one, which address() reads back through
        // serverPort().
        listen(QHostAddress::LocalHost);
    }
    // False when a fixture file could not be opened or parsed. The server listens even then, so a
    // test that needs a handshake checks this first.
    bool ready() const { return !m_certificate.isNull() && !m_key.isNull(); }
    QSslCertificate certificate() const { return m_certificate; }
    QString address(const QString &scheme, const QString &path) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(serverPort()).arg(path);
    }
    int connections = 0;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        // Counted before the handshake, so a client that rejects the certificate counts too.
        ++connections;
        auto *socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket] {
            // A request can arrive in several pieces; they are joined until the blank line that
            // ends the head.
            m_requests[socket] += socket->readAll();
            const QByteArray request = m_requests.value(socket);
            if (!request.contains("\r\n\r\n"))
                return;
            // For "GET /table HTTP/1.1" the part at index 1 is "/table".
            const QByteArray path = request.split(' ').value(1);
            if (m_bodies.contains(path)) {
                const QByteArray body = m_bodies.value(path);
                socket->write(
                    "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
                    "\r\nConnection: close\r\n\r\n" + body);
            } else {
                socket->write(
                    "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            }
            // Bytes still waiting are written before the socket closes.
            socket->disconnectFromHost();
        });
        // The certificate and the key must be set by now, as the handshake presents them.
        socket->startServerEncryption();
    }

private:
    QSslCertificate m_certificate;
    QSslKey m_key;
    QHash<QByteArray, QByteArray> m_bodies;
    QHash<QSslSocket *, QByteArray> m_requests;
};

// Trusts one more certificate for the life of the object.
class TrustedCertificate
{
public:
    // Saves the default configuration before changing it, so that the destructor can put it back.
    // Nested objects must therefore end in the reverse order of their creation.
    explicit TrustedCertificate(const QSslCertificate &certificate)
        : m_saved(QSslConfiguration::defaultConfiguration())
    {
        QSslConfiguration configuration = m_saved;
        configuration.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(configuration);
    }
    ~TrustedCertificate() { QSslConfiguration::setDefaultConfiguration(m_saved); }
    TrustedCertificate(const TrustedCertificate &) = delete;
    TrustedCertificate &operator=(const TrustedCertificate &) = delete;

private:
    QSslConfiguration m_saved;
};
