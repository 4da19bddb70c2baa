// SPDX-License-Identifier: MIT

#pragma once

#include "WebClient.h"

#include <QNetworkCookieJar>

#include <memory>

namespace Quintrel::VideoDownload::Core {

// The transfer client: a web client that, once given a cookie jar, sends and keeps cookies with
// that jar on every HTTP request and bypasses all caches.
class CookieWebClient : public WebClient {
    Q_OBJECT

public:
    explicit CookieWebClient(QObject* parent = nullptr);

    // None by default: the requests are then those of the base client. A jar given here must
    // have no parent; clients made by Clone share it.
    std::shared_ptr<QNetworkCookieJar> Cookies;

    // A new client with the same jar (shared, not copied) and nothing else of this one.
    std::unique_ptr<CookieWebClient> Clone() const;

protected:
    QNetworkRequest GetWebRequest(const QUrl& address) override;
};

} // namespace Quintrel::VideoDownload::Core
