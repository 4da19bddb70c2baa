// SPDX-License-Identifier: MIT

#include "Core/CookieWebClient.h"
#include "Core/TransferException.h"
#include "Core/Sources/Classic/VideoInfo.h"

#include "TransferRecorder.h"

#include "tests/support/FileBytes.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/VideoServiceProcess.h"
#include "tests/support/ProcessResources.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTest>
#include <QThread>

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace Quintrel::VideoDownload::Core {
namespace {

using Testing::ReadFileBytes;
using Testing::ProcessResources;
using Testing::TemporaryFolder;
using Testing::VideoServiceProcess;

// Runs WebClient and CookieWebClient against a local video service process and checks the file,
// the progress reports and the completion that a transfer leaves. The query appended to the
// stream's address tells the service how to behave, for example to trickle, drop the connection or
// redirect. A test starts DownloadFileAsync, which returns before the data arrives, and then waits
// in the TransferRecorder; many tests also deliver what is still queued, so that a surplus report
// would be seen. Handlers set on the recorder let tests cancel, restart or destroy the client from
// inside its own reports.
const QString StreamName = QStringLiteral("mp3-cbr.flv");
// Generous: a loaded machine may be slow.
const int transferTimeoutMilliseconds = 20'000;

// The behaviour is added directly after the stream's name, so it has to begin with "&":
// "&drop=4096" gives "stream=mp3-cbr.flv&drop=4096". Left out, the stream comes without faults.
QUrl StreamAddress(const QString& behaviour = QString())
{
    return VideoServiceProcess::StreamAddress(QStringLiteral("stream=") + StreamName + behaviour);
}

std::vector<std::uint8_t> StreamBytes()
{
    // Reads the file that the service streams from, so the expected bytes follow it when it is
    // replaced.
    return ReadFileBytes(VideoServiceProcess::StreamFile(StreamName).toStdString());
}

// The service is declared first, so it exists before the client and outlives it. The recorder is
// built from the client and has to come after it.
class WebClientTransfer : public ::testing::Test {
protected:
    QString Target() const { return QString::fromStdString(folder.File("video.flv")); }
    std::vector<std::uint8_t> TargetBytes() const { return ReadFileBytes(folder.File("video.flv")); }

    VideoServiceProcess service;
    TemporaryFolder folder;
    CookieWebClient client;
    TransferRecorder recorder{client};
};

TEST_F(WebClientTransfer, WholeFileArrivesWithProgressThenOneCompletion)
{
    client.DownloadFileAsync(StreamAddress(), Target());
    ASSERT_TRUE(recorder.WaitForCompletion());
    // Without this, a second completion still waiting in the event queue would escape the count
    // below.
    TransferRecorder::DeliverQueued();

    const std::vector<std::uint8_t> expected = StreamBytes();
    EXPECT_EQ(TargetBytes(), expected);
    ASSERT_EQ(recorder.completions.size(), 1u);
    EXPECT_FALSE(recorder.completions[0].Cancelled());
    EXPECT_FALSE(recorder.completions[0].Error().has_value());
    ASSERT_FALSE(recorder.progress.empty());
    qint64 previous = 0;
    for (const DownloadProgressChangedEventArgs& report : recorder.progress) {
        // Strictly greater, starting from 0: a report without new bytes, or one that repeats a
        // count, fails.
        EXPECT_GT(report.BytesReceived(), previous);
        EXPECT_EQ(report.TotalBytesToReceive(), static_cast<qint64>(expected.size()));
        previous = report.BytesReceived();
    }
    EXPECT_EQ(recorder.progress.back().BytesReceived(), static_cast<qint64>(expected.size()));
    EXPECT_EQ(recorder.progress.back().ProgressPercentage(), 100);
    EXPECT_FALSE(recorder.progressAfterCompletion);
    EXPECT_FALSE(recorder.reportOnAnotherThread);
    // The client must be idle again once the completion has been delivered.
    EXPECT_FALSE(client.IsBusy());
}

TEST_F(WebClientTransfer, WithoutLengthTheTotalIsUnknownAndThePercentageStaysZero)
{
    client.DownloadFileAsync(StreamAddress(QStringLiteral("&nolength=1")), Target());
    ASSERT_TRUE(recorder.WaitForCompletion());

    EXPECT_EQ(TargetBytes(), StreamBytes());
    EXPECT_FALSE(recorder.completions[0].Error().has_value());
    ASSERT_FALSE(recorder.progress.empty());
    for (const DownloadProgressChangedEventArgs& report : recorder.progress) {
        // -1 stands for an unknown total. No share can be computed from it, so the percentage
        // stays 0 even in the last report.
        EXPECT_EQ(report.TotalBytesToReceive(), -1);
        EXPECT_EQ(report.ProgressPercentage(), 0);
    }
}

// What one misbehaving stream leaves: the file and the completion's error ("%1": the stream's
// length, written as in the message).
enum class FileAfterwards { Whole, Empty, First4096Bytes };

struct StreamCase {
    std::string name;
    // Appended to the stream's address as it stands, with its leading "&".
    QString behaviour;
    FileAfterwards file;
    // Empty when the transfer must end without an error.
    QString error;
};

class WebClientStream : public WebClientTransfer, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(WebClientStream, LeavesTheFileAndTheErrorItShould)
{
    client.DownloadFileAsync(StreamAddress(GetParam().behaviour), Target());
    ASSERT_TRUE(recorder.WaitForCompletion());
    TransferRecorder::DeliverQueued();

    // Starts from the whole stream and is cut down to what the case expects, so
    // FileAfterwards::Whole needs no branch.
    std::vector<std::uint8_t> expected = StreamBytes();
    if (GetParam().file == FileAfterwards::Empty)
        expected.clear();
    if (GetParam().file == FileAfterwards::First4096Bytes)
        expected.resize(4096);
    EXPECT_EQ(TargetBytes(), expected);
    ASSERT_EQ(recorder.completions.size(), 1u);
    const AsyncCompletedEventArgs& completion = recorder.completions[0];
    EXPECT_FALSE(completion.Cancelled());
    // The message groups digits the English way, as in "4,096", so the length has to be written
    // the same way whatever the system's locale is.
    const QString length = QLocale(QLocale::English).toString(static_cast<qint64>(StreamBytes().size()));
    // The error is read only where it exists: the streamed text runs only if the check fails, and
    // the middle branch catches a missing error. For texts without "%1", arg() returns them
    // unchanged and Qt merely logs a warning.
    if (GetParam().error.isEmpty())
        EXPECT_FALSE(completion.Error().has_value()) << completion.Error()->what();
    else if (!completion.Error())
        ADD_FAILURE() << "the transfer reported no error";
    else
        EXPECT_EQ(QString::fromStdString(completion.Error()->what()), GetParam().error.arg(length));
}

// An error status or a refused redirect leaves the file empty, so no error page ends up in a
// video. A dropped connection keeps the 4,096 bytes that came. Without a length, the closed
// connection is the normal end and no error. After a redirect, the status of the target counts.
INSTANTIATE_TEST_SUITE_P(
    Streams, WebClientStream,
    ::testing::Values(
        StreamCase{"NotFoundWritesNoErrorPage", QStringLiteral("&status=404"), FileAfterwards::Empty,
                   QStringLiteral("The server answered with HTTP status 404 (Stream Failure).")},
        StreamCase{"ServerErrorWritesNoErrorPage", QStringLiteral("&status=500"), FileAfterwards::Empty,
                   QStringLiteral("The server answered with HTTP status 500 (Stream Failure).")},
        StreamCase{"DroppedConnectionIsAnError", QStringLiteral("&drop=4096"), FileAfterwards::First4096Bytes,
                   QStringLiteral("The connection was closed after 4,096 of %1 bytes.")},
        StreamCase{"NoLengthEndsWithTheConnection", QStringLiteral("&nolength=1"), FileAfterwards::Whole, QString()},
        StreamCase{"RedirectIsFollowed", QStringLiteral("&redirect=1"), FileAfterwards::Whole, QString()},
        StreamCase{"RedirectToAMissingStream", QStringLiteral("&redirect=1&status=404"), FileAfterwards::Empty,
                   QStringLiteral("The server answered with HTTP status 404 (Stream Failure).")},
        StreamCase{"RedirectToAFileAddressIsRefused", QStringLiteral("&redirect-to=file:///etc/passwd"),
                   FileAfterwards::Empty,
                   QStringLiteral("The server redirected the download to \"file:///etc/passwd\", "
                                  "which is not a web address.")},
        StreamCase{"EndlessRedirectIsRefused", QStringLiteral("&redirect-loop=1"), FileAfterwards::Empty,
                   QStringLiteral("The server redirected the download too often (50 times in a row).")}),
    [](const ::testing::TestParamInfo<StreamCase>& paramInfo) { return paramInfo.param.name; });

TEST_F(WebClientTransfer, CancelCompletesLaterAsCancelledAndLeavesThePartialFile)
{
    bool completedInsideCancel = false;
    // Cancels on the first report only; the recorder has already stored that report when the
    // handler runs, so the size is 1.
    recorder.onProgress = [&](const DownloadProgressChangedEventArgs&) {
        if (recorder.progress.size() != 1)
            return;
        client.CancelAsync();
        // Notes whether the completion came while CancelAsync was still running. It must come
        // later, so that a caller is not re-entered from its own call.
        completedInsideCancel = !recorder.completions.empty();
    };
    // The slow stream makes sure that most of the file is still to come when the first report
    // cancels.
    client.DownloadFileAsync(StreamAddress(QStringLiteral("&trickle=50")), Target());
    ASSERT_TRUE(recorder.WaitForCompletion());
    TransferRecorder::DeliverQueued();

    EXPECT_FALSE(completedInsideCancel);
    ASSERT_EQ(recorder.completions.size(), 1u);
    EXPECT_TRUE(recorder.completions[0].Cancelled());
    EXPECT_FALSE(recorder.completions[0].Error().has_value());
    // No progress may follow the cancel.
    EXPECT_EQ(recorder.progress.size(), 1u);
    const qint64 written = QFileInfo(Target()).size();
    EXPECT_GT(written, 0);
    EXPECT_LT(written, static_cast<qint64>(StreamBytes().size()));
}

// The streams of the service's answers that redirect where no download may follow, from the lookup
// to the completion, as a download job fetches them.
struct RedirectAnswerCase {
    std::string name;
    QString videoId;
    QString error;
};

class WebClientRedirectAnswer : public WebClientTransfer, public ::testing::WithParamInterface<RedirectAnswerCase> {};

TEST_P(WebClientRedirectAnswer, IsRefusedWithWhatHappened)
{
    // The formats are copied into a local vector because the VideoInfo they come from is a
    // temporary that is gone after this statement.
    const std::vector<VideoStreamFormat> formats =
        VideoInfo::Create(QStringLiteral("http://youtube.com/watch?v=") + GetParam().videoId).Formats();
    // Stops the test here if the lookup found nothing, as the next line takes the first format.
    ASSERT_EQ(formats.size(), 1u);
    client.DownloadFileAsync(QUrl(formats[0].Url()), Target());
    ASSERT_TRUE(recorder.WaitForCompletion());

    ASSERT_TRUE(recorder.completions.at(0).Error().has_value());
    EXPECT_EQ(QString::fromStdString(recorder.completions[0].Error()->what()), GetParam().error);
    EXPECT_TRUE(TargetBytes().empty());
}

// The expected texts are those of the two refused redirects in WebClientStream; here the address
// comes out of a lookup instead of being built by the test.
INSTANTIATE_TEST_SUITE_P(
    Answers, WebClientRedirectAnswer,
    ::testing::Values(
        RedirectAnswerCase{"ToAFileAddress", QStringLiteral("stream-redirect-to-file"),
                           QStringLiteral("The server redirected the download to \"file:///etc/passwd\", "
                                          "which is not a web address.")},
        RedirectAnswerCase{"ToItselfAgainAndAgain", QStringLiteral("stream-redirect-loop"),
                           QStringLiteral("The server redirected the download too often (50 times in a row).")}),
    [](const ::testing::TestParamInfo<RedirectAnswerCase>& paramInfo) { return paramInfo.param.name; });

TEST_F(WebClientTransfer, ProxyThatCannotBeReachedIsNamed)
{
    // The service is the proxy; once stopped, its port refuses connections.
    service.Stop();
    client.DownloadFileAsync(StreamAddress(), Target());
    ASSERT_TRUE(recorder.WaitForCompletion());

    ASSERT_TRUE(recorder.completions.at(0).Error().has_value());
    // The message has to name the proxy with its port, not the server of the stream, because the
    // proxy is what failed.
    EXPECT_EQ(QString::fromStdString(recorder.completions[0].Error()->what()),
              QStringLiteral("The proxy 127.0.0.1:%1 could not be reached: Connection refused.")
                  .arg(service.Address().port()));
}

TEST_F(WebClientTransfer, CancelWithoutTransferDoesNothing)
{
    // No transfer runs, so there is nothing to complete, not even later from the queue.
    client.CancelAsync();
    TransferRecorder::DeliverQueued();
    EXPECT_TRUE(recorder.completions.empty());
}

TEST_F(WebClientTransfer, TargetThatCannotBeCreatedThrowsAndStartsNothing)
{
    // The folder in this path is not created, so the file cannot be either.
    const QString target = QString::fromStdString(folder.File("missing folder/video.flv"));
    try {
        client.DownloadFileAsync(StreamAddress(), target);
        FAIL() << "the transfer started";
    } catch (const TransferException& error) {
        // Only the beginning is compared, as the reason after it is the system's own text.
        EXPECT_TRUE(QString::fromStdString(error.what())
                        .startsWith(QStringLiteral("The file \"%1\" cannot be created: ").arg(target)))
            << error.what();
        EXPECT_EQ(error.FileName(), target);
    }
    // The failure is reported by the exception alone: the client stays idle, no completion
    // follows, and the empty log shows that no request was sent.
    EXPECT_FALSE(client.IsBusy());
    TransferRecorder::DeliverQueued();
    EXPECT_TRUE(recorder.completions.empty());
    EXPECT_TRUE(service.Log().isEmpty());
}

// While it lives, this process may write files up to a size only, and a write past it fails as a
// write to a full disk does: the write that reaches the limit stops short without an error, the
// next one fails with the system's error (EFBIG here, ENOSPC there). SIGXFSZ is ignored meanwhile,
// so that the process lives on to report it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        // Ignored before the limit is lowered; the other way round, a write in between could end
        // the process.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved;
        // Lowers only the soft limit. The hard limit stays as it was, because a process without
        // privileges could not raise it again in the destructor.
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        // The reverse of the constructor: the limit goes first, while SIGXFSZ is still ignored.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    // A copy would restore limit and handler a second time, possibly while the other object still
    // needs them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved{};
    void (*previousHandler)(int) = SIG_DFL;
};

TEST_F(WebClientTransfer, WriteThatStopsShortReportsTheSystemsErrorAndTheFile)
{
    // The stream comes in 4 KiB chunks, so the limit falls inside one of them.
    constexpr qint64 Limit = 10'000;
    // With 4,096 bytes a chunk, two chunks make 8,192, and the third can write only 1,808 of its
    // bytes before the limit of 10,000. The trickle keeps the rest away until the limit is in
    // place.
    client.DownloadFileAsync(StreamAddress(QStringLiteral("&trickle=5")), Target());
    {
        // Held only for the wait, so that the checks and the test's own output are not limited.
        const FileSizeLimit limit(Limit);
        ASSERT_TRUE(recorder.WaitForCompletion());
    }

    const AsyncCompletedEventArgs& completion = recorder.completions.at(0);
    EXPECT_FALSE(completion.Cancelled());
    ASSERT_TRUE(completion.Error().has_value());
    EXPECT_EQ(QString::fromStdString(completion.Error()->what()),
              QStringLiteral("The file \"%1\" could not be written: File too large.").arg(Target()));
    EXPECT_EQ(completion.Error()->FileName(), Target());
    // The part of the chunk that still fitted stays in the file.
    EXPECT_EQ(QFileInfo(Target()).size(), Limit);
}

TEST_F(WebClientTransfer, ExistingFileIsEmptiedAtOnce)
{
    std::ofstream(folder.File("video.flv")) << std::string(10'000, 'x');
    client.DownloadFileAsync(StreamAddress(QStringLiteral("&trickle=100")), Target());
    // Checked before an event loop runs, so no data can have been handled yet: DownloadFileAsync
    // itself must have emptied the file.
    EXPECT_EQ(QFileInfo(Target()).size(), 0);
    client.CancelAsync();
    // Lets the cancelled transfer finish before the fixture is torn down.
    ASSERT_TRUE(recorder.WaitForCompletion());
}

TEST_F(WebClientTransfer, SecondTransferWhileBusyThrowsAndTheFirstGoesOn)
{
    client.DownloadFileAsync(StreamAddress(), Target());
    // The refusal must come before the second target is created, which the last check confirms,
    // and must leave the running transfer alone.
    EXPECT_THROW(client.DownloadFileAsync(StreamAddress(), QString::fromStdString(folder.File("other.flv"))),
                 TransferException);
    ASSERT_TRUE(recorder.WaitForCompletion());
    EXPECT_EQ(TargetBytes(), StreamBytes());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(folder.File("other.flv"))));
}

