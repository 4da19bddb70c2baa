// SPDX-License-Identifier: MIT

#pragma once

#include "TransferTiming.h"

#include <QtGlobal>

#include <chrono>
#include <optional>

namespace Quintrel::VideoDownload::Core {

// When a transfer that lost its connection tries again, and when it gives up: after a number of
// attempts in a row that bring nothing beyond the furthest byte reached, with waits that double.
// An attempt that starts the file over counts as progress only once it passes that byte, so that a
// server that keeps starting over cannot keep the transfer going for ever.
class RetrySchedule {
public:
    explicit RetrySchedule(const TransferTiming& timing);

    // After an attempt that left the file this long: the wait before the next one, or none when
    // the transfer gives up.
    std::optional<std::chrono::milliseconds> After(qint64 fileLength);
    // The number of the attempt now due, from 1 to Attempts().
    int Attempt() const { return withoutProgress; }
    int Attempts() const { return timing.Attempts; }

private:
    TransferTiming timing;
    qint64 furthest = 0;
    int withoutProgress = 0;
};

} // namespace Quintrel::VideoDownload::Core
