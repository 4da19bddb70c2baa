// SPDX-License-Identifier: MIT

#include "HttpConnection.h"

#include <QTcpSocket>

#include <algorithm>

namespace {

// Serves one request per connection, driven by socket and timer signals. OnReadyRead gathers bytes
// until the blank line that ends the head, then the responder's Response is kept as a member,
// because its body is sent piecemeal over many later calls of SendBody. Those calls come from
// bytesWritten at normal speed, or from the trickle timer when the response asks for a slow body.
constexpr qsizetype MaximumHeadSize = qsizetype{64} * 1024;
// Enough queued for the socket to stay busy, little enough that a slow reader holds the file back.
constexpr qint64 QueuedBytesLimit = qint64{256} * 1024;
constexpr qint64 ChunkSize = qint64{64} * 1024;
constexpr qint64 TrickleChunkSize = qint64{4} * 1024;

} // namespace

HttpConnection::HttpConnection(QTcpSocket* clientSocket, Responder respond, QObject* parent)
    : QObject(parent)
    , socket(clientSocket)
    , responder(std::move(respond))
{
    // Makes the socket a child, so it is destroyed together with this connection.
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, &HttpConnection::OnReadyRead);
    connect(socket, &QTcpSocket::bytesWritten, this, [this] {
        // Without this test every chunk written would trigger the next at once and the trickle
        // would run at full speed.
        if (response.trickleMilliseconds == 0)
            SendBody();
    });
    // Deletion waits for the event loop, since the signal comes from the socket, a child that must
    // outlive its own emission.
    connect(socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    connect(&trickle, &QTimer::timeout, this, &HttpConnection::SendBody);
}

void HttpConnection::OnReadyRead()
{
    // Whatever follows the first head is read and dropped.
    if (answered) {
        socket->readAll();
        return;
    }
    received += socket->readAll();
    const qsizetype end = received.indexOf("\r\n\r\n");
    if (end < 0 && received.size() <= MaximumHeadSize)
        return;
    answered = true;
    // An oversized head without an end arrives here with end at -1; the empty text it yields fails
    // to parse and gets the 400.
    const std::optional<HttpRequestHead> request = HttpRequestHead::Parse(received.left(std::max<qsizetype>(end, 0)));
    if (!request) {
        response = Response::Text(400, "Bad Request", "This is no HTTP request the service understands.\n");
        SendHead();
        SendBody();
        return;
    }
    Answer(*request);
}

void HttpConnection::Answer(const HttpRequestHead& request)
{
    response = responder(request);
    if (response.neverAnswer)
        return;
    SendHead();
    // Started before SendBody, so that the stop() for an empty body is not undone by a later
    // start.
    if (response.trickleMilliseconds > 0)
        trickle.start(response.trickleMilliseconds);
    SendBody();
}

void HttpConnection::SendHead()
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + response.reason + "\r\n";
    for (const auto& [name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    // The full size is announced even when dropAfter is set, so a dropped body falls short of its
    // stated length.
    if (response.sendLength)
        head += "Content-Length: " + QByteArray::number(response.body ? response.body->size() : 0) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
}

void HttpConnection::SendBody()
{
    while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < QueuedBytesLimit) {
        const qint64 size = NextChunkSize();
        const QByteArray chunk = size > 0 ? response.body->read(size) : QByteArray();
        if (chunk.isEmpty()) {
            trickle.stop();
            // Qt closes the socket only after the bytes still queued have been written.
            socket->disconnectFromHost();
            return;
        }
        socket->write(chunk);
        bodySent += chunk.size();
        if (response.trickleMilliseconds > 0)
            return;
    }
}

qint64 HttpConnection::NextChunkSize() const
{
    if (!response.body)
        return 0;
    qint64 size = response.trickleMilliseconds > 0 ? TrickleChunkSize : ChunkSize;
    // With dropAfter at 100000 the full-speed chunks are 65536, then 34464, then 0, which SendBody
    // takes as the end.
    if (response.dropAfter)
        size = std::min(size, *response.dropAfter - bodySent);
    return size;
}
