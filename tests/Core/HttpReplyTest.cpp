// SPDX-License-Identifier: MIT

#include "Core/Http/HttpAccessManager.h"
#include "Core/Http/HttpReply.h"

#include "tests/support/NoProxy.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QNetworkCookie>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quintrel::VideoDownload::Core {
namespace {

using Testing::NoProxy;
using Testing::TemporaryFolder;

// Answers each request on 127.0.0.1 with the same pieces, 20 ms apart, so that they arrive as
// separate reads, then closes the connection unless told to keep it; over TLS with a configuration.
class CannedServer {
public:
    explicit CannedServer(std::vector<QByteArray> answer, bool keepOpen = false,
                          const std::optional<QSslConfiguration>& tls = std::nullopt)
        : pieces(std::move(answer))
        , server(tls ? std::make_unique<QSslServer>() : std::make_unique<QTcpServer>())
    {
        if (tls)
            static_cast<QSslServer&>(*server).setSslConfiguration(*tls);
        server->listen(QHostAddress::LocalHost, 0);
        QObject::connect(server.get(), &QTcpServer::pendingConnectionAvailable, server.get(), [this, keepOpen] {
            while (QTcpSocket* socket = server->nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, keepOpen] {
                    requests.append(socket->readAll());
                    if (requests.endsWith("\r\n\r\n"))
                        Send(socket, 0, keepOpen);
                });
        });
    }

    quint16 Port() const { return server->serverPort(); }
    QByteArray requests;

private:
    void Send(QTcpSocket* socket, std::size_t piece, bool keepOpen)
    {
        if (piece == pieces.size()) {
            if (!keepOpen)
                socket->disconnectFromHost();
            return;
        }
        socket->write(pieces[piece]);
        QTimer::singleShot(20, socket, [=] { Send(socket, piece + 1, keepOpen); });
    }

    std::vector<QByteArray> pieces;
    std::unique_ptr<QTcpServer> server;
};

struct Outcome {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
};

Outcome Get(HttpAccessManager& manager, const QNetworkRequest& request)
{
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    Outcome outcome;
    QObject::connect(reply.get(), &QNetworkReply::readyRead, [&] { outcome.body += reply->readAll(); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 10'000));
    outcome.body += reply->readAll();
    outcome.error = reply->error();
    outcome.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return outcome;
}

struct WireCase {
    std::string name;
    std::vector<QByteArray> answer;
    bool keepOpen;
    QNetworkReply::NetworkError error;
    int status;
    QByteArray body;
};

class Answers : public ::testing::TestWithParam<WireCase> {};

TEST_P(Answers, EndAsTheirFramingSays)
{
    const NoProxy direct;
    CannedServer server(GetParam().answer, GetParam().keepOpen);
    HttpAccessManager manager;
    const Outcome outcome = Get(manager,
                                QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/file").arg(server.Port()))));
    EXPECT_EQ(outcome.error, GetParam().error);
    EXPECT_EQ(outcome.status, GetParam().status);
    EXPECT_EQ(outcome.body, GetParam().body);
}

INSTANTIATE_TEST_SUITE_P(
    Wire, Answers,
    ::testing::Values(
        WireCase{"ChunksAcrossReads",
                 {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhel", "lo\r\n6;x=y\r\n worl",
                  "d\r\n0\r\n\r\n"},
                 true,
                 QNetworkReply::NoError,
                 200,
                 "hello world"},
        WireCase{"ChunksCutOff",
                 {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhel"},
                 false,
                 QNetworkReply::RemoteHostClosedError,
                 200,
                 "hel"},
        WireCase{"ChunksBroken",
                 {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nxyz\r\n"},
                 true,
                 QNetworkReply::ProtocolFailure,
                 200,
                 ""},
        WireCase{"LengthReachedOnAnOpenConnection",
                 {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhel", "lo"},
                 true,
                 QNetworkReply::NoError,
                 200,
                 "hello"},
        WireCase{"LengthNotReached",
                 {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhell"},
                 false,
                 QNetworkReply::RemoteHostClosedError,
                 200,
                 "hell"},
        WireCase{"LengthOfLetters",
                 {"HTTP/1.1 200 OK\r\nContent-Length: 5x\r\n\r\nhello"},
                 false,
                 QNetworkReply::ProtocolFailure,
                 200,
                 ""},
        WireCase{"NoLengthEndsWithTheConnection",
                 {"HTTP/1.0 200 OK\r\n\r\nhel", "lo"},
                 false,
                 QNetworkReply::NoError,
                 200,
                 "hello"},
        WireCase{"InterimAnswerFirst",
                 {"HTTP/1.1 100 Continue\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"},
                 true,
                 QNetworkReply::NoError,
                 200,
                 "ok"},
        WireCase{
            "NoContentOnAnOpenConnection", {"HTTP/1.1 204 No Content\r\n\r\n"}, true, QNetworkReply::NoError, 204, ""},
        WireCase{"FailureWithItsPage",
                 {"HTTP/1.1 404 Not Found\r\nContent-Length: 7\r\n\r\nmissing"},
                 false,
                 QNetworkReply::ContentNotFoundError,
                 404,
                 "missing"},
        WireCase{"NotHttp", {"SSH-2.0-OpenSSH_9.2\r\n"}, true, QNetworkReply::ProtocolFailure, 0, ""},
        WireCase{"ClosedBeforeAnAnswer", {}, false, QNetworkReply::RemoteHostClosedError, 0, ""}),
    [](const ::testing::TestParamInfo<WireCase>& paramInfo) { return paramInfo.param.name; });

TEST(HttpReply, GoesThroughTheProxyWithTheWholeAddress)
{
    CannedServer proxy({"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"});
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"),
                                                     proxy.Port(), QStringLiteral("me"), QStringLiteral("pw")));
    HttpAccessManager manager;
    const Outcome outcome = Get(manager, QNetworkRequest(QUrl(QStringLiteral("http://video.example.com/watch?v=1"))));
    QNetworkProxy::setApplicationProxy(QNetworkProxy());

    EXPECT_EQ(outcome.body, "ok");
    EXPECT_TRUE(proxy.requests.startsWith("GET http://video.example.com/watch?v=1 HTTP/1.1\r\n"
                                          "Host: video.example.com\r\n"))
        << proxy.requests.toStdString();
    EXPECT_TRUE(proxy.requests.contains("Proxy-Authorization: Basic bWU6cHc=\r\n"));
}

TEST(HttpReply, JoinsRepeatedHeadersAndKeepsEachCookieWhole)
{
    const NoProxy direct;
    CannedServer server({"HTTP/1.1 200 OK\r\nSet-Cookie: a=1; Expires=Wed, 21 Oct 2037 07:28:00 GMT\r\n"
                         "X-Part: one\r\nset-cookie: b=2\r\nx-part: two\r\nContent-Length: 0\r\n\r\n"});
    HttpAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(
        manager.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server.Port())))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 10'000));

    EXPECT_EQ(reply->rawHeader("X-Part"), "one, two");
    const auto cookies = reply->header(QNetworkRequest::SetCookieHeader).value<QList<QNetworkCookie>>();
    ASSERT_EQ(cookies.size(), 2);
    EXPECT_EQ(cookies[0].name(), "a");
    EXPECT_EQ(cookies[0].expirationDate().date().year(), 2037);
    EXPECT_EQ(cookies[1].name(), "b");
}

TEST(HttpReply, HoldsTheBodyToItsReadBufferUntilItIsRead)
{
    const NoProxy direct;
    const QByteArray content = QByteArray("0123456789abcdef").repeated(128 * 1024);
    CannedServer server(
        {"HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(content.size()) + "\r\n\r\n" + content});
    HttpAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(
        manager.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server.Port())))));
    constexpr qint64 Buffer = 64 * 1024;
    reply->setReadBufferSize(Buffer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply->bytesAvailable() > 0; }, 10'000));
    QTest::qWait(200);
    // At most one read of the socket beyond the buffer.
    EXPECT_LE(reply->bytesAvailable(), Buffer + 256 * 1024);

    QByteArray body;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            body += reply->readAll();
            return reply->isFinished();
        },
        10'000));
    body += reply->readAll();
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    EXPECT_TRUE(body == content);
}

