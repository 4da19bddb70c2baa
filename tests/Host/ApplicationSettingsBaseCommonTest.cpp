// SPDX-License-Identifier: MIT

#include "Host/AppFramework/ApplicationSettingsBaseCommon.h"
#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

using Quintrel::AppFramework::ApplicationSettingsBaseCommon;

// The shape of the program's own settings class: declare the setting, read it typed.
class OutputSettings : public ApplicationSettingsBaseCommon {
public:
    // The empty string is the default that a read falls back on while nothing is stored. The key
    // has to be the same in the declaration and in both accessors.
    OutputSettings() { DeclareSetting(QStringLiteral("OutputFolder"), QString()); }

    QString OutputFolder() const { return ValueAs<QString>(QStringLiteral("OutputFolder")); }
    void SetOutputFolder(const QString& value) { SetValue(QStringLiteral("OutputFolder"), value); }
};

// Each case gets a settings file of its own through an application name of its own.
class ApplicationSettingsBaseCommonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Kept so that TearDown can give the process its name back; the tests share one
        // application object.
        savedName = QCoreApplication::applicationName();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Has to happen before the test body makes its first settings object.
        // ClearedValueReadsAsTheDefaultAgain, for one, runs as
        // "SettingsTest-ClearedValueReadsAsTheDefaultAgain".
        QCoreApplication::setApplicationName(QStringLiteral("SettingsTest-") + QString::fromUtf8(test->name()));
    }

    void TearDown() override
    {
        // Must run before the name is restored, since a new object finds this test's file only
        // under this test's name. Where no file was written, remove() just returns false.
        QFile::remove(OutputSettings().FileName());
        QCoreApplication::setApplicationName(savedName);
    }

    QString savedName;
};

TEST_F(ApplicationSettingsBaseCommonTest, LivesInTheUsersConfigurationFolder)
{
    const QString configurationHome = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    // With an empty variable the prefix below would be a bare "/", which any absolute path starts
    // with. The slash added there keeps a sibling out: "/tmp/cfg2/x" does not pass for "/tmp/cfg".
    ASSERT_FALSE(configurationHome.isEmpty()) << "the test program sets a private configuration folder";
    EXPECT_TRUE(OutputSettings().FileName().startsWith(configurationHome + QLatin1Char('/')))
        << OutputSettings().FileName().toStdString();
}

TEST_F(ApplicationSettingsBaseCommonTest, NothingStoredReadsAsTheDefault)
{
    EXPECT_EQ(OutputSettings().OutputFolder(), QString());
    EXPECT_FALSE(QFileInfo::exists(OutputSettings().FileName())) << "reading must not create the file";
}

TEST_F(ApplicationSettingsBaseCommonTest, WrittenValueIsOnDiskAtOnceAndReadByTheNextObject)
{
    auto writer = std::make_unique<OutputSettings>();
    writer->SetOutputFolder(QStringLiteral("/home/ann/Music/Downloads"));
    const QString fileName = writer->FileName();
    // The writer is gone from here on, which is why its file name was taken first. The last check
    // reads through a new object, so the value has to come from what was stored.
    writer.reset();

    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    EXPECT_TRUE(file.readAll().contains("OutputFolder=/home/ann/Music/Downloads"));

    EXPECT_EQ(OutputSettings().OutputFolder(), QStringLiteral("/home/ann/Music/Downloads"));
}

TEST_F(ApplicationSettingsBaseCommonTest, ClearedValueReadsAsTheDefaultAgain)
{
    OutputSettings settings;
    settings.SetOutputFolder(QStringLiteral("/media/usb"));
    // An invalid QVariant clears the setting. The read below uses another object, so it shows that
    // the stored "/media/usb" is gone, not just the copy held here.
    settings.SetValue(QStringLiteral("OutputFolder"), QVariant());

    EXPECT_EQ(OutputSettings().OutputFolder(), QString());
}

TEST_F(ApplicationSettingsBaseCommonTest, UnstorableWriteIsKeptForTheProcessAndStoredByALaterWrite)
{
    OutputSettings settings;
    // A folder where the file should be: the file cannot be written, even by root.
    ASSERT_TRUE(QDir().mkpath(settings.FileName()));

    EXPECT_NO_THROW(settings.SetOutputFolder(QStringLiteral("/media/usb")));
    // Read through the same object, because the value could not reach the disk and a new object
    // would have nowhere to read it from.
    EXPECT_EQ(settings.OutputFolder(), QStringLiteral("/media/usb"));
    // The failure posted its notice to the application (SettingsStoreNotice shows it); left
    // there, it would wait for the main window of a later test and stand in front of it.
    QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::MetaCall);

    // Clears the way for the file. rmdir only removes an empty folder, so this also shows that the
    // failed write left nothing inside.
    ASSERT_TRUE(QDir().rmdir(settings.FileName()));
    // A different value from the first, so the check below can tell this write from the one that
    // was kept.
    settings.SetOutputFolder(QStringLiteral("/media/usb2"));
    EXPECT_EQ(OutputSettings().OutputFolder(), QStringLiteral("/media/usb2")) << "the next write stores again";
}

TEST_F(ApplicationSettingsBaseCommonTest, SynchronizedWritesFromThreadsAreAllStored)
{
    const int threadCount = 4;
    const int writesPerThread = 25;
    class ManySettings : public ApplicationSettingsBaseCommon {
    public:
        ManySettings()
        {
            // Declares 4 * 25 = 100 settings, named "0" to "99". The local class may use both
            // counts because they are constants known at compile time.
            for (int key = 0; key < threadCount * writesPerThread; ++key)
                DeclareSetting(QString::number(key), QString());
        }
    };
    ManySettings plain;
    // The threads write through this reference, not through the plain object.
    auto& shared = ManySettings::Synchronized(plain);

    std::vector<std::thread> writers;
    for (int thread = 0; thread < threadCount; ++thread) {
        // The thread number is captured by value, as the loop variable changes while the threads
        // run.
        writers.emplace_back([&shared, thread] {
            for (int write = 0; write < writesPerThread; ++write) {
                // Gives each thread a range of its own: thread 2 writes keys 50 to 74. No key is
                // written twice, so a lost write shows as a key without its value.
                const QString key = QString::number(thread * writesPerThread + write);
                shared.SetValue(key, key);
            }
        });
    }
    // All writes must be finished before the check, and destroying a std::thread that was not
    // joined ends the program.
    for (auto& writer : writers)
        writer.join();

    // A new object sees what was stored. A lost key would read as the empty default, which equals
    // none of the numbers.
    const ManySettings fresh;
    for (int key = 0; key < threadCount * writesPerThread; ++key)
        ASSERT_EQ(fresh.Value(QString::number(key)).toString(), QString::number(key)) << "key " << key;
}

} // namespace
