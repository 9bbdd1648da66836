/*
 * Runs the HTTP functions against servers on the local machine that answer, redirect, stall,
 * refuse or present an unknown certificate. The servers live in the test's own thread, so a
 * request made there gets an answer only if the waiting call lets events be processed. Results are
 * optional strings: absent means failure, while an empty string is a valid body. The fixture
 * records messages, which shows whether a failure was told to the user and with which details.
 */
#include "foundation/httpget.h"
#include "support/recordedmessages.h"

#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A small HTTP server on 127.0.0.1 for the paths the tests ask for.
class LocalServer
{
public:
    LocalServer()
    {
        // No port is given, so the system picks a free one; address() reads it back.
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            // One newConnection signal may stand for several waiting connections, hence the loop
            // until none is left.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket] { answer(socket); });
            }
        });
    }

    QString address(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }

private:
    void answer(QTcpSocket *socket)
    {
        const QByteArray request = socket->readAll();
        // The request line "GET /ok HTTP/1.1" split at blanks has the path at index 1. value()
        // yields an empty array when that part is absent, which ends in the last branch.
        const QByteArray path = request.split(' ').value(1);
        if (path == "/ok") {
            // Byte E9 is é in ISO-8859-1 but not valid UTF-8 by itself, so the text comes out
            // right only if the declared charset is used.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=ISO-8859-1\r\n"
                          "Content-Length: 4\r\nConnection: close\r\n\r\ncaf\xE9");
        } else if (path == "/utf8") {
            // No charset is declared here; the five bytes are the three letters of "été" in UTF-8.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: "
                          "close\r\n\r\n\xC3\xA9t\xC3\xA9");
        } else if (path == "/missing") {
            socket->write(
                "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        } else if (path == "/redirect") {
            socket->write("HTTP/1.1 302 Found\r\nLocation: /ok\r\nContent-Length: 0\r\nConnection: "
                          "close\r\n\r\n");
        } else if (path == "/stalls") {
            // Headers and part of the body, then nothing.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\npartial");
            // Returning skips the disconnect below, so the client has 7 of 100 bytes and waits for
            // the other 93.
            return;
        } else if (path == "/large") {
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 3000\r\nConnection: close\r\n\r\n" +
                          QByteArray(3000, 'x'));
        } else {
            return; // "/silent": the connection stays open without an answer
        }
        // Closes after the pending bytes have been written, so the answer is not cut off.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
};

// An https server whose certificate no trust store holds.
class SelfSignedServer : public QTcpServer
{
public:
    SelfSignedServer()
    {
        QFile certificate(QStringLiteral(QUILLORY_FIXTURES "/foundation/selfsigned.crt"));
        QFile key(QStringLiteral(QUILLORY_FIXTURES "/foundation/selfsigned.key"));
        // If a file cannot be opened, both members stay null. A constructor cannot use ASSERT, so
        // the test asks ready() instead.
        if (certificate.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly)) {
            m_certificate = QSslCertificate(certificate.readAll());
            m_key = QSslKey(key.readAll(), QSsl::Rsa);
        }
        listen(QHostAddress::LocalHost);
    }
    bool ready() const { return !m_certificate.isNull() && !m_key.isNull(); }

protected:
    // Takes the raw descriptor before the base class makes a plain socket of it. Certificate and
    // key must be set before startServerEncryption, which begins the handshake with them.
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        // readyRead comes with decrypted data, so the body is sent only to a client that completed
        // the handshake and made a request.
        QObject::connect(socket, &QSslSocket::readyRead, socket, [socket] {
            socket->readAll();
            socket->write(
                "HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\nsecret");
            socket->disconnectFromHost();
        });
        socket->startServerEncryption();
    }

private:
    QSslCertificate m_certificate;
    QSslKey m_key;
};

} // namespace

class HttpGetTest : public ::testing::Test
{
protected:
    LocalServer server;
    RecordedMessages messages;
};

TEST_F(HttpGetTest, BodyIsDecodedByTheDeclaredCharsetOrAsUtf8)
{
    EXPECT_EQ(get_datas_requests(server.address("/ok")),
              std::optional<QString>(QString::fromUtf8("café")));
    EXPECT_EQ(get_datas_requests(server.address("/utf8")),
              std::optional<QString>(QString::fromUtf8("été")));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(HttpGetTest, RedirectsAreFollowed)
{
    // The Location header is the relative path "/ok", which must be resolved against the server's
    // address.
    EXPECT_EQ(get_datas_requests(server.address("/redirect")),
              std::optional<QString>(QString::fromUtf8("café")));
}

TEST_F(HttpGetTest, UnexpectedStatusIsAbsentAndToldWithItsDetails)
{
    EXPECT_FALSE(get_datas_requests(server.address("/missing")));
    EXPECT_TRUE(messages.isEmpty());
    // The arguments after the address are the time-out, the expected status and whether to show a
    // message. The call above leaves them at their defaults and stays silent.
    EXPECT_FALSE(get_datas_requests(server.address("/missing"), 3, 200, true));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).message, "Une erreur est survenue.");
    EXPECT_EQ(messages.at(0).details.toString(), "status_code != 200 -> 404");
    // A caller that expects the status gets the (empty) body.
    EXPECT_EQ(get_datas_requests(server.address("/missing"), 3, 404),
              std::optional<QString>(QString()));
}

