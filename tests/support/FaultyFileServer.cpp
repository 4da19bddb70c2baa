// SPDX-License-Identifier: MIT

#include "FaultyFileServer.h"

#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace Quintrel::VideoDownload::Testing {

namespace {

// Answers each HTTP request with a generated body and misbehaves as the query of its URL asks:
// cutting, stalling, trickling, endless headers or a changed file. The connection handler set up
// in the constructor collects a request up to its blank line, takes an answer number from Log and
// passes both to Answer, which picks one way to reply. Longer replies go on from the socket's
// bytesWritten signal or from a timer, with their progress kept in a shared Exchange. Log is
// shared by the sockets' handlers and the methods a test calls, so its members are guarded by a
// mutex or atomic.
constexpr qint64 DefaultSize = qint64{1024} * 1024;
constexpr qint64 Piece = qint64{64} * 1024;
// What waits in the socket before the next piece is written.
constexpr qint64 Queued = qint64{256} * 1024;
constexpr int SlowHeaderMilliseconds = 50;

// One request and what its answer does.
struct Exchange {
    QUrlQuery query;
    // Counts the answers of the whole server from 0, not those of one connection; -1 marks a
    // redirect.
    int index = 0;
    qint64 size = DefaultSize;
    int version = 1;
    qint64 from = 0;
    qint64 sent = 0;
    // An offset in the file, one past the last byte to send, whereas sent counts from the offset
    // in from.
    qint64 end = 0;
    bool stall = false;
};

// A byte depends only on its offset and the version, so a part sent from the middle fits the same
// file sent whole. Byte 1000 of version 1 is (31000 + 1 + 101) & 0xff = 126.
QByteArray Bytes(qint64 from, qint64 length, int version)
{
    QByteArray bytes(length, Qt::Uninitialized);
    for (qint64 i = 0; i < length; ++i) {
        const qint64 at = from + i;
        bytes[i] = static_cast<char>((at * 31 + at / 977 + version * 101) & 0xff);
    }
    return bytes;
}

// An item that is present without a readable number gives 0, not the fallback.
qint64 Number(const QUrlQuery& query, const QString& name, qint64 fallback)
{
    return query.hasQueryItem(name) ? query.queryItemValue(name).toLongLong() : fallback;
}

// How many body bytes this answer sends before it ends its connection; -1 for all.
qint64 Cut(const Exchange& exchange)
{
    // With cuts=1000,0 and cutall=5, answer 0 sends 1000 bytes, answer 1 none and each later one
    // 5.
    const QStringList cuts = exchange.query.queryItemValue(QStringLiteral("cuts")).split(u',', Qt::SkipEmptyParts);
    if (exchange.index < cuts.size())
        return cuts[exchange.index].toLongLong();
    return Number(exchange.query, QStringLiteral("cutall"), -1);
}

QByteArray ETag(int version)
{
    return "\"v" + QByteArray::number(version) + '"';
}

void WriteBody(QTcpSocket* socket, const std::shared_ptr<Exchange>& exchange)
{
    // Runs again at each bytesWritten, so a large body is made as the client reads it. Starting a
    // piece only below the limit keeps less than 320 KiB waiting.
    while (socket->bytesToWrite() < Queued && exchange->from + exchange->sent < exchange->end) {
        const qint64 at = exchange->from + exchange->sent;
        const qint64 length = std::min(Piece, exchange->end - at);
        socket->write(Bytes(at, length, exchange->version));
        exchange->sent += length;
    }
    // What is queued still goes out before the connection closes. A stalled answer leaves it open,
    // so the client waits for bytes that do not come.
    if (exchange->from + exchange->sent >= exchange->end && !exchange->stall)
        socket->disconnectFromHost();
}

void WriteEndlessHeaders(QTcpSocket* socket, bool oneLine)
{
    // A line has 112 bytes, so one block has 56000, and five blocks fill an empty queue past its
    // limit.
    static const QByteArray lines = QByteArray("X-Filler: ").append(100, 'a').append("\r\n").repeated(500);
    static const QByteArray letters(lines.size(), 'a');
    while (socket->bytesToWrite() < Queued)
        socket->write(oneLine ? letters : lines);
}

// The header line never ends: it grows by a letter at each tick until the socket, which owns the
// timer, is deleted.
void AnswerSlowly(QTcpSocket* socket)
{
    socket->write("HTTP/1.1 200 OK\r\nX-Slow: ");
    auto* timer = new QTimer(socket);
    QObject::connect(timer, &QTimer::timeout, socket, [socket] { socket->write("a"); });
    timer->start(SlowHeaderMilliseconds);
}

void Trickle(QTcpSocket* socket, const std::shared_ptr<Exchange>& exchange, int interval)
{
    auto* timer = new QTimer(socket);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, exchange, timer] {
        socket->write(Bytes(exchange->sent, 1, exchange->version));
        if (++exchange->sent == exchange->size) {
            timer->stop();
            socket->disconnectFromHost();
        }
    });
    timer->start(interval);
}

