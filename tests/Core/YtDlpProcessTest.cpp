// SPDX-License-Identifier: MIT

#include "Core/Sources/YtDlp/YtDlpException.h"
#include "Core/Sources/YtDlp/YtDlpProcess.h"

#include "tests/support/FakeYtDlp.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <thread>

namespace Quintrel::VideoDownload::Core {
namespace {

using Ending = YtDlpProcess::Ending;

// Checks that YtDlpProcess ends the child together with the processes that child started, whether
// the end comes from a time limit, a cancel, the child's own death, the destructor or
// TerminateAsync. Most tests wait for two process ids before they act, because a child not yet
// started would prove nothing, and ask NoneLiving at the end. WaitForEnd blocks for the result,
// while the tests that watch the Finished signal keep the event loop running with qWaitFor. Lookup
// builds the arguments that make the fake act as its address says.
QStringList Lookup(const char* address)
{
    return {QStringLiteral("-J"), QStringLiteral("--"), QLatin1String(address)};
}

TEST(YtDlpProcess, TimeOutAndCancelEndTheChildAndWhatItStarted)
{
    const struct {
        const char* name;
        const char* address;
        bool cancel;
        Ending ending;
    } rows[] = {
        {"time-out", "fake:hang", false, Ending::TimedOut},
        {"cancel", "fake:hang", true, Ending::Cancelled},
        // SIGTERM is not enough: SIGKILL follows after the grace time.
        {"time-out of a child that ignores SIGTERM", "fake:ignores-sigterm", false, Ending::TimedOut},
        {"cancel of a child that ignores SIGTERM", "fake:ignores-sigterm", true, Ending::Cancelled},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new fake and process for each row keep the processes of one ending apart from those of
        // the next.
        FakeYtDlp fake;
        YtDlpProcess process;
        process.Start(FakeYtDlp::Program(), Lookup(row.address));
        ASSERT_TRUE(fake.WaitForPids(2));
        Framework::Threading::CancellationToken cancellation;
        std::thread canceller;
        if (row.cancel)
            canceller = std::thread([&] {
                // Gives the main thread time to enter WaitForEnd, so that the cancel interrupts a
                // wait already begun.
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                cancellation.Cancel();
            });

        // The rows that cancel get a minute, so that the deadline cannot come first; the others
        // have no canceller and run out of time after 300 milliseconds.
        const Ending ending = process.WaitForEnd(QDeadlineTimer(row.cancel ? 60'000 : 300), cancellation);
        if (canceller.joinable())
            canceller.join();

        EXPECT_EQ(ending, row.ending);
        EXPECT_FALSE(process.IsRunning());
        EXPECT_TRUE(fake.NoneLiving());
    }
}

TEST(YtDlpProcess, AChildLeftBehindByAFinishedRunIsEnded)
{
    FakeYtDlp fake;
    YtDlpProcess process;
    // Connected before the start, so that even an early end is counted.
    QSignalSpy finished(&process, &YtDlpProcess::Finished);
    // The fake starts a child, then dies from SIGKILL without taking it along.
    process.Start(FakeYtDlp::Program(),
                  {QStringLiteral("--load-info-json"), QStringLiteral(TEST_DATA_DIR "/ytdlp/dies.json"),
                   QStringLiteral("-o"), QStringLiteral("/nonexistent/%(ext)s")});

    // qWaitFor runs the event loop, without which the end of the child would not be noticed and
    // signalled here.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, 20'000));
    EXPECT_FALSE(process.ExitedNormally());
    EXPECT_TRUE(fake.NoneLiving());
}

TEST(YtDlpProcess, DestroyingItEndsARunningChildAndItsChildren)
{
    FakeYtDlp fake;
    // Held by pointer so that the test decides when the destructor runs.
    auto process = std::make_unique<YtDlpProcess>();
    process->Start(FakeYtDlp::Program(), Lookup("fake:ignores-sigterm"));
    ASSERT_TRUE(fake.WaitForPids(2));

    // The destructor must not return before the whole group is gone, as NoneLiving is asked right
    // after it, even for a child that ignores SIGTERM.
    process.reset();

    EXPECT_TRUE(fake.NoneLiving());
}

TEST(YtDlpProcess, TerminateAsyncEndsTheGroupWithoutBlocking)
{
    FakeYtDlp fake;
    YtDlpProcess process;
    QSignalSpy finished(&process, &YtDlpProcess::Finished);
    process.Start(FakeYtDlp::Program(), Lookup("fake:ignores-sigterm"));
    ASSERT_TRUE(fake.WaitForPids(2));

    process.TerminateAsync();
    EXPECT_TRUE(process.IsRunning()) << "a child that ignores SIGTERM runs until the grace time is over";

    // The limit of 20 seconds leaves room for the grace time and the SIGKILL after it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, 20'000));
    EXPECT_TRUE(fake.NoneLiving());
}

TEST(YtDlpProcess, AProgramThatCannotStartIsAFailureThatNamesIt)
{
    YtDlpProcess process;
    try {
        // A program that is not there is reported by an exception from Start itself, not later by
        // a signal.
        process.Start(QStringLiteral("/nonexistent/yt-dlp"), {QStringLiteral("--version")});
        FAIL() << "it started";
    } catch (const YtDlpException& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/yt-dlp"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(process.IsRunning());
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
