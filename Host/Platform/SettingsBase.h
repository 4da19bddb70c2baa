// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QVariant>

#include <atomic>
#include <map>
#include <mutex>
#include <type_traits>

namespace Platform {

// Named settings with a declared default each. Derived classes supply the storage; a setting that
// holds nothing reads as its default.
class SettingsBase {
public:
    virtual ~SettingsBase() = default;

    SettingsBase(const SettingsBase&) = delete;
    SettingsBase& operator=(const SettingsBase&) = delete;

    // Marks settings as shared between threads and returns it: from then on each single read and
    // write of a value is serialised.
    template <typename Settings>
    static Settings& Synchronized(Settings& settings)
    {
        static_assert(std::is_base_of_v<SettingsBase, Settings>);
        settings.synchronized = true;
        return settings;
    }

    bool IsSynchronized() const { return synchronized; }

    // Throws std::out_of_range for a key that was never declared.
    QVariant Value(const QString& key) const;
    // An invalid (empty) value clears the setting, which then reads as its default again.
    void SetValue(const QString& key, const QVariant& value);

protected:
    SettingsBase() = default;

    void DeclareSetting(const QString& key, const QVariant& defaultValue);

    template <typename T>
    T ValueAs(const QString& key) const
    {
        return Value(key).template value<T>();
    }

    // The stored value, or an invalid QVariant when the setting holds nothing.
    virtual QVariant ReadStored(const QString& key) const = 0;
    // An invalid value clears the stored one.
    virtual void WriteStored(const QString& key, const QVariant& value) = 0;

private:
    std::unique_lock<std::mutex> LockWhenSynchronized() const;
    const QVariant& DeclaredDefault(const QString& key) const;

    std::map<QString, QVariant> defaults;
    std::atomic<bool> synchronized{false};
    mutable std::mutex access;
};

} // namespace Platform
