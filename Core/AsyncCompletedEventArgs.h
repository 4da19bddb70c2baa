// SPDX-License-Identifier: MIT

#pragma once

#include "TransferException.h"

#include <optional>
#include <utility>

namespace Quintrel::VideoDownload::Core {

// How a file transfer ended: cancelled, failed with an error, or neither (the whole body arrived).
class AsyncCompletedEventArgs {
public:
    AsyncCompletedEventArgs(bool wasCancelled, std::optional<TransferException> failure)
        : cancelled(wasCancelled)
        , error(std::move(failure))
    {
    }

    // True when the transfer ended through CancelAsync.
    bool Cancelled() const { return cancelled; }
    const std::optional<TransferException>& Error() const { return error; }

private:
    bool cancelled;
    std::optional<TransferException> error;
};

} // namespace Quintrel::VideoDownload::Core