TEST_F(HttpGetTest, ServerThatNeverAnswersTimesOut)
{
    EXPECT_FALSE(get_datas_requests(server.address("/silent"), 1, 200, true));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).message,
              QString::fromUtf8("Le délai d'accès au serveur a été dépassé."));
    EXPECT_TRUE(messages.at(0).details.toString().startsWith("Timeout lors de l'accès à " +
                                                             server.address("/silent")));
}

TEST_F(HttpGetTest, BodyThatStopsComingTimesOutOnTheReadTimeOut)
{
    // The headers arrive at once, so the last argument, the time-out for reading, is the one that
    // ends this request.
    EXPECT_FALSE(get_datas_requests(server.address("/stalls"), 3, 200, true, 1));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).message,
              QString::fromUtf8("Le délai d'accès au serveur a été dépassé."));
}

TEST_F(HttpGetTest, RefusedConnectionAndBadAddressesCannotReachTheServer)
{
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    // The port must be read before close(), after which serverPort() returns 0. Closing leaves a
    // port that was free a moment ago and where nobody listens.
    const quint16 port = closed.serverPort();
    closed.close();
    EXPECT_FALSE(
        get_datas_requests(QStringLiteral("http://127.0.0.1:%1/").arg(port), 3, 200, true));
    EXPECT_FALSE(get_datas_requests(QStringLiteral("not an address"), 3, 200, true));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.at(0).message, QString::fromUtf8("Impossible d'accéder au serveur."));
    EXPECT_TRUE(messages.at(0).details.toString().contains("ConnectionRefusedError"));
}

TEST_F(HttpGetTest, OpenResponseIsReadInChunksByTheCaller)
{
    std::unique_ptr<HttpResponse> response = get_datas_response(server.address("/large"));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status_code(), 200);
    EXPECT_EQ(response->header("Content-Length"), "3000");
    QByteArray body;
    while (!response->at_end()) {
        // 1024 is an upper limit: 3000 bytes take at least three reads, and more if the data
        // arrives in smaller pieces.
        const QByteArray chunk = response->read(1024);
        EXPECT_LE(chunk.size(), 1024);
        body += chunk;
    }
    EXPECT_EQ(body, QByteArray(3000, 'x'));
    // at_end() alone does not tell a complete body from a broken one, so the failure state is
    // checked after the loop.
    EXPECT_EQ(response->failure(), HttpResponse::Failure::none);
    response->close();
    EXPECT_TRUE(response->read(10).isEmpty());
}

TEST_F(HttpGetTest, WorkerThreadGetsItsAnswerAndShowsNoMessage)
{
    std::optional<QString> found;
    // Starts with a value so that an absent result proves the worker assigned it.
    std::optional<QString> missing = QString("unset");
    QThread *worker = QThread::create([&] {
        found = get_datas_requests(server.address("/ok"), 3, 200, true);
        missing = get_datas_requests(server.address("/missing"), 3, 200, true);
    });
    // This loop keeps the main thread processing events, without which the server could not answer
    // the worker.
    QEventLoop loop;
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    // Ends the wait after 20 seconds, so a stuck request fails the test instead of hanging it.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    ASSERT_TRUE(worker->isFinished());
    delete worker;
    EXPECT_EQ(found, std::optional<QString>(QString::fromUtf8("café")));
    EXPECT_FALSE(missing);
    // The second request asked for a message and failed, yet none appears because it ran outside
    // the main thread.
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(HttpGetTest, CertificatesAreVerified)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS library";
    SelfSignedServer tls_server;
    ASSERT_TRUE(tls_server.ready());
    const QString address = QStringLiteral("https://127.0.0.1:%1/ok").arg(tls_server.serverPort());
    EXPECT_FALSE(get_datas_requests(address, 3, 200, true));
    ASSERT_EQ(messages.size(), 1);
    // The text is the same as for a refused connection; the details tell the two apart.
    EXPECT_EQ(messages.at(0).message, QString::fromUtf8("Impossible d'accéder au serveur."));
    EXPECT_TRUE(messages.at(0).details.toString().contains("SslHandshakeFailedError"))
        << messages.at(0).details.toString().toStdString();
}
