#include "Presentation/Properties/Settings.h"
#include "SettingsTestStore.h"

#include "tests/support/QStringPrinter.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using Quintrel::VideoDownload::Presentation::Properties::Settings;
using Quintrel::VideoDownload::Testing::SettingsTestStore;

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
    EXPECT_TRUE(Settings::Default().FileName().startsWith(configurationHome + QLatin1Char('/')))
        << Settings::Default().FileName().toStdString();
}

TEST_F(SettingsTest, NothingStoredReadsAsEmpty)
{
    EXPECT_EQ(Settings::Default().OutputFolder(), QString());
    EXPECT_EQ(SettingsTestStore::OutputFolder(), std::nullopt);
}

TEST_F(SettingsTest, FolderIsStoredUnderItsKeyAtOnce)
{
    const QString folder = QStringLiteral("/home/ann/Videos/Vacances d'été");
    Settings::Default().SetOutputFolder(folder);

    EXPECT_EQ(SettingsTestStore::OutputFolder(), folder);
    EXPECT_EQ(Settings::Default().OutputFolder(), folder);
}

TEST_F(SettingsTest, EmptyFolderIsStoredAsEmpty)
{
    Settings::Default().SetOutputFolder(QString());

    EXPECT_EQ(SettingsTestStore::OutputFolder(), QString());
    EXPECT_EQ(Settings::Default().OutputFolder(), QString());
}

TEST_F(SettingsTest, NoneClearsTheStoredFolder)
{
    Settings::Default().SetOutputFolder(QStringLiteral("/media/usb"));
    Settings::Default().SetOutputFolder(std::nullopt);

    EXPECT_EQ(SettingsTestStore::OutputFolder(), std::nullopt);
    EXPECT_EQ(Settings::Default().OutputFolder(), QString());
}

} // namespace
