// SPDX-License-Identifier: MIT

#include "Core/RetrySchedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quintrel::VideoDownload::Core {
namespace {

using namespace std::chrono_literals;

// The file's length after each attempt, and the wait the schedule gives then (-1: it gives up).
struct ScheduleCase {
    std::string name;
    std::vector<qint64> lengths;
    std::vector<long long> waits;
};

class RetryScheduleWaits : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(RetryScheduleWaits, DoubleUpTo30SecondsAndGiveUpAfterTenWithoutProgress)
{
    RetrySchedule schedule{TransferTiming{}};
    std::vector<long long> waits;
    for (const qint64 length : GetParam().lengths) {
        const std::optional<std::chrono::milliseconds> wait = schedule.After(length);
        waits.push_back(wait ? static_cast<long long>(wait->count()) : -1);
    }
    EXPECT_EQ(waits, GetParam().waits);
}

INSTANTIATE_TEST_SUITE_P(
    Attempts, RetryScheduleWaits,
    ::testing::Values(
        ScheduleCase{"TenWithoutProgressThenNone",
                     {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
                     {1000, 2000, 4000, 8000, 16000, 30000, 30000, 30000, 30000, 30000, -1}},
        ScheduleCase{"ProgressStartsTheCountAgain", {100, 100, 100, 200, 200}, {1000, 2000, 4000, 1000, 2000}},
        // A file that starts over counts as progress only once it passes the furthest byte.
        ScheduleCase{"StartingOverIsNoProgress", {500, 100, 400, 600}, {1000, 2000, 4000, 1000}},
        ScheduleCase{"NothingAtAllStillTriesTen",
                     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                     {1000, 2000, 4000, 8000, 16000, 30000, 30000, 30000, 30000, 30000, -1}}),
    [](const ::testing::TestParamInfo<ScheduleCase>& paramInfo) { return paramInfo.param.name; });

TEST(RetrySchedule, NumbersTheAttemptDue)
{
    RetrySchedule schedule{TransferTiming{}};
    schedule.After(100);
    EXPECT_EQ(schedule.Attempt(), 1);
    schedule.After(100);
    EXPECT_EQ(schedule.Attempt(), 2);
    schedule.After(300);
    EXPECT_EQ(schedule.Attempt(), 1);
    EXPECT_EQ(schedule.Attempts(), 10);
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
