// SPDX-License-Identifier: MIT

#include "ThreadedTcpServer.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace Quintrel::VideoDownload::Testing {

// Starts the thread, moves the server to it and listens there on a port the system picks. The
// constructor returns only once the port is known. The handler runs on the server's thread, so
// whatever it shares with the test needs guarding.
ThreadedTcpServer::ThreadedTcpServer(std::function<void(QTcpSocket*)> onConnection)
{
    thread.start();
    server = new QTcpServer();
    server->moveToThread(&thread);
    QObject::connect(server, &QTcpServer::newConnection, server, [this, onConnection = std::move(onConnection)] {
        while (QTcpSocket* socket = server->nextPendingConnection())
            onConnection(socket);
    });
    QMetaObject::invokeMethod(
        server,
        [this] {
            server->listen(QHostAddress::LocalHost, 0);
            port = server->serverPort();
        },
        Qt::BlockingQueuedConnection);
}

ThreadedTcpServer::~ThreadedTcpServer()
{
    // Deleted on its own thread, before that thread's event loop ends.
    QMetaObject::invokeMethod(
        server, [this] { delete server; }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
}

} // namespace Quintrel::VideoDownload::Testing
