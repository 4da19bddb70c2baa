// SPDX-License-Identifier: MIT

#include "CookieWebClient.h"

namespace Quintrel::VideoDownload::Core {

// Adds a shared cookie jar to the requests that the base class builds. GetWebRequest runs the base
// version first and changes its result only for web addresses with a jar set.
CookieWebClient::CookieWebClient(QObject* parent)
    : WebClient(parent)
{
}

std::unique_ptr<CookieWebClient> CookieWebClient::Clone() const
{
    // Made without a parent, so the returned pointer is its only owner.
    auto clone = std::make_unique<CookieWebClient>();
    clone->Cookies = Cookies;
    return clone;
}

QNetworkRequest CookieWebClient::GetWebRequest(const QUrl& address)
{
    QNetworkRequest request = WebClient::GetWebRequest(address);
    // QUrl keeps schemes in lower case, so an address typed with HTTPS matches too.
    const bool http = address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https");
    if (!http || !Cookies)
        return request;
    UseCookieJar(Cookies);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Automatic);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Automatic);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    return request;
}

} // namespace Quintrel::VideoDownload::Core
