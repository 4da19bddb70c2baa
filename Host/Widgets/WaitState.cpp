// SPDX-License-Identifier: MIT

#include "WaitState.h"

#include "WaitDisplay.h"

namespace Quintrel::Windows::Forms::Widgets {

void WaitState::SetListener(WaitDisplay* display)
{
    const std::lock_guard lock(mutex);
    listener = display;
}

void WaitState::RethrowError() const
{
    if (error)
        std::rethrow_exception(error);
}

void WaitState::Cancel()
{
    cancellation.Cancel();
}

void WaitState::Finish(std::exception_ptr failure)
{
    const std::lock_guard lock(mutex);
    error = std::move(failure);
    // Posting is safe from any thread; the display cannot be destroyed meanwhile, because its
    // destructor stops listening under this same lock, and Qt drops events posted to a dead object.
    if (listener)
        QMetaObject::invokeMethod(listener, &WaitDisplay::WorkFinished, Qt::QueuedConnection);
}

} // namespace Quintrel::Windows::Forms::Widgets
