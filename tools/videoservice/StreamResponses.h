// SPDX-License-Identifier: MIT

#pragma once

#include "Response.h"

#include <QString>
#include <QUrl>
#include <QUrlQuery>

// The answers of the stream host. The query says what to send and how to misbehave:
//   stream=NAME       the file NAME of the streams folder, or "pattern" with size=BYTES of made-up bytes
//   status=CODE       that status with a short error page instead of the stream
//   drop=BYTES        the connection closes after that many bytes of the body
//   trickle=MS        one small chunk every MS milliseconds
//   nolength=1        no Content-Length; the closing connection ends the body
//   redirect=1        a 302 to the same address without this key
//   redirect-to=ADDR  a 302 to ADDR, whatever it is (a file: address, say)
//   redirect-loop=1   a 302 to this very address, again and again
// and /set-cookie?NAME=VALUE sets a cookie, /echo-cookies answers with the cookies it was sent.
class StreamResponses {
public:
    explicit StreamResponses(const QString& streamsFolderPath);

    Response Stream(const QUrl& address) const;
    static Response SetCookie(const QUrl& address);
    static Response EchoCookies(const QByteArray& cookies);

private:
    Response StreamBody(const QUrlQuery& query) const;
    static void ApplyBehaviour(const QUrlQuery& query, Response& response);
    static Response Redirect(const QUrl& address);

    QString streamsFolder;
};