TEST(HttpReply, CutsOffAHeadLargerThanAllowedAndSaysSo)
{
    const NoProxy direct;
    CannedServer server({"HTTP/1.1 200 OK\r\n" + QByteArray("X-Filler: aaaaaaaaa\r\n").repeated(4000)}, true);
    HttpAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(
        manager.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server.Port())))));
    bool cutOffWhenTold = false;
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged,
                     [&] { cutOffWhenTold = reply->attribute(HttpReply::HeadCutOffAttribute).toBool(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 10'000));

    EXPECT_TRUE(cutOffWhenTold);
    EXPECT_EQ(reply->error(), QNetworkReply::ProtocolFailure);
}

// A self-signed certificate for 127.0.0.1, and its key, made for the test.
QSslConfiguration ServerConfiguration(const TemporaryFolder& folder)
{
    const QString key = QString::fromStdString(folder.File("key.pem"));
    const QString certificate = QString::fromStdString(folder.File("certificate.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-days"), QStringLiteral("2"),
                   QStringLiteral("-keyout"), key, QStringLiteral("-out"), certificate});
    EXPECT_TRUE(openssl.waitForFinished(30'000)) << "openssl did not end";
    EXPECT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate::fromPath(certificate).value(0));
    QFile keyFile(key);
    EXPECT_TRUE(keyFile.open(QIODevice::ReadOnly));
    configuration.setPrivateKey(QSslKey(&keyFile, QSsl::Ec));
    return configuration;
}

TEST(HttpReply, SpeaksTlsToAServerItTrustsAndRefusesOneItDoesNot)
{
    const NoProxy direct;
    const TemporaryFolder folder;
    const QSslConfiguration serverSide = ServerConfiguration(folder);
    CannedServer server({"HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nsecret"}, false, serverSide);
    HttpAccessManager manager;
    QNetworkRequest request(QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(server.Port())));

    const Outcome untrusted = Get(manager, request);
    EXPECT_EQ(untrusted.error, QNetworkReply::SslHandshakeFailedError);
    EXPECT_EQ(untrusted.body, "");

    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    trusting.addCaCertificate(serverSide.localCertificate());
    request.setSslConfiguration(trusting);
    const Outcome trusted = Get(manager, request);
    EXPECT_EQ(trusted.error, QNetworkReply::NoError);
    EXPECT_EQ(trusted.body, "secret");

    // Nor does it leave TLS for a plain connection on a redirect.
    CannedServer redirecting({"HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/\r\n\r\n"}, false, serverSide);
    request.setUrl(QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(redirecting.Port())));
    const Outcome downgraded = Get(manager, request);
    EXPECT_EQ(downgraded.error, QNetworkReply::InsecureRedirectError);
    EXPECT_EQ(downgraded.status, 302);
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
