#pragma once

#include "WaitResult.h"

#include <QString>

class QWidget;

#include <functional>
#include <memory>
#include <thread>
#include <type_traits>

namespace Quintrel::Windows::Forms::Widgets {

// Runs a function on a worker thread while a modal wait display, in front of the owner's window
// (the active window when none is given), shows the caption. Returns the function's result or
// passes on its exception once the display has closed; only the user's cancel throws
// UserCancelException, at once, without waiting for the worker; the owner going away ends nothing.
// After a cancel the worker runs on and its result is dropped, so the function must touch no
// widget and own what it uses: capture by value, never by reference. The function and its captures
// are destroyed on the worker thread, so they must be plain values, never Qt objects that belong
// to the user-interface thread.
class WaitDialog {
public:
    template <typename F>
    static auto Run(F function, const QString& caption, bool cancellable, QWidget* owner = nullptr)
    {
        using Result = std::decay_t<std::invoke_result_t<F&>>;
        auto state = std::make_shared<WaitResult<Result>>();
        Wait(state, caption, cancellable, owner, [&] {
            // Detached on purpose: the wait may end, and the process exit, before the worker does.
            std::thread([state, work = std::move(function)]() mutable { state->Compute(work); }).detach();
        });
        return state->Take();
    }

private:
    // Shows the display (listening to the state) before the worker starts, so that no finish is
    // missed; throws UserCancelException unless the work finished.
    static void Wait(const std::shared_ptr<WaitState>& state, const QString& caption, bool cancellable,
                     QWidget* owner, const std::function<void()>& startWorker);
};

} // namespace Quintrel::Windows::Forms::Widgets