TEST_F(WebClientTransfer, AddressThatIsNotAbsoluteThrows)
{
    // The address has neither scheme nor host. It is refused by an exception, and the client stays
    // free for another transfer.
    EXPECT_THROW(client.DownloadFileAsync(QUrl(QStringLiteral("/videoplayback?stream=mp3-cbr.flv")), Target()),
                 TransferException);
    EXPECT_FALSE(client.IsBusy());
}

TEST_F(WebClientTransfer, CompletionHandlerMayStartTheNextTransfer)
{
    const QString second = QString::fromStdString(folder.File("second.flv"));
    // The client must already be idle when it reports the completion, as a busy one would throw
    // here. The count keeps the second completion from starting a third transfer.
    recorder.onCompletion = [&](const AsyncCompletedEventArgs&) {
        if (recorder.completions.size() == 1)
            client.DownloadFileAsync(StreamAddress(), second);
    };
    client.DownloadFileAsync(StreamAddress(), Target());
    ASSERT_TRUE(recorder.WaitForCompletion());
    // The first completion has been recorded by now, so the end of the second transfer shows only
    // in the count.
    ASSERT_TRUE(QTest::qWaitFor([this] { return recorder.completions.size() >= 2; }, transferTimeoutMilliseconds));
    TransferRecorder::DeliverQueued();
    ASSERT_EQ(recorder.completions.size(), 2u);
    EXPECT_EQ(ReadFileBytes(second.toStdString()), StreamBytes());
}

