// SPDX-License-Identifier: MIT

#include "Host/Platform/SettingsBase.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using Platform::SettingsBase;

// Storage that is not safe for threads by itself, so that only the base's lock keeps concurrent
// writes from corrupting it.
class MemorySettings : public SettingsBase {
public:
    // Keys have to be declared before use. Numbered keys default to an empty string and Volume to
    // 7, a value distinct from the 3 that a test stores.
    explicit MemorySettings(int keyCount)
    {
        DeclareSetting(QStringLiteral("Volume"), 7);
        for (int key = 0; key < keyCount; ++key)
            DeclareSetting(KeyName(key), QString());
    }

    static QString KeyName(int key) { return QStringLiteral("Key%1").arg(key); }
    int Volume() const { return ValueAs<int>(QStringLiteral("Volume")); }
    // Counts stored values, not declared keys. It reads the map directly, so call it only when no
    // thread is writing.
    std::size_t StoredCount() const { return stored.size(); }

protected:
    QVariant ReadStored(const QString& key) const override
    {
        const auto found = stored.find(key);
        // An invalid variant means nothing is stored, which makes the setting read as its default.
        return found == stored.end() ? QVariant() : found->second;
    }

    void WriteStored(const QString& key, const QVariant& value) override
    {
        // Storing an invalid value removes the entry, so a cleared key is the same as one never
        // set.
        if (value.isValid())
            stored[key] = value;
        else
            stored.erase(key);
    }

private:
    std::map<QString, QVariant> stored;
};

TEST(SettingsBase, UnsetOrClearedSettingReadsAsItsDefault)
{
    MemorySettings settings(0);
    EXPECT_EQ(settings.Volume(), 7);

    settings.SetValue(QStringLiteral("Volume"), 3);
    EXPECT_EQ(settings.Volume(), 3);

    settings.SetValue(QStringLiteral("Volume"), QVariant());
    EXPECT_EQ(settings.Volume(), 7);
}

TEST(SettingsBase, UndeclaredKeyIsRefused)
{
    MemorySettings settings(0);
    // Keys are case-sensitive: "volume" is not the declared "Volume".
    EXPECT_THROW(settings.Value(QStringLiteral("volume")), std::out_of_range);
    EXPECT_THROW(settings.SetValue(QStringLiteral("Other"), 1), std::out_of_range);
    EXPECT_EQ(settings.StoredCount(), 0u);
}

TEST(SettingsBase, SynchronizedSerialisesConcurrentWrites)
{
    const int threadCount = 8;
    const int writesPerThread = 400;
    MemorySettings plain(threadCount * writesPerThread);
    EXPECT_FALSE(plain.IsSynchronized());

    MemorySettings& shared = SettingsBase::Synchronized(plain);
    // Synchronized switches on locking in the object itself and returns that same object, not a
    // wrapper.
    ASSERT_EQ(&shared, &plain);
    EXPECT_TRUE(shared.IsSynchronized());

    std::vector<std::thread> writers;
    for (int thread = 0; thread < threadCount; ++thread) {
        writers.emplace_back([&shared, thread] {
            for (int write = 0; write < writesPerThread; ++write) {
                // Gives each thread its own 400 keys: thread 2, write 5 is key 805. No write
                // replaces another, so a lost one shows up in the count.
                const int key = thread * writesPerThread + write;
                shared.SetValue(MemorySettings::KeyName(key), QString::number(key));
                // Reads a key from the first thread's range, so lookups run alongside writes from
                // other threads.
                shared.Value(MemorySettings::KeyName(write));
            }
        });
    }
    // All writers must finish before the unlocked count below.
    for (auto& writer : writers)
        writer.join();

    ASSERT_EQ(shared.StoredCount(), static_cast<std::size_t>(threadCount * writesPerThread));
    for (int key = 0; key < threadCount * writesPerThread; ++key)
        ASSERT_EQ(shared.Value(MemorySettings::KeyName(key)).toString(), QString::number(key)) << "key " << key;
}

} // namespace
