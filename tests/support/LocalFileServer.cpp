// SPDX-License-Identifier: MIT

#include "LocalFileServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace Quintrel::VideoDownload::Core {

namespace {

// Serves files of one folder over HTTP, one request to a connection. Serve gathers the request
// until its blank line and gives the first line to Answer, which sends a 404, the whole file at
// once, or the file in timed pieces. The socket owns the timer and is deleted after the
// disconnect, which ends a slow answer that the client gave up.
constexpr qint64 SlowPiece = 4096;
constexpr int SlowIntervalMilliseconds = 50;

QByteArray ContentType(const QString& name)
{
    const QString extension = QFileInfo(name).suffix().toLower();
    if (extension == QLatin1String("flv"))
        return "video/x-flv";
    if (extension == QLatin1String("mp4"))
        return "video/mp4";
    if (extension == QLatin1String("m4a"))
        return "audio/mp4";
    if (extension == QLatin1String("webm"))
        return "video/webm";
    if (extension == QLatin1String("mpd"))
        return "application/dash+xml";
    if (extension == QLatin1String("m4s"))
        return "video/iso.segment";
    return "application/octet-stream";
}

void Answer(QTcpSocket* socket, const QString& folder, const QByteArray& requestLine)
{
    QString path = QString::fromUtf8(requestLine.split(' ').value(1)).section(u'?', 0, 0);
    const bool slow = path.startsWith(QLatin1String("/slow/"));
    // Only the last part of the path counts, so "/slow/a.mp4" and "/x/a.mp4" both name a.mp4 in
    // the folder itself.
    const QString name = path.section(u'/', -1);
    auto file = std::make_shared<QFile>(QDir(folder).filePath(name));
    // The file is opened last, after empty names and names with a leading dot are refused.
    if (name.isEmpty() || name.startsWith(u'.') || !file->open(QIODevice::ReadOnly)) {
        socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + ContentType(name)
                  + "\r\nContent-Length: " + QByteArray::number(file->size()) + "\r\nConnection: close\r\n\r\n");
    if (!slow) {
        socket->write(file->readAll());
        socket->disconnectFromHost();
        return;
    }
    auto* timer = new QTimer(socket);
    // The handler shares the file and so keeps it open between ticks. A file of 10000 bytes goes
    // out as 4096, 4096 and 1808; an empty one ends at the first tick.
    QObject::connect(timer, &QTimer::timeout, socket, [socket, file, timer] {
        socket->write(file->read(SlowPiece));
        if (file->atEnd()) {
            timer->stop();
            socket->disconnectFromHost();
        }
    });
    timer->start(SlowIntervalMilliseconds);
}

void Serve(QTcpSocket* socket, const QString& folder)
{
    auto request = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, folder, request] {
        if (request->contains("\r\n\r\n"))
            return;
        *request += socket->readAll();
        if (request->contains("\r\n\r\n"))
            Answer(socket, folder, request->left(request->indexOf("\r\n")));
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

} // namespace

LocalFileServer::LocalFileServer(const QString& folder)
    : server([folder](QTcpSocket* socket) { Serve(socket, folder); })
{
}

// The path comes without a leading slash, as in "slow/a.mp4".
QUrl LocalFileServer::Address(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(server.Port()).arg(path));
}

} // namespace Quintrel::VideoDownload::Core
