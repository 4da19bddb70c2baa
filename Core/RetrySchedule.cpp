// SPDX-License-Identifier: MIT

#include "RetrySchedule.h"

#include <algorithm>

namespace Quintrel::VideoDownload::Core {

// Turns the file length left by each attempt into the next wait, counting the attempts made since
// the file last grew past its greatest length.
RetrySchedule::RetrySchedule(const TransferTiming& transferTiming)
    : timing(transferTiming)
{
}

std::optional<std::chrono::milliseconds> RetrySchedule::After(qint64 fileLength)
{
    if (fileLength > furthest) {
        furthest = fileLength;
        withoutProgress = 0;
    }
    if (withoutProgress >= timing.Attempts)
        return std::nullopt;
    std::chrono::milliseconds wait = timing.FirstWait;
    // With a first wait of 1 s and a longest of 5 s, the waits run 1, 2, 4, then 8 cut to 5.
    for (int doubled = 0; doubled < withoutProgress && wait < timing.LongestWait; ++doubled)
        wait *= 2;
    ++withoutProgress;
    return std::min(wait, timing.LongestWait);
}

} // namespace Quintrel::VideoDownload::Core
