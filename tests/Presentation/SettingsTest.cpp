// SPDX-License-Identifier: MIT

#include "Presentation/Properties/Settings.h"
#include "SettingsTestStore.h"

#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

using Quintrel::VideoDownload::Presentation::Properties::Settings;
using Quintrel::VideoDownload::Testing::SettingsTestStore;

// Checks the program's settings object against the file behind it. The tests change values through
// the one shared Settings::Default, then read them back from it and from the file itself, through
// SettingsTestStore or a QSettings made for the purpose. The object and its file outlast a single
// test, so the fixture clears the output folder before and after each one. That clearing leaves
// the stream source and the yt-dlp path alone, so the test that changes them resets them itself.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { SettingsTestStore::Clear(); }
    void TearDown() override { SettingsTestStore::Clear(); }
};

TEST_F(SettingsTest, DefaultIsOneSynchronizedInstance)
{
    EXPECT_EQ(&Settings::Default(), &Settings::Default());
    EXPECT_TRUE(Settings::Default().IsSynchronized());
}

TEST_F(SettingsTest, LivesInTheTestsPrivateConfigurationFolder)
{
    const QString configurationHome = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    ASSERT_FALSE(configurationHome.isEmpty());
    // The slash keeps a sibling folder from passing: without it, /tmp/a would also match
    // /tmp/ab/file.
    EXPECT_TRUE(Settings::Default().FileName().startsWith(configurationHome + QLatin1Char('/')))
        << Settings::Default().FileName().toStdString();
}

TEST_F(SettingsTest, NothingStoredReadsAsEmpty)
{
    // The settings object gives an empty string for a missing value; only the store tells missing
    // from empty.
    EXPECT_EQ(Settings::Default().OutputFolder(), QString());
    EXPECT_EQ(SettingsTestStore::OutputFolder(), std::nullopt);
}

TEST_F(SettingsTest, FolderIsStoredUnderItsKeyAtOnce)
{
    // The accents and the apostrophe show whether such text comes back from the file unchanged.
    const QString folder = QStringLiteral("/home/ann/Videos/Vacances d'été");
    Settings::Default().SetOutputFolder(folder);

    EXPECT_EQ(SettingsTestStore::OutputFolder(), folder);
    EXPECT_EQ(Settings::Default().OutputFolder(), folder);
}

TEST_F(SettingsTest, EmptyFolderIsStoredAsEmpty)
{
    Settings::Default().SetOutputFolder(QString());

    // An empty string and not std::nullopt: the key must be there, with an empty value.
    EXPECT_EQ(SettingsTestStore::OutputFolder(), QString());
    EXPECT_EQ(Settings::Default().OutputFolder(), QString());
}

TEST_F(SettingsTest, NoneClearsTheStoredFolder)
{
    // Stored first, so that there is something to clear.
    Settings::Default().SetOutputFolder(QStringLiteral("/media/usb"));
    Settings::Default().SetOutputFolder(std::nullopt);

    EXPECT_EQ(SettingsTestStore::OutputFolder(), std::nullopt);
    EXPECT_EQ(Settings::Default().OutputFolder(), QString());
}

// Scripts and packagers set the stream source and yt-dlp's path in the file by these keys.
TEST_F(SettingsTest, StreamSourceAndYtDlpPathAreStoredUnderTheirKeys)
{
    Settings& settings = Settings::Default();
    const auto stored = [&settings](const char* key) {
        return QSettings(settings.FileName(), QSettings::IniFormat).value(QLatin1String(key));
    };
    // Kept to be put back at the end. The checks below are EXPECTs, which let the test go on after
    // a failure, so the last lines are still reached.
    const QString testsSource = settings.StreamSource();
    settings.SetStreamSource(std::nullopt);
    settings.SetYtDlpPath(std::nullopt);
    EXPECT_EQ(settings.StreamSource(), QStringLiteral("automatic")) << "the default";
    EXPECT_EQ(settings.YtDlpPath(), QString()) << "the default: yt-dlp on PATH";
    EXPECT_FALSE(stored("StreamSource").isValid());
    EXPECT_FALSE(stored("YtDlpPath").isValid());

    settings.SetStreamSource(QStringLiteral("yt-dlp"));
    settings.SetYtDlpPath(QStringLiteral("/home/ann/.local/bin/yt-dlp"));
    EXPECT_EQ(stored("StreamSource").toString(), QStringLiteral("yt-dlp"));
    EXPECT_EQ(stored("YtDlpPath").toString(), QStringLiteral("/home/ann/.local/bin/yt-dlp"));

    // Written by hand, as a packager does.
    QSettings(settings.FileName(), QSettings::IniFormat)
        .setValue(QStringLiteral("YtDlpPath"), QStringLiteral("/opt/yt-dlp"));
    // The settings object was made before this value was written by another QSettings, and must
    // give the new one all the same.
    EXPECT_EQ(settings.YtDlpPath(), QStringLiteral("/opt/yt-dlp"));

    settings.SetYtDlpPath(std::nullopt);
    settings.SetStreamSource(testsSource);
}

} // namespace
