// SPDX-License-Identifier: MIT

#include "Presentation/ProgressDetail.h"

#include "tests/support/QStringPrinter.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

using Quintrel::VideoDownload::Presentation::ProgressDetail;

// The numbers are written in the user's locale; these tests read them in the C locale.
class ProgressDetailTest : public testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    // The default locale belongs to the process, not to the fixture, so later tests would
    // otherwise still run in the C locale.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(ProgressDetailTest, FormatNamesWhatArrivedOfWhatTheSpeedAndTheTimeLeftAllowIt)
{
    struct Row {
        const char* name;
        qint64 received;
        qint64 total;
        double speed;
        QString expected;
    };
    // Units go by powers of 1000. The time left is rounded up: 35,600,000 bytes at 3,100,000 a
    // second are 11.5 s, shown as 12 s. It is left out when nothing remains, the speed is 0 or the
    // total is unknown, for which both -1 and 0 stand.
    const Row rows[] = {
        {"running", 12'400'000, 48'000'000, 3'100'000, QStringLiteral("12.4 MB of 48.0 MB, 3.1 MB/s, 12 s left")},
        {"minutes left", 1'000, 400'000'000, 1'000'000,
         QStringLiteral("1.0 kB of 400.0 MB, 1.0 MB/s, 6 min 40 s left")},
        {"finished", 119'100, 119'100, 67'500, QStringLiteral("119.1 kB of 119.1 kB, 67.5 kB/s")},
        {"no length", 999, -1, 2'000, QStringLiteral("999 bytes, 2.0 kB/s")},
        {"no speed yet", 8'200, 119'100, 0, QStringLiteral("8.2 kB of 119.1 kB")},
        {"nothing known", 3'000'000'000, 0, 0, QStringLiteral("3.00 GB")},
        {"one byte a second", 1, 1'000, 1, QStringLiteral("1 byte of 1.0 kB, 1 byte/s, 16 min 39 s left")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ProgressDetail::Format(row.received, row.total, row.speed), row.expected);
    }
}

// The bar moves by whole percents: the line must never show an older amount than the bar.
TEST_F(ProgressDetailTest, UpdateKeepsUpWithTheBarAndTheEndButNotWithEveryReport)
{
    ProgressDetail detail;
    EXPECT_EQ(detail.Update(0, 1'000'000), QStringLiteral("0 bytes of 1.0 MB"));
    // 5,000 of 1,000,000 is half a percent, still 0 as a whole percent, so there is no new text.
    // The 20,000 that follow are 2 percent and give one.
    EXPECT_EQ(detail.Update(5'000, 1'000'000), std::nullopt);
    EXPECT_EQ(detail.Update(20'000, 1'000'000), QStringLiteral("20.0 kB of 1.0 MB"));
    EXPECT_EQ(detail.Update(1'000'000, 1'000'000), QStringLiteral("1.0 MB of 1.0 MB"));
}

TEST_F(ProgressDetailTest, UpdateShowsASingleReportOfTheWholeFile)
{
    // The first report is also the last here, and a single point gives no speed, so the line has
    // the amounts alone.
    ProgressDetail detail;
    EXPECT_EQ(detail.Update(4'096, 4'096), QStringLiteral("4.1 kB of 4.1 kB"));
}

// A download's reports, every 250 ms at a steady speed, then one more after a pause.
struct SpeedCase {
    const char* name;
    qint64 bytesPerSecond;
    qint64 seconds;
    // Then: a report of this many bytes more after this long.
    qint64 pauseMilliseconds;
    // Counted from the last steady report, as the pause is.
    qint64 moreBytes;
    QString expected;
};

TEST_F(ProgressDetailTest, SpeedAndTimeLeftAreThoseOfTheLastFewSeconds)
{
    // The speed of the last two rows comes from the final step alone: 10,000 bytes in 20 s are 500
    // a second, and 50,000 in 5 s are 10,000 a second. For the stall, 89,990,000 bytes remain,
    // which take 179,980 s or 49 h 59 min 40 s; with hours shown, the seconds are dropped.
    const SpeedCase cases[] = {
        {"steady", 1'000'000, 10, 250, 250'000, QStringLiteral("10.3 MB of 100.0 MB, 1.0 MB/s, 1 min 30 s left")},
        {"after a stall of 20 s", 1'000'000, 10, 20'000, 10'000,
         QStringLiteral("10.0 MB of 100.0 MB, 500 bytes/s, 49 h 59 min left")},
        {"slowed down", 1'000'000, 10, 5'000, 50'000,
         QStringLiteral("10.1 MB of 100.0 MB, 10.0 kB/s, 2 h 29 min left")},
    };
    for (const SpeedCase& row : cases) {
        SCOPED_TRACE(row.name);
        // A new object for each row, because it remembers earlier reports.
        ProgressDetail detail;
        qint64 bytes = 0;
        qint64 at = 0;
        for (; at <= row.seconds * 1000; at += 250, bytes += row.bytesPerSecond / 4)
            detail.Update(bytes, 100'000'000, at);
        // The loop has already stepped past its last report, so one step is taken back. When
        // slowed down, at goes from 10,250 to 15,000 and bytes from 10,250,000 to 10,050,000.
        at += row.pauseMilliseconds - 250;
        bytes += row.moreBytes - row.bytesPerSecond / 4;
        EXPECT_EQ(detail.Update(bytes, 100'000'000, at), row.expected);
    }
}

TEST_F(ProgressDetailTest, ADownloadThatStartsOverHasNoSpeedUntilItRunsAgain)
{
    ProgressDetail detail;
    // 1,000 bytes a millisecond, so 4,000,000 bytes have arrived at 4,000 ms.
    for (qint64 at = 0; at <= 4'000; at += 250)
        detail.Update(at * 1'000, 100'000'000, at);
    EXPECT_EQ(detail.Update(0, 100'000'000, 4'300), QStringLiteral("0 bytes of 100.0 MB"));
    // Measured from the restart at 4,300 ms: 500,000 bytes in 1,000 ms. The 99,500,000 left then
    // take 199 s. Reports from before the restart must not count, as they hold more bytes than
    // this one.
    EXPECT_EQ(detail.Update(500'000, 100'000'000, 5'300),
              QStringLiteral("500.0 kB of 100.0 MB, 500.0 kB/s, 3 min 19 s left"));
}

} // namespace
