#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// A small HTTP server on 127.0.0.1 for one test, answering the paths it was given; it runs on
// the test's thread (spin its event loop while a client waits) and stops with the object, or
// after a minute at the latest.
class LocalHttpServer
{
public:
    enum class Ending
    {
        close, // the whole answer, then the connection closes
        stall, // the answer as given, then the connection stays open without more data
        late   // the answer as given, the connection closing a moment later
    };

    LocalHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket] { answer(socket); });
            }
        });
        m_deadline.setSingleShot(true);
        QObject::connect(&m_deadline, &QTimer::timeout, &m_server, [this] { m_server.close(); });
        m_deadline.start(60000);
    }

    // The raw answer (status line, headers and body) to a path.
    void set(const QByteArray &path, const QByteArray &answer, Ending ending = Ending::close)
    {
        m_answers.insert(path, {answer, ending});
    }
    // A 200 answer with the body, and a Content-Length (the body's size unless given; a
    // negative one leaves the header out).
    void set_body(const QByteArray &path, const QByteArray &body, qint64 length = -2,
                  Ending ending = Ending::close)
    {
        QByteArray head = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
        if (length == -2)
            length = body.size();
        if (length >= 0)
            head += "Content-Length: " + QByteArray::number(length) + "\r\n";
        set(path, head + "\r\n" + body, ending);
    }

    QString address(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    int requests() const { return m_requests; }

private:
    struct Answer
    {
        QByteArray text;
        Ending ending;
    };

    void answer(QTcpSocket *socket)
    {
        const QByteArray request = socket->readAll();
        const QByteArray path = request.split(' ').value(1);
        ++m_requests;
        if (!m_answers.contains(path)) {
            socket->write(
                "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        const Answer &answer = m_answers.value(path);
        socket->write(answer.text);
        if (answer.ending == Ending::close)
            socket->disconnectFromHost();
        else if (answer.ending == Ending::late)
            QTimer::singleShot(200, socket, [socket] { socket->disconnectFromHost(); });
    }

    QTcpServer m_server;
    QTimer m_deadline;
    QHash<QByteArray, Answer> m_answers;
    int m_requests = 0;
};
