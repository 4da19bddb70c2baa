// SPDX-License-Identifier: MIT

#include "Core/HttpRequestException.h"
#include "Core/SynchronousHttpGet.h"

#include "tests/support/VideoServiceProcess.h"

#include <gtest/gtest.h>

#include <QNetworkProxy>

namespace Quintrel::VideoDownload::Core {
namespace {

using Testing::VideoServiceProcess;

// Sends this process's requests without a proxy while it lives; the proxy before comes back after.
class NoProxy {
public:
    // Switches the process to direct connections for one test and checks that a failed request
    // then names the server and not a proxy. The member initializer reads the previous proxy
    // before the constructor's body replaces it, and the destructor puts it back, also when a test
    // leaves early.
    NoProxy() { QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy)); }
    ~NoProxy() { QNetworkProxy::setApplicationProxy(previous); }
    NoProxy(const NoProxy&) = delete;
    NoProxy& operator=(const NoProxy&) = delete;

private:
    QNetworkProxy previous = QNetworkProxy::applicationProxy();
};

TEST(SynchronousHttpGet, WithoutAProxyTheServerThatCannotBeReachedIsNamed)
{
    VideoServiceProcess service;
    const QUrl closed = service.Address();
    // The address was taken while the service ran; with the service stopped, its port refuses the
    // connection.
    service.Stop();
    const NoProxy direct;
    try {
        SynchronousHttpGet::Body(closed, 1024, std::chrono::seconds(30));
        FAIL() << "the request succeeded";
    } catch (const HttpRequestException& error) {
        EXPECT_STREQ(error.what(), "127.0.0.1 could not be reached: Connection refused.");
    }
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