// Gives up after half a second without data instead of the usual five minutes.
class ImpatientWebClient : public WebClient {
protected:
    QNetworkRequest GetWebRequest(const QUrl& address) override
    {
        // Starts from the base class's request, so only the time limit differs from a usual
        // transfer.
        QNetworkRequest request = WebClient::GetWebRequest(address);
        request.setTransferTimeout(500);
        return request;
    }
};

TEST_F(WebClientTransfer, NoDataForTheTimeOutEndsTheTransferWithAnError)
{
    ImpatientWebClient impatient;
    // The fixture's recorder listens to the fixture's client, so this client needs its own.
    TransferRecorder impatientRecorder(impatient);
    // The next chunk would come after 10 s, far beyond the half second allowed, so the file ends
    // with the first 4,096 bytes.
    impatient.DownloadFileAsync(StreamAddress(QStringLiteral("&trickle=10000")), Target());
    ASSERT_TRUE(impatientRecorder.WaitForCompletion());

    const AsyncCompletedEventArgs& completion = impatientRecorder.completions.at(0);
    EXPECT_FALSE(completion.Cancelled());
    ASSERT_TRUE(completion.Error().has_value());
    EXPECT_STREQ(completion.Error()->what(), "The download stopped: no data arrived for 0.5 seconds.");
    EXPECT_EQ(QFileInfo(Target()).size(), 4096);
}

