// SPDX-License-Identifier: MIT

#include "Core/Http/ChunkedBody.h"
#include "Core/Http/RequestHead.h"
#include "Core/Http/ResponseHead.h"

#include <QNetworkCookie>
#include <QNetworkProxy>
#include <QNetworkRequest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Quintrel::VideoDownload::Core {
namespace {

using State = ResponseHead::State;

// Feeds the bytes in pieces of the given size; returns how many the head took in all.
qsizetype TakeInPieces(ResponseHead& head, const QByteArray& bytes, qsizetype piece)
{
    qsizetype taken = 0;
    for (qsizetype at = 0; at < bytes.size() && head.Progress() == State::Incomplete; at += piece)
        taken += head.Take(QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at)));
    return taken;
}

struct HeadCase {
    std::string name;
    QByteArray bytes;
    State state;
    int status;
    // Where the body begins, for a complete head.
    qsizetype bodyAt;
};

class ResponseHeads : public ::testing::TestWithParam<HeadCase> {};

TEST_P(ResponseHeads, EndWhereTheBodyBeginsInPiecesOfAnySize)
{
    for (const qsizetype piece : {qsizetype{1}, qsizetype{7}, GetParam().bytes.size()}) {
        ResponseHead head(100);
        const qsizetype taken = TakeInPieces(head, GetParam().bytes, piece);
        EXPECT_EQ(head.Progress(), GetParam().state) << "pieces of " << piece;
        EXPECT_EQ(head.Status(), GetParam().status) << "pieces of " << piece;
        if (GetParam().state == State::Complete) {
            EXPECT_EQ(taken, GetParam().bodyAt) << "pieces of " << piece;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ResponseHeads,
    ::testing::Values(
        HeadCase{"Whole", "HTTP/1.1 200 OK\r\nA: b\r\n\r\nbody", State::Complete, 200, 25},
        HeadCase{"BareLineEnds", "HTTP/1.0 404 Not Found\nA: b\n\nbody", State::Complete, 404, 29},
        HeadCase{"NoPhrase", "HTTP/1.1 204\r\n\r\n", State::Complete, 204, 16},
        HeadCase{"StrayLineEndFirst", "\r\nHTTP/1.1 200 OK\r\n\r\n", State::Complete, 200, 21},
        HeadCase{"NotYetAtItsEnd", "HTTP/1.1 200 OK\r\nA: b\r\n", State::Incomplete, 200, 0},
        HeadCase{"NoHttp", "SSH-2.0-OpenSSH\r\n\r\n", State::Malformed, 0, 0},
        HeadCase{"CodeOfLetters", "HTTP/1.1 2x0 OK\r\n\r\n", State::Malformed, 0, 0},
        HeadCase{"CodeTooLong", "HTTP/1.1 2000 OK\r\n\r\n", State::Malformed, 0, 0},
        // 17 + 4 * 21 bytes: the limit of 100 falls inside the fifth line.
        HeadCase{"ManyLinesTooLarge", "HTTP/1.1 200 OK\r\n" + QByteArray("X-Filler: aaaaaaaaa\r\n").repeated(4),
                 State::TooLarge, 200, 0},
        HeadCase{"OneLineWithoutEnd", "HTTP/1.1 200 OK\r\nX: " + QByteArray(200, 'a'), State::TooLarge, 200, 0}),
    [](const ::testing::TestParamInfo<HeadCase>& paramInfo) { return paramInfo.param.name; });

TEST(ResponseHead, TakesNoMoreThanItsLimit)
{
    ResponseHead head(100);
    const QByteArray endless = "HTTP/1.1 200 OK\r\nX: " + QByteArray(1000, 'a');
    EXPECT_EQ(head.Take(endless), 100);
    EXPECT_EQ(head.Take(endless), 0);
    EXPECT_EQ(head.Progress(), State::TooLarge);
}

TEST(ResponseHead, KeepsHeadersInOrderWithFoldsAndRepeats)
{
    ResponseHead head(1000);
    head.Take("HTTP/1.1 301 Moved  \r\n"
              "Location:  /there \r\n"
              "Set-Cookie: a=1\r\n"
              "X-Long: one\r\n"
              "\ttwo\r\n"
              "no colon here\r\n"
              "set-cookie: b=2\r\n"
              "Empty:\r\n"
              "\r\n");

    ASSERT_EQ(head.Progress(), State::Complete);
    EXPECT_EQ(head.Reason(), "Moved");
    EXPECT_EQ(head.Value("location"), "/there");
    EXPECT_EQ(head.Value("Set-Cookie"), "a=1, b=2");
    EXPECT_EQ(head.Value("X-Long"), "one two");
    EXPECT_FALSE(head.Value("Empty").isNull());
    EXPECT_TRUE(head.Value("Missing").isNull());
    EXPECT_EQ(head.Headers().size(), 5);
}

struct ChunkCase {
    std::string name;
    QByteArray bytes;
    QByteArray data;
    bool complete;
    bool malformed;
};

class ChunkedBodies : public ::testing::TestWithParam<ChunkCase> {};

TEST_P(ChunkedBodies, GiveTheirDataInPiecesOfAnySize)
{
    for (const qsizetype piece : {qsizetype{1}, qsizetype{3}, GetParam().bytes.size()}) {
        ChunkedBody chunks(64);
        QByteArray data;
        qsizetype taken = 0;
        for (qsizetype at = 0; at < GetParam().bytes.size() && !chunks.Complete() && !chunks.Malformed(); at += piece)
            taken += chunks.Take(
                QByteArrayView(GetParam().bytes).sliced(at, std::min(piece, GetParam().bytes.size() - at)), data);
        EXPECT_EQ(data, GetParam().data) << "pieces of " << piece;
        EXPECT_EQ(chunks.Complete(), GetParam().complete) << "pieces of " << piece;
        EXPECT_EQ(chunks.Malformed(), GetParam().malformed) << "pieces of " << piece;
        const qsizetype end = GetParam().bytes.indexOf("END");
        if (GetParam().complete) {
            EXPECT_EQ(taken, end < 0 ? GetParam().bytes.size() : end) << "pieces of " << piece;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, ChunkedBodies,
    ::testing::Values(ChunkCase{"Two", "5\r\nhello\r\n6\r\n world\r\n0\r\n\r\nEND", "hello world", true, false},
                      ChunkCase{"ExtensionsAndTrailers", "A;name=value\r\n0123456789\r\n0\r\nX-Sum: 1\r\n\r\n",
                                "0123456789", true, false},
                      ChunkCase{"BareLineEnds", "b\nhello world\n0\n\n", "hello world", true, false},
                      ChunkCase{"CutOff", "5\r\nhel", "hel", false, false},
                      ChunkCase{"SizeOfLetters", "5\r\nhello\r\nzz\r\n", "hello", false, true},
                      ChunkCase{"NoSize", "\r\nhello\r\n", "", false, true},
                      ChunkCase{"DataLongerThanItsSize", "3\r\nhello\r\n0\r\n\r\n", "hel", false, true},
                      ChunkCase{"SizeBeyondAnyFile", "1000000000000000\r\n", "", false, true},
                      ChunkCase{"EndlessTrailer", "0\r\nX: " + QByteArray(100, 'a'), "", false, true}),
    [](const ::testing::TestParamInfo<ChunkCase>& paramInfo) { return paramInfo.param.name; });

struct RequestCase {
    std::string name;
    QString address;
    // Through a proxy spoken to directly, with these credentials ("user:password"), or none.
    std::optional<QString> proxy;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray expected;
};

class RequestHeads : public ::testing::TestWithParam<RequestCase> {};

TEST_P(RequestHeads, AskAsTheConnectionNeeds)
{
    QNetworkRequest request{QUrl(GetParam().address)};
    for (const auto& [name, value] : GetParam().headers)
        request.setRawHeader(name, value);
    std::optional<QNetworkProxy> proxy;
    if (GetParam().proxy) {
        const QStringList credentials = GetParam().proxy->split(u':');
        proxy.emplace(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 3128, credentials.value(0),
                      credentials.value(1));
    }
    const QList<QNetworkCookie> cookies = GetParam().name == "Cookies" ? QList<QNetworkCookie>{QNetworkCookie("a", "1"),
                                                                                               QNetworkCookie("b", "2")}
                                                                       : QList<QNetworkCookie>{};
    EXPECT_EQ(RequestHead::Get(request, request.url(), cookies, proxy ? &*proxy : nullptr), GetParam().expected);
}

const QByteArray Usual = "Connection: close\r\nUser-Agent: Mozilla/5.0\r\nAccept-Encoding: identity\r\n";

INSTANTIATE_TEST_SUITE_P(
    Requests, RequestHeads,
    ::testing::Values(
        RequestCase{"Plain",
                    QStringLiteral("http://example.com/watch?v=a%20b#top"),
                    std::nullopt,
                    {},
                    "GET /watch?v=a%20b HTTP/1.1\r\nHost: example.com\r\n" + Usual + "\r\n"},
        RequestCase{"NoPathPortAndIpv6",
                    QStringLiteral("http://[::1]:8080"),
                    std::nullopt,
                    {},
                    "GET / HTTP/1.1\r\nHost: [::1]:8080\r\n" + Usual + "\r\n"},
        RequestCase{"DefaultPortOfHttps",
                    QStringLiteral("https://example.com:443/a"),
                    std::nullopt,
                    {},
                    "GET /a HTTP/1.1\r\nHost: example.com\r\n" + Usual + "\r\n"},
        RequestCase{"OwnHeadersWin",
                    QStringLiteral("http://example.com/"),
                    std::nullopt,
                    {{"User-Agent", "Test"}, {"Range", "bytes=5-"}, {"Connection", "keep-alive"}},
                    "GET / HTTP/1.1\r\nHost: example.com\r\nConnection: close\r\nAccept-Encoding: identity\r\n"
                    "User-Agent: Test\r\nRange: bytes=5-\r\n\r\n"},
        RequestCase{"Cookies",
                    QStringLiteral("http://example.com/"),
                    std::nullopt,
                    {},
                    "GET / HTTP/1.1\r\nHost: example.com\r\n" + Usual + "Cookie: a=1; b=2\r\n\r\n"},
        RequestCase{"ThroughAProxy",
                    QStringLiteral("http://user:secret@example.com/get?x=1#f"),
                    QString(),
                    {},
                    "GET http://example.com/get?x=1 HTTP/1.1\r\nHost: example.com\r\n" + Usual + "\r\n"},
        RequestCase{"ThroughAProxyWithCredentials",
                    QStringLiteral("http://example.com/"),
                    QStringLiteral("me:pw"),
                    {},
                    "GET http://example.com/ HTTP/1.1\r\nHost: example.com\r\n" + Usual
                        + "Proxy-Authorization: Basic bWU6cHc=\r\n\r\n"}),
    [](const ::testing::TestParamInfo<RequestCase>& paramInfo) { return paramInfo.param.name; });

} // namespace
} // namespace Quintrel::VideoDownload::Core
