// SPDX-License-Identifier: MIT

#pragma once

namespace Platform {

// The symbol a message box shows beside its text.
enum class MessageBoxIcon {
    None,
    Error,
    Information,
};

} // namespace Platform
