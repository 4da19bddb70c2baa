// SPDX-License-Identifier: MIT

#include "ReleaseServer.h"

#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace Quintrel::VideoDownload::Testing {

namespace {

// Serves canned HTTP answers from one table on two local ports, both run by one thread. The test's
// thread fills the table under the mutex; Serve collects a request on the server thread, and Find
// logs its path and copies the answer out, so nothing is sent while the lock is held. A published
// file takes two entries: a redirect under its release path and the bytes under a "/stored" path.
// Each connection carries a single request.
QByteArray Head(int status, const QByteArray& headers, qint64 length)
{
    return "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Other") + "\r\n" + headers
           + "Content-Length: " + QByteArray::number(length) + "\r\nConnection: close\r\n\r\n";
}

constexpr int SlowPieces = 4;
constexpr int SlowIntervalMilliseconds = 100;

void SendSlowly(QTcpSocket* socket, const QByteArray& body)
{
    // The timer is a child of the socket, so a client that hangs up early ends the sending too.
    auto* timer = new QTimer(socket);
    auto sent = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, body, timer, sent] {
        // Rounding up by one makes four pieces cover every size: 10 bytes give pieces of 3, sent
        // as 3, 3, 3 and 1. For very short bodies the last pieces are empty.
        const qsizetype piece = body.size() / SlowPieces + 1;
        socket->write(body.mid(*sent * piece, piece));
        if (++*sent == SlowPieces) {
            timer->stop();
            socket->disconnectFromHost();
        }
    });
    timer->start(SlowIntervalMilliseconds);
}

} // namespace

ReleaseServer::ReleaseServer()
{
    // The thread must run first, because Listen blocks until its event loop has carried out a
    // call.
    thread.start();
    Listen(site, sitePort);
    Listen(files, filesPort);
}

ReleaseServer::~ReleaseServer()
{
    // The servers live on the thread, so they are deleted there, along with the sockets they own.
    // This has to finish before quit, while the event loop can still take the call.
    QMetaObject::invokeMethod(
        site,
        [this] {
            delete site;
            delete files;
        },
        Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
}

void ReleaseServer::Listen(QTcpServer*& server, quint16& port)
{
    server = new QTcpServer();
    server->moveToThread(&thread);
    QTcpServer* listening = server;
    QObject::connect(server, &QTcpServer::newConnection, server, [this, listening] { Serve(listening); });
    // Port 0 lets the system choose a free port. The call blocks until the port is stored, so the
    // reference stays valid and the constructor's caller can read the ports without a lock.
    QMetaObject::invokeMethod(
        server,
        [listening, &port] {
            listening->listen(QHostAddress::LocalHost, 0);
            port = listening->serverPort();
        },
        Qt::BlockingQueuedConnection);
}

QString ReleaseServer::Address() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(sitePort);
}

void ReleaseServer::SetLatest(const QString& repository, const QString& tag)
{
    const QMutexLocker lock(&mutex);
    Answer& answer = answers[u'/' + repository + QStringLiteral("/releases/latest")];
    answer.status = 302;
    answer.location = (Address() + u'/' + repository + QStringLiteral("/releases/tag/") + tag).toUtf8();
}

void ReleaseServer::Publish(const QString& repository, const QString& tag, const QString& name, const QByteArray& bytes,
                            Sending sending)
{
    const QMutexLocker lock(&mutex);
    const QString path = u'/' + repository + QStringLiteral("/releases/download/") + tag + u'/' + name;
    const QString stored = QStringLiteral("/stored") + path;
    Answer& redirect = answers[path];
    redirect.status = 302;
    redirect.location = QStringLiteral("http://127.0.0.1:%1%2").arg(filesPort).arg(stored).toUtf8();
    Answer& file = answers[stored];
    file.body = bytes;
    file.sending = sending;
}

void ReleaseServer::Withdraw(const QString& repository, const QString& tag, const QString& name)
{
    const QMutexLocker lock(&mutex);
    // Only the redirect goes; the site then answers 404 for the file, while its "/stored" entry
    // stays.
    answers.erase(u'/' + repository + QStringLiteral("/releases/download/") + tag + u'/' + name);
}

QStringList ReleaseServer::Requests() const
{
    const QMutexLocker lock(&mutex);
    return requests;
}

ReleaseServer::Answer ReleaseServer::Find(const QString& path)
{
    const QMutexLocker lock(&mutex);
    // Logged before the lookup, so paths that end in 404 are listed as well.
    requests << path;
    const auto found = answers.find(path);
    if (found == answers.end())
        return Answer{404, {}, "Not Found", Sending::Whole};
    return found->second;
}

void ReleaseServer::Serve(QTcpServer* server)
{
    // One signal may stand for several waiting connections, so all of them are taken.
    while (QTcpSocket* socket = server->nextPendingConnection()) {
        auto request = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
            // A request may arrive in fragments, so they are gathered until the blank line that
            // ends the head. Once that was seen, further data is ignored and no second answer is
            // sent.
            if (request->contains("\r\n\r\n"))
                return;
            *request += socket->readAll();
            if (!request->contains("\r\n\r\n"))
                return;
            // "GET /a/b HTTP/1.1" splits at the spaces, and its second part gives "/a/b".
            const QString path = QString::fromUtf8(request->split(' ').value(1));
            const Answer answer = Find(path);
            if (answer.status == 302) {
                socket->write(Head(302, "Location: " + answer.location + "\r\n", 0));
                socket->disconnectFromHost();
                return;
            }
            // The length announced is that of the full body even when only part follows, which
            // lets a client tell a cut-off download from a complete one.
            socket->write(Head(answer.status, "Content-Type: application/octet-stream\r\n", answer.body.size()));
            if (request->startsWith("HEAD ")) {
                socket->disconnectFromHost();
                return;
            }
            if (answer.sending == Sending::Whole) {
                socket->write(answer.body);
                socket->disconnectFromHost();
                return;
            }
            if (answer.sending == Sending::Slow) {
                SendSlowly(socket, answer.body);
                return;
            }
            socket->write(answer.body.left(answer.body.size() / 2));
            socket->flush();
            // A stalled server keeps the connection open and sends nothing more.
            if (answer.sending == Sending::Truncated)
                socket->disconnectFromHost();
        });
    }
}

} // namespace Quintrel::VideoDownload::Testing
