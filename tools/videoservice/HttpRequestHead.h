// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

// The request line and the headers the service looks at. A proxy request names an absolute
// address; a direct one names a path and gives the host in its Host header.
class HttpRequestHead {
public:
    // None when the text is no HTTP request head.
    static std::optional<HttpRequestHead> Parse(const QByteArray& head);

    QByteArray method;
    // As the client wrote it, for the log.
    QByteArray target;
    // The address asked for, absolute in both forms of request.
    QUrl address;
    QByteArray cookie;

private:
    static std::optional<QByteArray> HeaderValue(const QList<QByteArray>& lines, const QByteArray& name);
};
