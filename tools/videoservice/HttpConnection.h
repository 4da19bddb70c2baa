// SPDX-License-Identifier: MIT

#pragma once

#include "HttpRequestHead.h"
#include "Response.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <functional>

class QTcpSocket;

// One client connection: reads one request head, asks for the response, sends it at the pace the
// socket takes (or the response's trickle), then closes the connection. Deletes itself once closed.
class HttpConnection : public QObject {
    Q_OBJECT

public:
    using Responder = std::function<Response(const HttpRequestHead&)>;

    HttpConnection(QTcpSocket* clientSocket, Responder respond, QObject* parent);

private:
    void OnReadyRead();
    void Answer(const HttpRequestHead& request);
    void SendHead();
    void SendBody();
    qint64 NextChunkSize() const;

    QTcpSocket* socket;
    Responder responder;
    QByteArray received;
    bool answered = false;
    Response response;
    qint64 bodySent = 0;
    QTimer trickle;
};