TEST_F(WebClientTransfer, ClientDestroyedDuringATransferReportsNothingMore)
{
    auto doomed = std::make_unique<WebClient>();
    TransferRecorder doomedRecorder(*doomed);
    // Destroys the client in the middle of its own progress report, so the client must not touch
    // its members once the handler returns.
    doomedRecorder.onProgress = [&](const DownloadProgressChangedEventArgs&) { doomed.reset(); };
    doomed->DownloadFileAsync(StreamAddress(QStringLiteral("&trickle=50")), Target());
    // Waits for the client to be gone instead of for a completion, since none may come.
    ASSERT_TRUE(QTest::qWaitFor([&doomed] { return !doomed; }, transferTimeoutMilliseconds));
    TransferRecorder::DeliverQueued();

    EXPECT_EQ(doomedRecorder.progress.size(), 1u);
    EXPECT_TRUE(doomedRecorder.completions.empty());
}

TEST_F(WebClientTransfer, CancelDuringTheLastStepBeforeCompletionStillCompletesOnce)
{
    client.DownloadFileAsync(StreamAddress(), Target());
    // Set after the start, which is early enough because reports arrive only once events are
    // processed. The cancel falls between the last byte and the completion. Whether it then counts
    // as cancelled is left open; only a second or a missing completion fails.
    recorder.onProgress = [&](const DownloadProgressChangedEventArgs& e) {
        if (e.BytesReceived() == e.TotalBytesToReceive())
            client.CancelAsync();
    };
    ASSERT_TRUE(recorder.WaitForCompletion());
    TransferRecorder::DeliverQueued();
    EXPECT_EQ(recorder.completions.size(), 1u);
}

