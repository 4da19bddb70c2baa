// SPDX-License-Identifier: MIT

#include "Core/Sources/YtDlp/YtDlpProxy.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QNetworkProxy>

namespace Quintrel::VideoDownload::Core {
namespace {

// Sets one proxy after another for the whole program and checks the text that YtDlpProxy::For
// makes of it for yt-dlp's "--proxy" option. The scheme follows the type of proxy, an IPv6 host
// gets brackets so that its colons are not taken for the port's, and user and password are left
// out.
TEST(YtDlpProxy, TheProgramsProxyInTheFormOfYtDlpsOption)
{
    const struct {
        QNetworkProxy proxy;
        const char* argument;
    } rows[] = {
        {QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 3128), "http://127.0.0.1:3128"},
        {QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("proxy.example"), 1080),
         "socks5://proxy.example:1080"},
        {QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("::1"), 8080), "http://[::1]:8080"},
        // A password on a command line is there for every user of the machine to read.
        {QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("proxy.example"), 3128, QStringLiteral("user"),
                       QStringLiteral("secret")),
         "http://proxy.example:3128"},
        {QNetworkProxy(QNetworkProxy::NoProxy), ""},
    };
    for (const auto& row : rows) {
        QNetworkProxy::setApplicationProxy(row.proxy);
        const QString argument = YtDlpProxy::For(QUrl(QStringLiteral("https://www.youtube.com/watch?v=x")));
        EXPECT_EQ(argument, QLatin1String(row.argument));
        // A null QString equals an empty one, so the comparison above would not notice it; this
        // line tells them apart.
        EXPECT_FALSE(argument.isNull());
    }
    // The proxy belongs to the whole process and would otherwise stay in force for tests that run
    // later.
    QNetworkProxy::setApplicationProxy(QNetworkProxy());
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
