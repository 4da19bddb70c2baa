// SPDX-License-Identifier: MIT

#include "RefusedRedirect.h"

#include "HttpStatus.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace Quintrel::VideoDownload::Core {

// Recognises a refused redirect by two signs together: the last status is 3xx and the reply ended
// with an error. Too many redirects is tested before the target's scheme.
std::optional<RefusedRedirect> RefusedRedirect::Of(const QNetworkReply& reply)
{
    const std::optional<int> status = HttpStatus::Code(reply);
    if (!status || *status < 300 || *status > 399 || reply.error() == QNetworkReply::NoError)
        return std::nullopt;
    const QByteArray location = reply.rawHeader("Location");
    const int limit = reply.request().maximumRedirectsAllowed();
    if (reply.error() == QNetworkReply::TooManyRedirectsError)
        return RefusedRedirect{Reason::TooMany, QString::fromUtf8(location), limit};
    // A relative Location takes the scheme of the reply's own address, so "/a.mp4" from an https
    // address passes as https.
    const QString scheme = reply.url().resolved(QUrl::fromEncoded(location)).scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return RefusedRedirect{Reason::NotAWebAddress, QString::fromUtf8(location), limit};
    // The redirect target was acceptable, so the error has another cause.
    return std::nullopt;
}

} // namespace Quintrel::VideoDownload::Core