QByteArray Head(const Exchange& exchange)
{
    const QUrlQuery& query = exchange.query;
    const bool ranges = !query.hasQueryItem(QStringLiteral("norange"));
    QByteArray head = exchange.from > 0 ? "HTTP/1.1 206 Partial Content\r\n" : "HTTP/1.1 200 OK\r\n";
    head += "Content-Type: application/octet-stream\r\nConnection: close\r\n";
    // Counts up to the end of the file even when the body will be cut, which is how the client can
    // tell that bytes are missing. For size 1000 from 400 it is 600, with the range 400-999/1000.
    head += "Content-Length: " + QByteArray::number(exchange.size - exchange.from) + "\r\n";
    if (ranges)
        head += "Accept-Ranges: bytes\r\nETag: " + ETag(exchange.version) + "\r\n";
    if (exchange.from > 0)
        head += "Content-Range: bytes " + QByteArray::number(exchange.from) + '-'
                + QByteArray::number(exchange.size - 1) + '/' + QByteArray::number(exchange.size) + "\r\n";
    const qint64 filler = Number(query, QStringLiteral("big-headers"), 0);
    // Each line has 1000 bytes with its name and line end, so big-headers=2500 adds three.
    for (qint64 written = 0; written < filler; written += 1000)
        head += "X-Filler: " + QByteArray(988, 'a') + "\r\n";
    return head + "\r\n";
}

// Where a range request "bytes=N-" asks to begin, when the server gives parts at all.
qint64 RangeStart(const Exchange& exchange, const QByteArray& range)
{
    if (!range.startsWith("bytes=") || exchange.query.hasQueryItem(QStringLiteral("norange"))
        || exchange.query.hasQueryItem(QStringLiteral("whole")))
        return 0;
    // The end of the range is ignored: both "500-" and "500-599" begin at 500. A start at or past
    // the size gives 0, and so the whole file with status 200.
    const qint64 start = range.mid(6).split('-').value(0).toLongLong();
    return start < exchange.size ? start : 0;
}

// To the same file without the redirect.
void Redirect(QTcpSocket* socket, QByteArray target)
{
    // The new name no longer contains "redirect=1", which the connection handler looks for, so the
    // next request gets the file.
    target.replace("redirect=1", "redirected=1");
    socket->write("HTTP/1.1 302 Found\r\nLocation: " + target + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    socket->disconnectFromHost();
}

QByteArray HeaderValue(const QByteArray& request, const QByteArray& name)
{
    // Splitting at the line feed leaves a carriage return on the line, which trimmed() takes off
    // the value.
    for (const QByteArray& line : request.split('\n'))
        if (line.toLower().startsWith(name.toLower() + ':'))
            return line.mid(name.size() + 1).trimmed();
    return QByteArray();
}

} // namespace

// The sockets' handlers hold it by shared pointer too, so a socket destroyed late still finds its
// counter.
struct FaultyFileServer::Log {
    std::mutex mutex;
    std::vector<QByteArray> ranges;
    int answers = 0;
    std::atomic<int> connections = 0;

