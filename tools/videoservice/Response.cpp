// SPDX-License-Identifier: MIT

#include "Response.h"

#include <QBuffer>

// Builds small in-memory replies; Redirect is a Text reply with a Location header added.
Response Response::Text(int status, const QByteArray& reason, const QByteArray& text)
{
    Response response;
    response.status = status;
    response.reason = reason;
    response.headers.emplace_back("Content-Type", "text/plain; charset=utf-8");
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(text);
    // HttpConnection reads the body without opening it, so the device has to be open already.
    buffer->open(QIODevice::ReadOnly);
    response.body = std::move(buffer);
    return response;
}

Response Response::Redirect(const QByteArray& location)
{
    Response response = Text(302, "Found", "Moved.\n");
    response.headers.emplace_back("Location", location);
    return response;
}
