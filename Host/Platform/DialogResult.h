// SPDX-License-Identifier: MIT

#pragma once

namespace Platform {

// The button that closed a message box; None when it was closed another way.
enum class DialogResult {
    None,
    OK,
    TryAgain,
    Close,
};

} // namespace Platform
