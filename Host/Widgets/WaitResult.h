// SPDX-License-Identifier: MIT

#pragma once

#include "WaitState.h"

#include <optional>
#include <type_traits>
#include <utility>

namespace Quintrel::Windows::Forms::Widgets {

// The shared state of one wait together with the slot for the function's result.
template <typename R>
class WaitResult : public WaitState {
    static_assert(!std::is_void_v<R>, "the wait runner hands back the function's result: it needs one");

public:
    // Worker thread: runs the function, with the wait's cancellation token when it takes one, and
    // keeps what came of it, value or exception.
    template <typename F>
    void Compute(F& function)
    {
        std::exception_ptr failure;
        try {
            if constexpr (std::is_invocable_v<F&, const Framework::Threading::CancellationToken&>)
                value.emplace(function(Cancellation()));
            else
                value.emplace(function());
        } catch (...) {
            failure = std::current_exception();
        }
        Finish(std::move(failure));
    }

    // User-interface thread, after the work finished: the result, or the function's exception.
    R Take()
    {
        RethrowError();
        return std::move(*value);
    }

private:
    std::optional<R> value;
};

} // namespace Quintrel::Windows::Forms::Widgets
