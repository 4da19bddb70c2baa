// SPDX-License-Identifier: MIT

#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>

namespace Quintrel::Framework::Threading {

// Tells work on another thread that its result is no longer wanted. The side that cancels and the
// work share one token: the work asks IsCancellationRequested between its steps, or registers a
// callback that stops what it blocks on (a network reply in an event loop, say).
class CancellationToken {
public:
    // Keeps a callback registered while it lives. Once its destructor has returned, the callback
    // is neither running nor will it run, so it may refer to the registering code's locals.
    class Registration {
    public:
        Registration(Registration&& other) noexcept;
        Registration& operator=(Registration&&) = delete;
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration();

    private:
        friend class CancellationToken;
        Registration(const CancellationToken* owner, int callbackId);

        const CancellationToken* token;
        int id;
    };

    CancellationToken() = default;
    CancellationToken(const CancellationToken&) = delete;
    CancellationToken& operator=(const CancellationToken&) = delete;

    bool IsCancellationRequested() const;
    // Any thread, any number of times: the first call runs the registered callbacks, on this thread.
    void Cancel();
    // The callback runs once: inside Cancel, or here at once when the token is already cancelled.
    // It must be quick and must not register or cancel in turn.
    [[nodiscard]] Registration Register(std::function<void()> callback) const;

    // A token that nobody cancels, for work that no one waits on.
    static const CancellationToken& None();

private:
    void Unregister(int id) const;

    std::atomic<bool> cancelled{false};
    mutable std::mutex mutex;
    mutable std::map<int, std::function<void()>> callbacks;
    mutable int nextId = 0;
};

} // namespace Quintrel::Framework::Threading
