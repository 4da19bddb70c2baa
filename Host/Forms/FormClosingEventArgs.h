// SPDX-License-Identifier: MIT

#pragma once

namespace Quintrel::Windows::Forms {

// Passed through a window's closing step; a handler that sets Cancel keeps the window open.
struct FormClosingEventArgs {
    bool Cancel = false;
};

} // namespace Quintrel::Windows::Forms
