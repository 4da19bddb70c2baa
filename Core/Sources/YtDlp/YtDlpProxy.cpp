// SPDX-License-Identifier: MIT

#include "YtDlpProxy.h"

#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>

namespace Quintrel::VideoDownload::Core {

// Takes the first proxy Qt names for the address that can be written as an HTTP or SOCKS5 address.
// Qt lists them in order of preference: a proxy of another type is skipped, while a NoProxy entry
// ends the search even if a usable proxy follows. A list without a usable entry gives the same
// result as NoProxy.
QString YtDlpProxy::For(const QUrl& address)
{
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(address));
    for (const QNetworkProxy& proxy : proxies) {
        QString scheme;
        if (proxy.type() == QNetworkProxy::HttpProxy || proxy.type() == QNetworkProxy::HttpCachingProxy)
            scheme = QStringLiteral("http");
        else if (proxy.type() == QNetworkProxy::Socks5Proxy)
            scheme = QStringLiteral("socks5");
        else if (proxy.type() == QNetworkProxy::NoProxy)
            return QString(QLatin1String(""));
        else
            continue;
        QUrl url;
        url.setScheme(scheme);
        url.setHost(proxy.hostName());
        url.setPort(proxy.port());
        return url.toString();
    }
    return QString(QLatin1String(""));
}

} // namespace Quintrel::VideoDownload::Core
