// SPDX-License-Identifier: MIT

#include "VideoService.h"

#include "AnswerFile.h"
#include "HttpConnection.h"

#include "Host/Framework/HttpUtility.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <cstdio>
#include <stdexcept>

// Accepts local connections and decides what each request gets. Every socket is handed to an
// HttpConnection, which calls back into Respond once it has a request head; Respond lets Route
// choose the reply and logs it. Route sends video info requests to the answer files and stream
// requests to StreamResponses. Listen must have succeeded before any of this happens.
VideoService::VideoService(const QString& answersFolderPath, const QString& streamsFolderPath)
    : answersFolder(answersFolderPath)
    , streams(streamsFolderPath)
{
    connect(&server, &QTcpServer::newConnection, this, &VideoService::OnNewConnection);
}

void VideoService::Listen(quint16 port)
{
    // Bound to the loopback address, so other machines cannot connect.
    if (!server.listen(QHostAddress::LocalHost, port))
        throw std::runtime_error("Cannot listen on 127.0.0.1:" + std::to_string(port) + ": "
                                 + server.errorString().toStdString());
}

void VideoService::OnNewConnection()
{
    // Takes every connection waiting, not just one. Each HttpConnection deletes itself when its
    // socket disconnects; those still open go with this object, their parent.
    while (QTcpSocket* socket = server.nextPendingConnection())
        new HttpConnection(
            socket, [this](const HttpRequestHead& request) { return Respond(request); }, this);
}

// Runs before anything is sent, as HttpConnection writes only after the responder returns, so the
// log line precedes the reply.
Response VideoService::Respond(const HttpRequestHead& request) const
{
    QString logNote;
    Response response = Route(request, logNote);
    const QString status = response.neverAnswer ? QStringLiteral("(no answer)") : QString::number(response.status);
    std::printf("%s %s -> %s%s\n", request.method.constData(), request.target.constData(), qPrintable(status),
                qPrintable(logNote));
    // Standard output may be a pipe, where lines would otherwise sit in the buffer.
    std::fflush(stdout);
    return response;
}

Response VideoService::Route(const HttpRequestHead& request, QString& logNote) const
{
    if (request.method != "GET")
        return Response::Text(405, "Method Not Allowed", "Only GET is served here.\n");
    const QUrl& address = request.address;
    const QString path = address.path();
    if (address.host() == QLatin1String(WebHost) && path == QLatin1String("/get_video_info"))
        return VideoInfo(address, logNote);
    // The web host with any other path also ends up here and gets the 502.
    if (!IsStreamHost(address))
        return Response::Text(502, "Bad Gateway", "This proxy stands in for the video service only.\n");
    if (path == QLatin1String("/videoplayback"))
        return streams.Stream(address);
    if (path == QLatin1String("/set-cookie"))
        return StreamResponses::SetCookie(address);
    if (path == QLatin1String("/echo-cookies"))
        return StreamResponses::EchoCookies(request.cookie);
    return Response::Text(404, "Not Found", "Nothing here.\n");
}

Response VideoService::VideoInfo(const QUrl& address, QString& logNote) const
{
    // A request without a video_id yields an empty id, which Load turns down, so it is answered
    // with 404.
    const QString videoId = Quintrel::Web::HttpUtility::ParseQuery(address.query(QUrl::FullyEncoded))
                                .Get(QStringLiteral("video_id"))
                                .value_or(QString());
    // Set before the lookup, so that ids without an answer file show in the log too.
    logNote = QStringLiteral(" video_id=\"%1\"").arg(videoId);
    const std::optional<AnswerFile> answer = AnswerFile::Load(answersFolder, videoId);
    if (!answer)
        return Response::Text(404, "Not Found", "No such video.\n");
    // Checked first: a file with both directives redirects and does not stay silent.
    if (answer->RedirectTarget())
        return Response::Redirect(*answer->RedirectTarget());
    Response response = Response::Text(200, "OK", answer->Body());
    // Replaces the whole list, because Text has already put in a text/plain Content-Type.
    response.headers = {{"Content-Type", "application/x-www-form-urlencoded; charset=utf-8"}};
    response.neverAnswer = answer->NeverAnswers();
    return response;
}

// Compares with the port actually bound, which differs from the requested one when that was 0.
bool VideoService::IsStreamHost(const QUrl& address) const
{
    // Direct requests name this service's own address.
    return address.host() == QLatin1String(StreamHost)
           || (address.host() == QLatin1String("127.0.0.1") && address.port() == server.serverPort());
}
