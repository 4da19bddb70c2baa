// SPDX-License-Identifier: MIT

#include "WaitDialog.h"

#include "WaitDisplay.h"

#include "Host/Framework/UserCancelException.h"

#include "Host/Platform/DialogOwner.h"

namespace Quintrel::Windows::Forms::Widgets {

// Runs a modal display until it closes, and turns any result but acceptance into a cancel of the
// shared state and an exception, so that Run does not go on to Take.
void WaitDialog::Wait(const std::shared_ptr<WaitState>& state, const QString& caption, bool cancellable, QWidget* owner,
                      const std::function<void()>& startWorker)
{
    WaitDisplay display(state, caption, cancellable);
    Platform::DialogOwner(owner).Place(&display);
    startWorker();
    if (display.exec() != QDialog::Accepted) {
        // The worker shares the state, which therefore outlives this call.
        state->Cancel();
        throw Framework::ComponentModel::UserCancelException();
    }
}

} // namespace Quintrel::Windows::Forms::Widgets
