// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>

namespace Quintrel::VideoDownload::Core {

// How long a transfer waits for what, and how often it tries again after a dropped connection.
struct TransferTiming {
    // Attempts in a row that bring no byte beyond the furthest reached before the transfer gives up.
    int Attempts = 10;
    // The wait before the first attempt after a loss; each further one waits twice as long, up to
    // LongestWait.
    std::chrono::milliseconds FirstWait{1000};
    std::chrono::milliseconds LongestWait{30'000};
    // No data for this long ends an attempt as a dropped connection would.
    std::chrono::milliseconds StallTime{60'000};
    // The answer's headers must be complete this long after the request was sent.
    std::chrono::milliseconds HeaderTime{30'000};
    // No data for this long is told to the user, once a second.
    std::chrono::milliseconds NoDataShownAfter{5000};
};

} // namespace Quintrel::VideoDownload::Core
