// SPDX-License-Identifier: MIT

#pragma once

#include <QThread>

#include <functional>

class QTcpServer;
class QTcpSocket;

namespace Quintrel::VideoDownload::Testing {

// A TCP server on a free port of 127.0.0.1 that runs on a thread of its own, so that a test may
// block its own thread while a client talks to it. Each connection is handed to the server's
// handler on that thread; the sockets belong to the server and go with it.
class ThreadedTcpServer {
public:
    explicit ThreadedTcpServer(std::function<void(QTcpSocket*)> onConnection);
    ~ThreadedTcpServer();
    ThreadedTcpServer(const ThreadedTcpServer&) = delete;
    ThreadedTcpServer& operator=(const ThreadedTcpServer&) = delete;

    quint16 Port() const { return port; }

private:
    QThread thread;
    QTcpServer* server = nullptr;
    quint16 port = 0;
};

} // namespace Quintrel::VideoDownload::Testing
