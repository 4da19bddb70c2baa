// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>

class QNetworkCookie;
class QNetworkProxy;
class QNetworkRequest;
class QUrl;

namespace Quintrel::VideoDownload::Core {

// The bytes of a GET request for one connection, which the server closes after its answer.
class RequestHead {
public:
    // The request's own headers go as they are, and the cookies as one header. Through a proxy
    // that is spoken to directly (plain HTTP), the request names the whole address and carries the
    // proxy's credentials, if it has any; a tunnel's requests are the server's own.
    static QByteArray Get(const QNetworkRequest& request, const QUrl& address, const QList<QNetworkCookie>& cookies,
                          const QNetworkProxy* directProxy);
};

} // namespace Quintrel::VideoDownload::Core
