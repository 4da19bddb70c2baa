// SPDX-License-Identifier: MIT

#include "CancellationToken.h"

namespace Quintrel::Framework::Threading {

// Passes a one-time cancel signal to callbacks kept in a map under a mutex. Register stores a
// callback and returns a Registration whose destructor removes it, so the token must outlive its
// registrations. Cancel holds the lock while it runs the callbacks, which makes that destructor
// wait for them; a callback must therefore not end a registration of its own token.
CancellationToken::Registration::Registration(const CancellationToken* owner, int callbackId)
    : token(owner)
    , id(callbackId)
{
}

CancellationToken::Registration::Registration(Registration&& other) noexcept
    : token(other.token)
    , id(other.id)
{
    // Without this, the moved-from object's destructor would unregister the callback early.
    other.token = nullptr;
}

CancellationToken::Registration::~Registration()
{
    if (token)
        token->Unregister(id);
}

bool CancellationToken::IsCancellationRequested() const
{
    return cancelled.load();
}

void CancellationToken::Cancel()
{
    // Under the lock, so that no registration ends while its callback runs.
    const std::lock_guard lock(mutex);
    if (cancelled.exchange(true))
        return;
    for (const auto& [id, callback] : callbacks)
        callback();
    callbacks.clear();
}

CancellationToken::Registration CancellationToken::Register(std::function<void()> callback) const
{
    {
        const std::lock_guard lock(mutex);
        // Checked under the lock, so that Cancel cannot run between the check and the insertion
        // and miss the callback.
        if (!cancelled.load()) {
            callbacks.emplace(nextId, std::move(callback));
            return Registration(this, nextId++);
        }
    }
    callback();
    return Registration(nullptr, 0);
}

const CancellationToken& CancellationToken::None()
{
    static const CancellationToken none;
    return none;
}

void CancellationToken::Unregister(int id) const
{
    const std::lock_guard lock(mutex);
    callbacks.erase(id);
}

} // namespace Quintrel::Framework::Threading
