// SPDX-License-Identifier: MIT

#include "Core/HttpRequestException.h"
#include "Core/SynchronousHttpGet.h"
#include "Core/WebClient.h"

#include "TransferRecorder.h"

#include "tests/support/FaultyFileServer.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/ProcessResources.h"
#include "tests/support/NoProxy.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Quintrel::VideoDownload::Core {
namespace {

using namespace std::chrono_literals;
using Testing::FaultyFileServer;
using Testing::NoProxy;
using Testing::ProcessResources;
using Testing::TemporaryFolder;

// Runs downloads of WebClient and lookups of SynchronousHttpGet against a local server that
// misbehaves as the query of its address asks: it cuts or stalls the body, ignores ranges, or
// sends headers too late or too large. The fixture shortens the client's waits and joins server,
// folder, client and recorder. A test starts a transfer, lets the recorder wait for the
// completion, then compares the file with the server's content, and the error, statuses and Range
// headers with what it expects. FileSize is the length of that content, 1,048,576 bytes.
constexpr qint64 FileSize = qint64{1024} * 1024;

// The order of the members matters: recorder is built from client, so it has to be declared after
// it, and it is destroyed before it.
class WebClientFaults : public ::testing::Test {
protected:
    WebClientFaults()
    {
        // Waits of milliseconds instead of seconds, the same schedule otherwise.
        client.Timing.FirstWait = 2ms;
        client.Timing.LongestWait = 10ms;
        // This second and the one for the headers appear in the expected texts ("No data for 1 s",
        // "within 1 seconds"), so a change here has to be made there too.
        client.Timing.StallTime = 1s;
        client.Timing.HeaderTime = 1s;
    }