TEST(WebClientThread, ReportsComeOnTheThreadThatStartedTheTransfer)
{
    VideoServiceProcess service;
    TemporaryFolder folder;
    bool onStartingThread = false;
    bool completed = false;
    // Client and recorder are created and destroyed inside the worker, so they belong to that
    // thread, and its reports must arrive there.
    QThread* worker = QThread::create([&] {
        WebClient client;
        TransferRecorder recorder(client);
        client.DownloadFileAsync(StreamAddress(), QString::fromStdString(folder.File("video.flv")));
        completed = recorder.WaitForCompletion();
        // Requires at least one report, as the thread flag would also be false if none had come.
        onStartingThread = !recorder.reportOnAnotherThread && !recorder.progress.empty();
    });
    worker->start();
    // The worker has to be finished first: its results are read below without a lock, and
    // destroying a running QThread ends the program.
    ASSERT_TRUE(worker->wait(30'000));
    delete worker;
    EXPECT_TRUE(completed);
    EXPECT_TRUE(onStartingThread);
    EXPECT_EQ(ReadFileBytes(folder.File("video.flv")), StreamBytes());
}

TEST_F(WebClientTransfer, MemoryStaysBoundedWhileTheReceivingThreadIsBusy)
{
    // 1 GiB, far more than may pile up in memory while the handler sleeps.
    constexpr qint64 StreamSize = 1024LL * 1024 * 1024;
    const qint64 before = ProcessResources::ResidentKibibytes();
    qint64 during = 0;
    recorder.onProgress = [&](const DownloadProgressChangedEventArgs&) {
        if (recorder.progress.size() != 1)
            return;
        // Busy: on loopback, an unbounded reader would take in hundreds of MiB in this time.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        // Measured right after the sleep, before the cancel can release what was buffered. The
        // cancel then spares the rest of the stream.
        during = ProcessResources::ResidentKibibytes();
        client.CancelAsync();
    };
    client.DownloadFileAsync(VideoServiceProcess::StreamAddress(
                                 QStringLiteral("stream=pattern&size=%1").arg(StreamSize)),
                             Target());
    ASSERT_TRUE(recorder.WaitForCompletion(60'000));
    EXPECT_TRUE(recorder.completions[0].Cancelled());
    // The readings are in KiB, so the growth allowed is 64 MiB.
    EXPECT_LT(during - before, 64 * 1024) << "resident memory grew from " << before << " KiB to " << during << " KiB";
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
