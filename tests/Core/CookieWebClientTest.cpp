// SPDX-License-Identifier: MIT

#include "Core/CookieWebClient.h"

#include "TransferRecorder.h"

#include "tests/support/FileBytes.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/VideoServiceProcess.h"

#include <gtest/gtest.h>

#include <QNetworkCookieJar>

#include <memory>
#include <string>

namespace Quintrel::VideoDownload::Core {
namespace {

using Testing::ReadFileBytes;
using Testing::TemporaryFolder;
using Testing::VideoServiceProcess;

// Checks how CookieWebClient treats its optional cookie jar, first with real transfers and then on
// the bare requests. In the transfers one request has the service set a cookie and a later one
// returns the cookies that came with it, so the body of the second answer shows what the client
// sent. The jar is shared between a client and its clones, and it must be set before the first
// fetch for the cookie to be kept.
QUrl OnStreamHost(const QString& pathAndQuery)
{
    return QUrl(QStringLiteral("http://streams.youtube.com") + pathAndQuery);
}

class CookieWebClientCookies : public ::testing::Test {
protected:
    // Downloads one address with the client and gives the body.
    std::string Fetch(CookieWebClient& client, const QUrl& address)
    {
        // The counter gives each answer a file of its own, so an earlier body can never be read in
        // place of a failed one.
        const std::string file = folder.File("answer " + std::to_string(++fetches));
        // The recorder is attached before the download starts, so that it cannot miss the
        // completion.
        TransferRecorder recorder(client);
        client.DownloadFileAsync(address, QString::fromStdString(file));
        // The order matters: completions has a first element to look at only once the wait has
        // succeeded. ADD_FAILURE is used because the ASSERT macros cannot return from a function
        // that gives a value.
        if (!recorder.WaitForCompletion() || recorder.completions[0].Error())
            ADD_FAILURE() << "the transfer of " << address.toString().toStdString() << " failed";
        const std::vector<std::uint8_t> bytes = ReadFileBytes(file);
        return std::string(bytes.begin(), bytes.end());
    }

    void SetSessionCookie(CookieWebClient& client)
    {
        Fetch(client, OnStreamHost(QStringLiteral("/set-cookie?session=abc123")));
    }

    std::string CookiesSentBy(CookieWebClient& client)
    {
        return Fetch(client, OnStreamHost(QStringLiteral("/echo-cookies")));
    }

