// SPDX-License-Identifier: MIT

#include "RequestHead.h"

#include <QNetworkCookie>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QUrl>

namespace Quintrel::VideoDownload::Core {

namespace {

// A proxy needs the whole address to know where to go, a server only path and query, such as
// "/a?b=1". An empty path becomes "/", as the request line may not go without one.
QByteArray Target(const QUrl& address, bool absolute)
{
    if (absolute)
        return address.toEncoded(QUrl::RemoveFragment | QUrl::RemoveUserInfo);
    QByteArray target = address.path(QUrl::FullyEncoded).toUtf8();
    if (target.isEmpty())
        target = "/";
    if (address.hasQuery())
        target += '?' + address.query(QUrl::FullyEncoded).toUtf8();
    return target;
}

QByteArray Host(const QUrl& address)
{
    QByteArray host = address.host(QUrl::FullyEncoded).toUtf8();
    // An IPv6 address holds colons and needs brackets to keep it apart from the port: "::1" with
    // port 8080 gives "[::1]:8080". The scheme's default port is left out.
    if (host.contains(':'))
        host = '[' + host + ']';
    const int defaultPort = address.scheme() == QLatin1String("https") ? 443 : 80;
    if (address.port() != -1 && address.port() != defaultPort)
        host += ':' + QByteArray::number(address.port());
    return host;
}

QByteArray CookieLine(const QList<QNetworkCookie>& cookies)
{
    QByteArray line;
    for (const QNetworkCookie& cookie : cookies) {
        if (!line.isEmpty())
            line += "; ";
        // Only name and value are sent; path, expiry and the like are for the jar.
        line += cookie.toRawForm(QNetworkCookie::NameAndValueOnly);
    }
    return line;
}

// Set here for every request; the request's own would contradict them.
bool IsConnectionHeader(const QByteArray& name)
{
    return name.compare("Host", Qt::CaseInsensitive) == 0 || name.compare("Connection", Qt::CaseInsensitive) == 0
           || name.compare("Proxy-Connection", Qt::CaseInsensitive) == 0;
}

} // namespace

// The address is passed beside the request because after a redirect it is no longer the request's
// own.
QByteArray RequestHead::Get(const QNetworkRequest& request, const QUrl& address, const QList<QNetworkCookie>& cookies,
                            const QNetworkProxy* directProxy)
{
    QByteArray head = "GET " + Target(address, directProxy != nullptr) + " HTTP/1.1\r\n";
    head += "Host: " + Host(address) + "\r\n";
    // Each reply has a connection of its own, and the close marks the end of a body without a
    // stated length.
    head += "Connection: close\r\n";
    // As Qt's own client says, so that servers answer the program as they always have.
    if (!request.hasRawHeader("User-Agent"))
        head += "User-Agent: Mozilla/5.0\r\n";
    // Nothing here unpacks a compressed body.
    if (!request.hasRawHeader("Accept-Encoding"))
        head += "Accept-Encoding: identity\r\n";
    // Brings in the request's own User-Agent and Accept-Encoding where the defaults above were
    // skipped, so neither is sent twice.
    for (const QByteArray& name : request.rawHeaderList()) {
        if (!IsConnectionHeader(name))
            head += name + ": " + request.rawHeader(name) + "\r\n";
    }
    if (!cookies.isEmpty())
        head += "Cookie: " + CookieLine(cookies) + "\r\n";
    // Only a request sent to the proxy itself carries this; for a tunnel the socket was given the
    // user and password.
    if (directProxy != nullptr && !directProxy->user().isEmpty())
        head += "Proxy-Authorization: Basic "
                + (directProxy->user() + u':' + directProxy->password()).toUtf8().toBase64() + "\r\n";
    // The empty line ends the head; a GET here has no body.
    return head + "\r\n";
}

} // namespace Quintrel::VideoDownload::Core
