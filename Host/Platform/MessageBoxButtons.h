// SPDX-License-Identifier: MIT

#pragma once

namespace Platform {

// The buttons a message box offers.
enum class MessageBoxButtons {
    OK,
    // "Try again" (the default) and "Close" (Escape).
    TryAgainClose,
};

} // namespace Platform
