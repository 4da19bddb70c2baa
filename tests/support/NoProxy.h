// SPDX-License-Identifier: MIT

#pragma once

#include <QNetworkProxy>

namespace Quintrel::VideoDownload::Testing {

// Sends this process's requests without a proxy while it lives, whatever proxy the environment
// names (a test's server on 127.0.0.1 is reached directly); the proxy before comes back after.
class NoProxy {
public:
    NoProxy() { QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy)); }
    ~NoProxy() { QNetworkProxy::setApplicationProxy(previous); }
    NoProxy(const NoProxy&) = delete;
    NoProxy& operator=(const NoProxy&) = delete;

private:
    QNetworkProxy previous = QNetworkProxy::applicationProxy();
};

} // namespace Quintrel::VideoDownload::Testing
