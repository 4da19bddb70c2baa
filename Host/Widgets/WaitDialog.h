#pragma once

#include "WaitResult.h"

#include <QString>

#include <functional>
#include <memory>
#include <thread>
#include <type_traits>

namespace Quintrel::Windows::Forms::Widgets {

// Runs a function on a worker thread while a modal wait display, owned by the active window,
// shows the caption. Returns the function's result or passes on its exception once the display
// has closed; a cancel throws UserCancelException at once, without waiting for the worker.
// After a cancel the worker runs on and its result is dropped, so the function must touch no
// widget and own what it uses: capture by value, never by reference.
class WaitDialog {
public:
    template <typename F>
    static auto Run(F function, const QString& caption, bool cancellable)
    {
        using Result = std::decay_t<std::invoke_result_t<F&>>;
        auto state = std::make_shared<WaitResult<Result>>();
        Wait(state, caption, cancellable, [&] {
            // Detached on purpose: the wait may end, and the process exit, before the worker does.
            std::thread([state, work = std::move(function)]() mutable { state->Compute(work); }).detach();
        });
        return state->Take();
    }

private:
    // Shows the display (listening to the state) before the worker starts, so that no finish is
    // missed; throws UserCancelException unless the work finished.
    static void Wait(const std::shared_ptr<WaitState>& state, const QString& caption, bool cancellable,
                     const std::function<void()>& startWorker);
};

} // namespace Quintrel::Windows::Forms::Widgets