    // The number of the file's answer that this request gets; a redirect is none.
    int Add(const QByteArray& range, bool redirect)
    {
        // Guards ranges and answers together. A request without a Range header is recorded as an
        // empty entry, and a redirect is recorded too.
        const std::lock_guard<std::mutex> lock(mutex);
        ranges.push_back(range);
        return redirect ? -1 : answers++;
    }
};

namespace {

void Answer(QTcpSocket* socket, const QByteArray& request, int index)
{
    auto exchange = std::make_shared<Exchange>();
    const QByteArray target = request.left(request.indexOf("\r\n")).split(' ').value(1);
    exchange->query = QUrlQuery(QUrl(QString::fromLatin1(target)).query());
    exchange->index = index;
    exchange->size = Number(exchange->query, QStringLiteral("size"), DefaultSize);
    if (index < 0) {
        Redirect(socket, target);
        return;
    }
    // The first answer is version 1 and later ones version 2, so the bytes and the ETag change
    // between two requests.
    exchange->version = exchange->query.hasQueryItem(QStringLiteral("change")) && index > 0 ? 2 : 1;
    const bool oneLine = exchange->query.hasQueryItem(QStringLiteral("endless-line"));
    if (oneLine || exchange->query.hasQueryItem(QStringLiteral("endless-headers"))) {
        socket->write(oneLine ? "HTTP/1.1 200 OK\r\nX-Filler: " : "HTTP/1.1 200 OK\r\n");
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket,
                         [socket, oneLine] { WriteEndlessHeaders(socket, oneLine); });
        WriteEndlessHeaders(socket, oneLine);
        return;
    }
    if (exchange->query.hasQueryItem(QStringLiteral("slow-headers"))) {
        AnswerSlowly(socket);
        return;
    }
    const QByteArray range = HeaderValue(request, "Range");
    exchange->from = RangeStart(*exchange, range);
    socket->write(Head(*exchange));
    if (exchange->query.hasQueryItem(QStringLiteral("trickle"))) {
        Trickle(socket, exchange, static_cast<int>(Number(exchange->query, QStringLiteral("trickle"), 100)));
        return;
    }
    exchange->end = exchange->size;
    const qint64 cut = Cut(*exchange);
    // A cut counts the bytes of this answer, while a stall is an offset in the file: from 400, a
    // cut of 100 ends at 500.
    if (cut >= 0)
        exchange->end = std::min(exchange->size, exchange->from + cut);
    const qint64 stall = Number(exchange->query, QStringLiteral("stall"), -1);
    // Only the server's first answer stalls, and the stall then replaces a cut; a request made
    // after it goes on normally.
    if (stall >= 0 && index == 0) {
        exchange->end = std::min(exchange->size, stall);
        exchange->stall = true;
    }
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [socket, exchange] { WriteBody(socket, exchange); });
    WriteBody(socket, exchange);
}

} // namespace

// The handler copies log while server is being initialised, so the class must declare log before
// server.
FaultyFileServer::FaultyFileServer()
    : log(std::make_shared<Log>())
    , server([shared = log](QTcpSocket* socket) {
        ++shared->connections;
        // A connection counts until its socket object is destroyed, which follows the disconnect
        // by way of deleteLater.
        QObject::connect(socket, &QObject::destroyed, [shared] { --shared->connections; });
        auto request = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, request, shared] {
            // A request may arrive in several pieces. Once its blank line is there, further input
            // is ignored, so a connection gets one answer.
            if (request->contains("\r\n\r\n"))
                return;
            *request += socket->readAll();
            if (request->contains("\r\n\r\n"))
                Answer(socket, *request, shared->Add(HeaderValue(*request, "Range"), request->contains("redirect=1")));
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    })
{
}

QUrl FaultyFileServer::Address(const QString& query) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/file?%2").arg(server.Port()).arg(query));
}

std::vector<QByteArray> FaultyFileServer::RangesAsked() const
{
    const std::lock_guard<std::mutex> lock(log->mutex);
    return log->ranges;
}

int FaultyFileServer::ConnectionsOpen() const
{
    return log->connections;
}

// What a complete download of that size and version must equal.
QByteArray FaultyFileServer::Content(qint64 size, int version)
{
    return Bytes(0, size, version);
}

} // namespace Quintrel::VideoDownload::Testing
