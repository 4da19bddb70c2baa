// SPDX-License-Identifier: MIT

#include "ProxyFailure.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QNetworkReply>

namespace Quintrel::VideoDownload::Core {

namespace {

// The proxy the request went through: the one the process's proxy settings give for its address.
std::optional<QNetworkProxy> ProxyOf(const QNetworkReply& reply)
{
    // The list is in order of preference, and only its first entry counts here. After redirects,
    // the reply's address is the last one requested.
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(reply.url()));
    // These two types carry no host of their own that a message could name.
    if (proxies.isEmpty() || proxies.first().type() == QNetworkProxy::NoProxy
        || proxies.first().type() == QNetworkProxy::DefaultProxy)
        return std::nullopt;
    return proxies.first();
}

QString NameOf(const QNetworkProxy& proxy)
{
    // An IPv6 address gets brackets to keep its colons apart from the port's: ::1 with port 3128
    // becomes [::1]:3128.
    const QString host = proxy.hostName().contains(u':') ? u'[' + proxy.hostName() + u']' : proxy.hostName();
    return host + u':' + QString::number(proxy.port());
}

// The first two codes also occur without a proxy, so Describe must still find one before it blames
// it.
bool IsConnectionFailure(QNetworkReply::NetworkError error)
{
    return error == QNetworkReply::ConnectionRefusedError || error == QNetworkReply::HostNotFoundError
           || error == QNetworkReply::ProxyConnectionRefusedError || error == QNetworkReply::ProxyNotFoundError
           || error == QNetworkReply::ProxyTimeoutError;
}

bool IsOtherProxyFailure(QNetworkReply::NetworkError error)
{
    return error == QNetworkReply::ProxyConnectionClosedError
           || error == QNetworkReply::ProxyAuthenticationRequiredError || error == QNetworkReply::UnknownProxyError;
}

} // namespace

std::optional<QString> ProxyFailure::Describe(const QNetworkReply& reply)
{
    const QNetworkReply::NetworkError error = reply.error();
    if (!IsConnectionFailure(error) && !IsOtherProxyFailure(error))
        return std::nullopt;
    const std::optional<QNetworkProxy> proxy = ProxyOf(reply);
    if (!proxy)
        return std::nullopt;
    // The macro only marks the texts for translation; the lookup below must use the same context
    // to find them.
    const char* text = IsConnectionFailure(error)
                           ? QT_TRANSLATE_NOOP("ProxyFailure", "The proxy %1 could not be reached: %2.")
                           : QT_TRANSLATE_NOOP("ProxyFailure", "The proxy %1 failed: %2.");
    // One arg call fills both places together, so a "%2" inside the proxy's name would stay as it
    // is.
    return QCoreApplication::translate("ProxyFailure", text).arg(NameOf(*proxy), reply.errorString());
}

} // namespace Quintrel::VideoDownload::Core
