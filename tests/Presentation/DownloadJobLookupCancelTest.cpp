// SPDX-License-Identifier: MIT

#include "DownloadJobFixture.h"

#include "tests/support/ProcessResources.h"

#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

using Quintrel::VideoDownload::Testing::DownloadJobFixture;
using Quintrel::VideoDownload::Testing::DownloadRun;
using Quintrel::VideoDownload::Testing::ProcessResources;

// Qt's painting helpers wait in its global pool for half a minute after each use, and how many it
// starts depends on the size of what it draws; without that idle time, the threads that are left
// once everything has ended are the ones that something still holds.
class DownloadJobLookupCancel : public DownloadJobFixture {
protected:
    void SetUp() override
    {
        globalExpiry = QThreadPool::globalInstance()->expiryTimeout();
        QThreadPool::globalInstance()->setExpiryTimeout(0);
        DownloadJobFixture::SetUp();
    }
    void TearDown() override
    {
        DownloadJobFixture::TearDown();
        QThreadPool::globalInstance()->setExpiryTimeout(globalExpiry);
    }

private:
    int globalExpiry = 0;
};

TEST_F(DownloadJobLookupCancel, CancelledLookupsLeaveNoThreadAndNoConnectionBehind)
{
    const auto port = static_cast<std::uint16_t>(service->Address().port());
    // A lookup that fails first, so that what Qt starts once and keeps is there before the count.
    Start(QStringLiteral("no-such-video"), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ProcessResources::ConnectionsToPort(port) == 0; }, 20'000));
    const int threadsBefore = ProcessResources::ThreadCount();
    const std::string namesBefore = ProcessResources::ThreadNames();

    constexpr int Cancels = 4;
    for (int round = 0; round < Cancels; ++round) {
        answers.CancelWait();
        const DownloadRun run = Start(QStringLiteral("never-answers"), false);
        EXPECT_FALSE(run.started);
    }

    EXPECT_TRUE(QTest::qWaitFor([&] { return ProcessResources::ConnectionsToPort(port) == 0; }, 20'000))
        << ProcessResources::ConnectionsToPort(port) << " connections to the service are still open";
    EXPECT_TRUE(QTest::qWaitFor([&] { return ProcessResources::ThreadCount() <= threadsBefore; }, 20'000))
        << ProcessResources::ThreadNames() << "; before the cancelled lookups: " << namesBefore;
}

} // namespace
