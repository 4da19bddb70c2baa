// SPDX-License-Identifier: MIT

#include "HttpRequestHead.h"

#include <QList>

// Splits a request head into lines, checks the request line and derives one absolute address from
// either form of target. HeaderValue looks up the Host and Cookie headers for it; a missing cookie
// becomes empty text, not a failure.
std::optional<HttpRequestHead> HttpRequestHead::Parse(const QByteArray& head)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/"))
        return std::nullopt;

    HttpRequestHead request;
    request.method = requestLine[0];
    request.target = requestLine[1];
    request.cookie = HeaderValue(lines, "cookie").value_or(QByteArray());
    if (request.target.startsWith('/')) {
        const QByteArray host = HeaderValue(lines, "host").value_or("localhost");
        request.address = QUrl::fromEncoded("http://" + host + request.target, QUrl::StrictMode);
    } else {
        request.address = QUrl::fromEncoded(request.target, QUrl::StrictMode);
    }
    if (!request.address.isValid() || request.address.isRelative())
        return std::nullopt;
    return request;
}

std::optional<QByteArray> HttpRequestHead::HeaderValue(const QList<QByteArray>& lines, const QByteArray& name)
{
    // Starts after the request line. The name must be passed in lower case, and the first matching
    // header wins.
    for (qsizetype index = 1; index < lines.size(); ++index) {
        const QByteArray& line = lines[index];
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name)
            return line.mid(colon + 1).trimmed();
    }
    return std::nullopt;
}