    VideoServiceProcess service;
    TemporaryFolder folder;
    int fetches = 0;
};

TEST_F(CookieWebClientCookies, WithAJarACookieSetByOneResponseGoesWithTheNextRequest)
{
    CookieWebClient client;
    client.Cookies = std::make_shared<QNetworkCookieJar>();
    SetSessionCookie(client);
    EXPECT_EQ(CookiesSentBy(client), "session=abc123");
    // Qt's network manager makes itself the parent of a jar it is given and later deletes it. The
    // jar belongs to a shared_ptr, so a parent here would mean that it gets deleted twice.
    EXPECT_EQ(client.Cookies->parent(), nullptr);
}

TEST_F(CookieWebClientCookies, WithoutAJarNoCookieIsKeptOrSent)
{
    CookieWebClient client;
    SetSessionCookie(client);
    EXPECT_EQ(CookiesSentBy(client), "");
}

// Clients share the process's network manager; a jar given to one client must not become another
// client's through it.
TEST_F(CookieWebClientCookies, EachJarStaysWithItsOwnClients)
{
    CookieWebClient first;
    first.Cookies = std::make_shared<QNetworkCookieJar>();
    CookieWebClient second;
    second.Cookies = std::make_shared<QNetworkCookieJar>();
    CookieWebClient plain;
    SetSessionCookie(first);
    // These two fetch after the cookie was set, when a jar left behind in the shared manager would
    // show.
    EXPECT_EQ(CookiesSentBy(second), "");
    EXPECT_EQ(CookiesSentBy(plain), "");
    // Asked last, to show that the requests of the other clients did not displace this client's
    // jar.
    EXPECT_EQ(CookiesSentBy(first), "session=abc123");
}

TEST_F(CookieWebClientCookies, CloneSharesTheVeryJarAndOutlivesTheOriginal)
{
    auto original = std::make_unique<CookieWebClient>();
    original->Cookies = std::make_shared<QNetworkCookieJar>();
    SetSessionCookie(*original);
    const std::unique_ptr<CookieWebClient> clone = original->Clone();
    // Compares the pointers: a copied jar with equal cookies would not do, since later cookies
    // would reach only one of the two.
    EXPECT_EQ(clone->Cookies, original->Cookies);
    // The original goes before the clone's first transfer, so the clone has to hold its own share
    // of the jar.
    original.reset();
    EXPECT_EQ(CookiesSentBy(*clone), "session=abc123");
}

TEST_F(CookieWebClientCookies, CloneOfAClientWithoutJarHasNone)
{
    CookieWebClient client;
    EXPECT_EQ(client.Clone()->Cookies, nullptr);
}

TEST_F(CookieWebClientCookies, JarGivenToTwoClientsCollectsTheCookiesOfBoth)
{
    const auto jar = std::make_shared<QNetworkCookieJar>();
    CookieWebClient first;
    CookieWebClient second;
    first.Cookies = jar;
    second.Cookies = jar;
    Fetch(first, OnStreamHost(QStringLiteral("/set-cookie?one=1")));
    Fetch(second, OnStreamHost(QStringLiteral("/set-cookie?two=2")));
    const std::string sent = CookiesSentBy(first);
    // Each cookie is looked for by itself, so the order in which the jar sends them does not
    // matter.
    EXPECT_NE(sent.find("one=1"), std::string::npos) << sent;
    EXPECT_NE(sent.find("two=2"), std::string::npos) << sent;
}

// Shows the requests the client makes.
class InspectedClient : public CookieWebClient {
public:
    QNetworkRequest RequestFor(const QUrl& address) { return GetWebRequest(address); }
    // The qualified name skips the version of CookieWebClient and gives the base client's request
    // to compare with.
    QNetworkRequest BaseRequestFor(const QUrl& address) { return WebClient::GetWebRequest(address); }
};

TEST(CookieWebClientRequest, WithAJarItBypassesTheCaches)
{
    InspectedClient client;
    client.Cookies = std::make_shared<QNetworkCookieJar>();
    const QNetworkRequest request = client.RequestFor(QUrl(QStringLiteral("http://streams.youtube.com/a")));
    EXPECT_EQ(request.attribute(QNetworkRequest::CacheLoadControlAttribute).toInt(), QNetworkRequest::AlwaysNetwork);
    EXPECT_EQ(request.attribute(QNetworkRequest::CacheSaveControlAttribute).toBool(), false);
    EXPECT_EQ(request.attribute(QNetworkRequest::CookieLoadControlAttribute).toInt(), QNetworkRequest::Automatic);
}

TEST(CookieWebClientRequest, WithoutAJarOrForAnotherSchemeItIsTheBaseClientsRequest)
{
    InspectedClient plain;
    InspectedClient withJar;
    withJar.Cookies = std::make_shared<QNetworkCookieJar>();
    const QUrl http(QStringLiteral("http://streams.youtube.com/a"));
    const QUrl ftp(QStringLiteral("ftp://streams.youtube.com/a"));
    const QNetworkRequest base = plain.BaseRequestFor(http);
    EXPECT_EQ(plain.RequestFor(http), base);
    // A jar makes no difference to an ftp address, so the client that has one must build the same
    // request as the client without.
    EXPECT_EQ(withJar.RequestFor(ftp), plain.RequestFor(ftp));
    // Manual is not what a missing attribute would read as, so the base client must have set both
    // itself.
    EXPECT_EQ(base.attribute(QNetworkRequest::CookieLoadControlAttribute).toInt(), QNetworkRequest::Manual);
    EXPECT_EQ(base.attribute(QNetworkRequest::CookieSaveControlAttribute).toInt(), QNetworkRequest::Manual);
    // An invalid value means that the attribute was never set, which leaves caching to Qt's
    // defaults.
    EXPECT_FALSE(base.attribute(QNetworkRequest::CacheLoadControlAttribute).isValid());
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
