// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <utility>

class QWidget;

namespace Quintrel::Windows::Forms {

// The boundary between Qt and the program's handlers: an exception must never unwind into Qt's
// event loop, so whatever a click, command, clipboard or closing handler throws is shown to the
// user as an error here and goes no further.
class ExceptionGuard {
public:
    // Runs the handler; shows what it throws in front of the owner (the active window when none).
    static void Run(const std::function<void()>& handler, QWidget* owner = nullptr);

    // A handler without arguments wrapped for a connection:
    // connect(button, &QPushButton::clicked, this, ExceptionGuard::Guarded([this] { ... })).
    template <typename Handler>
    static auto Guarded(Handler handler)
    {
        return [handler = std::move(handler)] { Run(handler); };
    }
};

} // namespace Quintrel::Windows::Forms
