// SPDX-License-Identifier: MIT

#include "ExceptionGuard.h"

#include "MessageDisplay.h"

namespace Quintrel::Windows::Forms {

// Shows what a handler throws as an error; the caller gets no result and must track failure
// itself.
void ExceptionGuard::Run(const std::function<void()>& handler, QWidget* owner)
{
    try {
        handler();
    } catch (...) {
        MessageDisplay::ShowError(std::current_exception(), owner);
    }
}

} // namespace Quintrel::Windows::Forms
