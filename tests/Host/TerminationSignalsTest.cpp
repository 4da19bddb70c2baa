// SPDX-License-Identifier: MIT

#include "Host/Framework/TerminationSignals.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace {

using Quintrel::Framework::TerminationSignals;

constexpr int DeliveryTimeoutMilliseconds = 10'000;

volatile std::sig_atomic_t formerHandlerSaw = 0;

void FormerHandler(int signalNumber)
{
    formerHandlerSaw = signalNumber;
}

// Each signal reaches the event loop, in the order sent, and the process goes on.
TEST(TerminationSignals, EachSignalReachesTheEventLoopInItsOrder)
{
    TerminationSignals termination;
    QSignalSpy received(&termination, &TerminationSignals::Received);

    for (const int number : {SIGHUP, SIGTERM, SIGINT, SIGTERM})
        ASSERT_EQ(std::raise(number), 0);

    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() == 4; }, DeliveryTimeoutMilliseconds));
    QList<int> numbers;
    for (const QList<QVariant>& arguments : received)
        numbers << arguments.front().toInt();
    EXPECT_EQ(numbers, (QList<int>{SIGHUP, SIGTERM, SIGINT, SIGTERM}));
}

// Once it is gone, the signals are handled as they were before it.
TEST(TerminationSignals, GivesTheFormerHandlingBack)
{
    struct sigaction former {};
    former.sa_handler = &FormerHandler;
    sigemptyset(&former.sa_mask);
    struct sigaction saved {};
    ASSERT_EQ(::sigaction(SIGHUP, &former, &saved), 0);
    {
        TerminationSignals termination;
    }

    ASSERT_EQ(std::raise(SIGHUP), 0);

    EXPECT_EQ(formerHandlerSaw, SIGHUP);
    ::sigaction(SIGHUP, &saved, nullptr);
}

} // namespace