    QString Target() const { return QString::fromStdString(folder.File("video.bin")); }
    QByteArray TargetBytes() const
    {
        // A file that cannot be opened gives no bytes, like an empty one, so a comparison with the
        // server's content fails cleanly.
        QFile file(Target());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString Error() const
    {
        // Needs a completion, so call it after the wait. An empty result stands for a transfer
        // without an error.
        const AsyncCompletedEventArgs& completion = recorder.completions.at(0);
        return completion.Error() ? QString::fromUtf8(completion.Error()->what()) : QString();
    }
    // Compares whole texts, so the seconds and the attempt number in a status count as well.
    bool Told(const QString& status) const
    {
        return std::find(recorder.statuses.begin(), recorder.statuses.end(), status) != recorder.statuses.end();
    }

    NoProxy direct;
    FaultyFileServer server;
    TemporaryFolder folder;
    WebClient client;
    TransferRecorder recorder{client};
};

// What a server's faults leave when the transfer is over.
struct FaultCase {
    std::string name;
    // Given to the server's Address(); it selects the faults, and several are joined with "&".
    QString query;
    // The file's version that the download must hold byte for byte; 0 when it fails.
    int version;
    // Empty when the download must succeed.
    QString error;
    // The Range header of each request, in order, those repeated at once listed once.
    std::vector<QByteArray> ranges;
    // A status the user must have been told; empty for none in particular.
    QString status;
};

// "(none), bytes=300000-": readable where a test fails. Requests repeated in a row are listed once,
// as the attempts that bring nothing new ask the same.
std::string Listed(const std::vector<QByteArray>& ranges)
{
    // Each range is compared only with the one directly before it: "", "bytes=300000-",
    // "bytes=300000-" gives two entries, but "", "bytes=300000-", "" keeps three, so a fresh start
    // after a resumed attempt stays visible.
    std::string listed;
    for (std::size_t i = 0; i < ranges.size(); ++i)
        if (i == 0 || ranges[i] != ranges[i - 1])
            listed += (i == 0 ? "" : ", ") + (ranges[i].isEmpty() ? std::string("(none)") : ranges[i].toStdString());
    return listed;
}

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test beside the fixture's.
class WebClientFault : public WebClientFaults, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(WebClientFault, EndsByteExactOrWithWhatHappened)
{
    client.DownloadFileAsync(server.Address(GetParam().query), Target());
    ASSERT_TRUE(recorder.WaitForCompletion(60'000));
    // Handles what is still queued, so that a second completion would be counted below.
    TransferRecorder::DeliverQueued();

    ASSERT_EQ(recorder.completions.size(), 1u);
    EXPECT_FALSE(recorder.completions[0].Cancelled());
    EXPECT_EQ(Error(), GetParam().error);
    if (GetParam().version > 0) {
        // Compared inside EXPECT_TRUE, since EXPECT_EQ would print a megabyte of bytes on failure.
        EXPECT_TRUE(TargetBytes() == FaultyFileServer::Content(FileSize, GetParam().version))
            << "the file differs from the server's, " << TargetBytes().size() << " bytes";
        ASSERT_FALSE(recorder.progress.empty());
        // The reports count the whole file also after a resume: a request from 300,000 brings only
        // 748,576 bytes, yet both numbers must end at 1,048,576.
        EXPECT_EQ(recorder.progress.back().BytesReceived(), FileSize);
        EXPECT_EQ(recorder.progress.back().TotalBytesToReceive(), FileSize);
    }
    // Both sides go through Listed, so the ten equal requests of an attempt series without
    // progress match a single entry in the table.
    EXPECT_EQ(Listed(server.RangesAsked()), Listed(GetParam().ranges));
    if (!GetParam().status.isEmpty()) {
        EXPECT_TRUE(Told(GetParam().status)) << GetParam().status.toStdString();
    }
}

// The count is what the file held when the connection was lost. It stays at 300,000 when later
// attempts add nothing.
const QString LostAfter300000 = QStringLiteral("The connection was closed after 300,000 of 1,048,576 bytes.");
// The waits are milliseconds here, but the status is expected to say 1 s and not 0 s.
const QString FirstRetry = QStringLiteral("Connection lost; trying again in 1 s (attempt 1 of 10)");

// With cutall=200000 each answer adds 200,000 bytes, so five resumes reach 1,000,000 and the last
// 48,576 bytes fit into one answer. A server that sends the whole file for a range needs no third
// request, as that answer is used from its start; a changed file does, and is asked for again
// without a range. With cutall=0 after the first cut nothing new arrives, so the attempts run up
// to 10 of 10 and the loss is reported.
INSTANTIATE_TEST_SUITE_P(
    Servers, WebClientFault,
    ::testing::Values(FaultCase{"DroppedOnceResumesWhereTheFileEnds",
                                QStringLiteral("cuts=300000"),
                                1,
                                QString(),
                                {"", "bytes=300000-"},
                                FirstRetry},
                      FaultCase{"DroppedAgainAndAgainResumesEachTime",
                                QStringLiteral("cutall=200000"),
                                1,
                                QString(),
                                {"", "bytes=200000-", "bytes=400000-", "bytes=600000-", "bytes=800000-",
                                 "bytes=1000000-"},
                                FirstRetry},
                      FaultCase{"RedirectedResumesWithItsRangeAtTheTarget",
                                QStringLiteral("redirect=1&cuts=300000"),
                                1,
                                QString(),
                                {"", "bytes=300000-"},
                                FirstRetry},
                      FaultCase{"StalledResumes",
                                QStringLiteral("stall=300000"),
                                1,
                                QString(),
                                {"", "bytes=300000-"},
                                QStringLiteral("No data for 1 s; trying again in 1 s (attempt 1 of 10)")},
                      FaultCase{"RangeAnsweredWithTheWholeFileStartsOver",
                                QStringLiteral("whole&cuts=300000"),
                                1,
                                QString(),
                                {"", "bytes=300000-"},
                                QStringLiteral("The server sent the whole file again; starting over")},
                      FaultCase{"ChangedFileStartsOverWithTheNewOne",
                                QStringLiteral("change&cuts=300000"),
                                2,
                                QString(),
                                {"", "bytes=300000-", ""},
                                FirstRetry},
                      FaultCase{"WithoutRangesTheLossIsReported",
                                QStringLiteral("norange&cuts=300000"),
                                0,
                                LostAfter300000,
                                {""},
                                QString()},
                      FaultCase{"TenAttemptsWithoutProgressGiveUp",
                                QStringLiteral("cuts=300000&cutall=0"),
                                0,
                                LostAfter300000,
                                {"", "bytes=300000-"},
                                QStringLiteral("Connection lost; trying again in 1 s (attempt 10 of 10)")}),
    [](const ::testing::TestParamInfo<FaultCase>& paramInfo) { return paramInfo.param.name; });

TEST_F(WebClientFaults, NoDataIsToldWhileItLastsAndTheTransferGoesOn)
{
    // The notice comes after 1 s and the stall limit after 3 s, which leaves time for the notice
    // before the client gives up on the connection and resumes.
    client.Timing.NoDataShownAfter = 1s;
    client.Timing.StallTime = 3s;
    client.DownloadFileAsync(server.Address(QStringLiteral("stall=300000")), Target());
    ASSERT_TRUE(recorder.WaitForCompletion(60'000));

    EXPECT_EQ(Error(), QString());
    EXPECT_TRUE(TargetBytes() == FaultyFileServer::Content(FileSize));
    // Either second will do, as timers may be late. The anchors keep out the retry status, which
    // starts with the same words.
    const QRegularExpression noData(QStringLiteral("^No data for [12] s$"));
    EXPECT_TRUE(std::any_of(recorder.statuses.begin(), recorder.statuses.end(),
                            [&](const QString& status) { return noData.match(status).hasMatch(); }));
}

TEST_F(WebClientFaults, CancelWhileWaitingToTryAgainEndsAtOnce)
{
    client.Timing.FirstWait = 60s;
    // Cancels from inside the client's own status report, the moment at which a retry has been
    // announced but not started.
    recorder.onStatus = [this](const QString&) { client.CancelAsync(); };
    client.DownloadFileAsync(server.Address(QStringLiteral("cuts=300000")), Target());
    ASSERT_TRUE(recorder.WaitForCompletion());
    TransferRecorder::DeliverQueued();

    ASSERT_EQ(recorder.completions.size(), 1u);
    EXPECT_TRUE(recorder.completions[0].Cancelled());
    // The bytes received before the cut stay in the file.
    EXPECT_EQ(QFileInfo(Target()).size(), 300000);
    // No attempt followed the first.
    EXPECT_EQ(server.RangesAsked(), std::vector<QByteArray>{QByteArray()});
}

// Headers that never end, or end too late or too large, for the transfer and the lookup alike.
struct HeaderCase {
    std::string name;
    QString query;
    // Empty when the answer is taken.
    QString error;
};

class HeaderLimits : public WebClientFaults, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderLimits, EndTheTransferWithWhatHappenedAndHoldTheMemory)
{
    // Taken before the hostile server and the transfer exist, so that what they use counts as
    // growth.
    const qint64 before = ProcessResources::ResidentKibibytes();
    FaultyFileServer hostile;
    client.DownloadFileAsync(hostile.Address(GetParam().query), Target());
    ASSERT_TRUE(recorder.WaitForCompletion(60'000));

    EXPECT_EQ(Error(), GetParam().error);
    // A refused answer leaves the file without a byte, since the headers failed before any body
    // was accepted. QFileInfo also gives 0 for a file that does not exist.
    if (GetParam().error.isEmpty())
        EXPECT_TRUE(TargetBytes() == FaultyFileServer::Content(FileSize));
    else
        EXPECT_EQ(QFileInfo(Target()).size(), 0);
    // The client hangs up, so that a server that would go on sending cannot.
    EXPECT_TRUE(QTest::qWaitFor([&] { return hostile.ConnectionsOpen() == 0; }, 5'000));
    // Both readings are in KiB, so the limit is 16 MiB; headers gathered without a bound would
    // exceed it.
    EXPECT_LT(ProcessResources::ResidentKibibytes() - before, 16 * 1024);

    // The next download through the same network manager runs as usual beside the hostile server.
    client.Timing.HeaderTime = 30s;
    // The limits of 1 s were for the hostile server; an ordinary download on a loaded machine gets
    // more time.
    client.Timing.StallTime = 30s;
    const QString next = QString::fromStdString(folder.File("next.bin"));
    client.DownloadFileAsync(server.Address(QString()), next);
    // The first transfer's completion is still recorded, so only a count of two marks the end of
    // this one.
    ASSERT_TRUE(QTest::qWaitFor([this] { return recorder.completions.size() == 2; }, 60'000));
    // The streamed text is evaluated only when the check fails, that is, when there is an error to
    // read.
    EXPECT_FALSE(recorder.completions[1].Error().has_value()) << recorder.completions[1].Error()->what();
    QFile file(next);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == FaultyFileServer::Content(FileSize));
}

TEST_P(HeaderLimits, EndTheLookupWithWhatHappened)
{
    try {
        // Twice the file size leaves room for the full answer, and the header limit of 1 s lies
        // far below the 30 s for the whole lookup, so it is the one that ends a slow case.
        const QByteArray body = SynchronousHttpGet::Body(server.Address(GetParam().query), 2 * FileSize, 30s,
                                                         Framework::Threading::CancellationToken::None(), 1s);
        // Reached only without an exception, so a case that should have failed is caught here by
        // its non-empty error.
        EXPECT_EQ(GetParam().error, QString());
        EXPECT_TRUE(body == FaultyFileServer::Content(FileSize));
    } catch (const HttpRequestException& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), GetParam().error);
    }
}

const QString HeadersTooLate = QStringLiteral("The server did not send the headers of its answer within 1 seconds.");
const QString HeadersTooLarge = QStringLiteral("The server sent more than 64 KiB of headers with its answer.");

// The limit of 64 KiB is 65,536 bytes: 70,000 lies above it and 60,000 below, where the answer
// must be taken. The endless line has no line end, so counting finished lines alone would not stop
// it.
INSTANTIATE_TEST_SUITE_P(
    Servers, HeaderLimits,
    ::testing::Values(HeaderCase{"Endless", QStringLiteral("endless-headers"), HeadersTooLarge},
                      HeaderCase{"OneEndlessLine", QStringLiteral("endless-line"), HeadersTooLarge},
                      HeaderCase{"Slow", QStringLiteral("slow-headers"), HeadersTooLate},
                      HeaderCase{"LargerThan64KiB", QStringLiteral("big-headers=70000"), HeadersTooLarge},
                      HeaderCase{"LargeButBelow64KiB", QStringLiteral("big-headers=60000"), QString()}),
    [](const ::testing::TestParamInfo<HeaderCase>& paramInfo) { return paramInfo.param.name; });

TEST_F(WebClientFaults, LookupThatTricklesEndsAtItsDeadline)
{
    QElapsedTimer taken;
    taken.start();
    try {
        // A byte every 20 ms keeps the connection active, so a limit on silence would not end
        // this; only the deadline for the whole lookup does. The 1,024 bytes allowed are more than
        // the 180 sent.
        SynchronousHttpGet::Body(server.Address(QStringLiteral("size=180&trickle=20")), 1024, 1s);
        FAIL() << "the lookup took the whole answer";
    } catch (const HttpRequestException& error) {
        EXPECT_STREQ(error.what(), "127.0.0.1 did not send its whole answer within 1 seconds.");
    }
    // 180 bytes at 20 ms each take 3.6 s.
    EXPECT_LT(taken.elapsed(), 3000);
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
