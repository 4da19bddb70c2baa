// SPDX-License-Identifier: MIT

#include "Host/Framework/CancellationToken.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Quintrel::Framework::Threading::CancellationToken;

// Checks when a callback registered with a CancellationToken runs: once on the first cancel, at
// once if the cancel came earlier, and not at all after its registration has ended.
TEST(CancellationToken, CallbackRunsOnceOnTheFirstCancel)
{
    CancellationToken cancellation;
    int calls = 0;
    // The registration must be kept in a variable: ending it drops the callback, so a discarded
    // one would leave nothing to call.
    const auto registration = cancellation.Register([&calls] { ++calls; });
    EXPECT_EQ(calls, 0);

    cancellation.Cancel();
    cancellation.Cancel();

    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(cancellation.IsCancellationRequested());
}

TEST(CancellationToken, RegisteringAfterTheCancelRunsTheCallbackAtOnce)
{
    CancellationToken cancellation;
    cancellation.Cancel();
    int calls = 0;
    const auto registration = cancellation.Register([&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST(CancellationToken, CallbackOfAnEndedRegistrationNeverRuns)
{
    CancellationToken cancellation;
    int calls = 0;
    // The optional lets the test end the registration early, with reset().
    std::optional<CancellationToken::Registration> registration(cancellation.Register([&calls] { ++calls; }));
    registration.reset();

    cancellation.Cancel();

    EXPECT_EQ(calls, 0);
}

} // namespace
