// SPDX-License-Identifier: MIT

#pragma once

#include "WaitResult.h"
#include "Host/Framework/WorkerThreads.h"

#include "Host/Framework/CancellationToken.h"

#include <QString>

class QWidget;

#include <functional>
#include <memory>
#include <type_traits>

namespace Quintrel::Windows::Forms::Widgets {

// Runs a function on a worker thread while a modal wait display, in front of the owner's window
// (the active window when none is given), shows the caption. Returns the function's result or
// passes on its exception once the display has closed; only the user's cancel throws
// UserCancelException, at once, without waiting for the worker; the owner going away ends nothing.
// A function that takes a const CancellationToken& gets one that is cancelled when the user
// cancels, and should then end soon: its result is dropped, and the application object waits for
// every worker when it is destroyed. The function must touch no widget and own what it uses:
// capture by value, never by reference. The function and its captures are destroyed on the worker
// thread, so they must be plain values, never Qt objects that belong to the user-interface thread.
class WaitDialog {
public:
    template <typename F>
    static auto Run(F function, const QString& caption, bool cancellable, QWidget* owner = nullptr)
    {
        using Result = typename ResultOf<F>::type;
        auto state = std::make_shared<WaitResult<Result>>();
        Wait(state, caption, cancellable, owner, [&] {
            Framework::Threading::WorkerThreads::Start(
                [state, work = std::move(function)]() mutable { state->Compute(work); });
        });
        return state->Take();
    }

private:
    template <typename F, typename = void>
    struct ResultOf {
        using type = std::decay_t<std::invoke_result_t<F&>>;
    };
    template <typename F>
    struct ResultOf<F, std::enable_if_t<std::is_invocable_v<F&, const Framework::Threading::CancellationToken&>>> {
        using type = std::decay_t<std::invoke_result_t<F&, const Framework::Threading::CancellationToken&>>;
    };

    // Shows the display (listening to the state) before the worker starts, so that no finish is
    // missed; on a cancel tells the work and throws UserCancelException unless the work finished.
    static void Wait(const std::shared_ptr<WaitState>& state, const QString& caption, bool cancellable, QWidget* owner,
                     const std::function<void()>& startWorker);
};

} // namespace Quintrel::Windows::Forms::Widgets
