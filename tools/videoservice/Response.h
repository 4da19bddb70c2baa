// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QIODevice>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

// What the service sends for one request, and how it misbehaves while sending it.
struct Response {
    int status = 200;
    QByteArray reason = "OK";
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    // Read from as the socket takes it, so that a stream of any size is never held whole. None: no body.
    std::unique_ptr<QIODevice> body;
    // False: no Content-Length; the end of the body is the closing of the connection.
    bool sendLength = true;
    // Closes the connection after this many bytes of the body.
    std::optional<qint64> dropAfter;
    // Above 0: one small chunk of the body each time this many milliseconds have passed.
    int trickleMilliseconds = 0;
    // The request is read and never answered; the connection stays open until the service stops.
    bool neverAnswer = false;

    static Response Text(int status, const QByteArray& reason, const QByteArray& text);
    // A 302 to the address, as it is given.
    static Response Redirect(const QByteArray& location);
};
