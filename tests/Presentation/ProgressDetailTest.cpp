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
    EXPECT_EQ(detail.Update(5'000, 1'000'000), std::nullopt);
    EXPECT_EQ(detail.Update(20'000, 1'000'000), QStringLiteral("20.0 kB of 1.0 MB"));
    EXPECT_EQ(detail.Update(1'000'000, 1'000'000), QStringLiteral("1.0 MB of 1.0 MB"));
}

TEST_F(ProgressDetailTest, UpdateShowsASingleReportOfTheWholeFile)
{
    ProgressDetail detail;
    EXPECT_EQ(detail.Update(4'096, 4'096), QStringLiteral("4.1 kB of 4.1 kB"));
}

} // namespace
