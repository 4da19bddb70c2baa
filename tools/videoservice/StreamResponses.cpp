// SPDX-License-Identifier: MIT

#include "StreamResponses.h"

#include "PatternDevice.h"

#include <QDir>
#include <QFile>

// Translates the query of a stream address into a Response. Stream settles redirects and error
// statuses first; only when none is asked for does StreamBody open a source and ApplyBehaviour set
// the faults. Nothing is sent here: the faults are just fields that HttpConnection acts on while
// it writes.
StreamResponses::StreamResponses(const QString& streamsFolderPath)
    : streamsFolder(streamsFolderPath)
{
}

Response StreamResponses::Stream(const QUrl& address) const
{
    const QUrlQuery query(address);
    // The presence of the key decides, not its value, so "redirect=0" redirects too. The first
    // match in this order wins.
    if (query.hasQueryItem(QStringLiteral("redirect")))
        return Redirect(address);
    if (query.hasQueryItem(QStringLiteral("redirect-to")))
        return Response::Redirect(query.queryItemValue(QStringLiteral("redirect-to"), QUrl::FullyDecoded).toUtf8());
    // The same address again, so that the client's redirect limit is what ends it.
    if (query.hasQueryItem(QStringLiteral("redirect-loop")))
        return Response::Redirect(address.toEncoded());
    const QString status = query.queryItemValue(QStringLiteral("status"));
    // An error page returns before ApplyBehaviour, so drop, trickle and nolength have no effect on
    // it.
    if (!status.isEmpty())
        return Response::Text(status.toInt(), "Stream Failure", "This stream fails on purpose.\n");
    Response response = StreamBody(query);
    ApplyBehaviour(query, response);
    return response;
}

Response StreamResponses::StreamBody(const QUrlQuery& query) const
{
    const QString name = query.queryItemValue(QStringLiteral("stream"), QUrl::FullyDecoded);
    Response response;
    if (name == QLatin1String("pattern")) {
        // A missing or unreadable size converts to 0 and gives an empty body.
        response.body = std::make_unique<PatternDevice>(query.queryItemValue(QStringLiteral("size")).toLongLong());
    } else {
        // A plain file name only: nothing outside the streams folder is ever served.
        if (name.isEmpty() || name.contains(u'/') || name.startsWith(u'.'))
            return Response::Text(404, "Not Found", "No such stream.\n");
        auto file = std::make_unique<QFile>(QDir(streamsFolder).filePath(name));
        if (!file->open(QIODevice::ReadOnly))
            return Response::Text(404, "Not Found", "No such stream.\n");
        response.body = std::move(file);
    }
    const bool flv = name.endsWith(QLatin1String(".flv"));
    response.headers.emplace_back("Content-Type", flv ? "video/x-flv" : "application/octet-stream");
    return response;
}

void StreamResponses::ApplyBehaviour(const QUrlQuery& query, Response& response)
{
    // A "drop" without a number counts as 0: the head is sent and the connection closes before any
    // of the body.
    if (query.hasQueryItem(QStringLiteral("drop")))
        response.dropAfter = query.queryItemValue(QStringLiteral("drop")).toLongLong();
    // An absent key reads as empty text and converts to 0, which means no trickle.
    response.trickleMilliseconds = query.queryItemValue(QStringLiteral("trickle")).toInt();
    response.sendLength = !query.hasQueryItem(QStringLiteral("nolength"));
}

Response StreamResponses::Redirect(const QUrl& address)
{
    QUrlQuery query(address);
    // Taking the key out is what ends the redirect: "?stream=a.flv&redirect=1" leads to
    // "?stream=a.flv", and that request gets the stream.
    query.removeAllQueryItems(QStringLiteral("redirect"));
    QUrl target = address;
    target.setQuery(query);
    return Response::Redirect(target.toEncoded());
}

Response StreamResponses::SetCookie(const QUrl& address)
{
    Response response = Response::Text(200, "OK", "Cookie set.\n");
    // The whole query serves as the cookie, still percent-encoded: "?a=b" gives "a=b; Path=/".
    response.headers.emplace_back("Set-Cookie", address.query(QUrl::FullyEncoded).toUtf8() + "; Path=/");
    return response;
}

Response StreamResponses::EchoCookies(const QByteArray& cookies)
{
    return Response::Text(200, "OK", cookies);
}
