// SPDX-License-Identifier: MIT

#pragma once

#include "HttpRequestHead.h"
#include "Response.h"
#include "StreamResponses.h"

#include <QString>
#include <QTcpServer>

// Stands in for the video service on a local port, as the HTTP proxy through which the program
// reaches the service's web host and its stream host; direct requests reach the stream host.
// Every request is logged on one line of the standard output.
class VideoService : public QObject {
    Q_OBJECT

public:
    static constexpr const char* WebHost = "www.youtube.com";
    static constexpr const char* StreamHost = "streams.youtube.com";

    VideoService(const QString& answersFolderPath, const QString& streamsFolderPath);

    // Throws std::runtime_error when the port cannot be had; 0 takes a free one.
    void Listen(quint16 port);
    quint16 Port() const { return server.serverPort(); }

private:
    void OnNewConnection();
    Response Respond(const HttpRequestHead& request) const;
    Response Route(const HttpRequestHead& request, QString& logNote) const;
    Response VideoInfo(const QUrl& address, QString& logNote) const;
    bool IsStreamHost(const QUrl& address) const;

    QString answersFolder;
    StreamResponses streams;
    QTcpServer server;
};
