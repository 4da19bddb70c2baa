// SPDX-License-Identifier: MIT

#include "SettingsBase.h"

#include <stdexcept>

namespace Platform {

// Reads and writes take the same path: the key is checked against the declared defaults, the mutex
// is held if the settings are shared, then the derived class's storage is called. An unknown key
// therefore throws before storage is touched.
QVariant SettingsBase::Value(const QString& key) const
{
    const QVariant& defaultValue = DeclaredDefault(key);
    const auto lock = LockWhenSynchronized();
    QVariant stored = ReadStored(key);
    return stored.isValid() ? stored : defaultValue;
}

void SettingsBase::SetValue(const QString& key, const QVariant& value)
{
    DeclaredDefault(key); // throws for a key that was never declared
    const auto lock = LockWhenSynchronized();
    WriteStored(key, value);
}

void SettingsBase::DeclareSetting(const QString& key, const QVariant& defaultValue)
{
    defaults[key] = defaultValue;
}

std::unique_lock<std::mutex> SettingsBase::LockWhenSynchronized() const
{
    // Deferred, so unshared settings get a lock that owns nothing. The mutex is not recursive: a
    // ReadStored or WriteStored that called Value would deadlock once synchronized.
    std::unique_lock<std::mutex> lock(access, std::defer_lock);
    if (synchronized)
        lock.lock();
    return lock;
}

const QVariant& SettingsBase::DeclaredDefault(const QString& key) const
{
    const auto found = defaults.find(key);
    if (found == defaults.end())
        throw std::out_of_range("No setting named \"" + key.toStdString() + "\" is declared.");
    return found->second;
}

} // namespace Platform
