// SPDX-License-Identifier: MIT

#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

#include <string>

namespace {

// Run only as child processes by the test below: each leaves one thing of the application changed.
TEST(ApplicationLeftover, DISABLED_QuitPending)
{
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
}

TEST(ApplicationLeftover, DISABLED_NameChanged)
{
    QCoreApplication::setApplicationName(QStringLiteral("SomethingElse"));
}

TEST(ApplicationLeftover, DISABLED_WorkingFolderChanged)
{
    QDir::setCurrent(QDir::rootPath());
}

TEST(ApplicationLeftover, DISABLED_SettingStored)
{
    QSettings(QCoreApplication::applicationName(), QCoreApplication::applicationName())
        .setValue(QStringLiteral("OutputFolder"), QStringLiteral("/media/usb"));
}

TEST(ApplicationLeftover, DISABLED_FolderWhereTheSettingsFileGoes)
{
    const QString file = QSettings(QCoreApplication::applicationName(), QCoreApplication::applicationName()).fileName();
    QFile::remove(file);
    QDir().mkpath(file);
}

// Runs after each of the above in the same process: it finds the application as it was.
TEST(ApplicationLeftover, DISABLED_ZTheNextTestFindsItAsItWas)
{
    QEventLoop loop;
    QMetaObject::invokeMethod(
        &loop, [&loop] { loop.exit(3); }, Qt::QueuedConnection);
    EXPECT_EQ(loop.exec(), 3);
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("VideoDownload"));
    QSettings settings(QCoreApplication::applicationName(), QCoreApplication::applicationName());
    EXPECT_FALSE(settings.contains(QStringLiteral("OutputFolder")));
    settings.setValue(QStringLiteral("OutputFolder"), QStringLiteral("/home/ann"));
    settings.sync();
    EXPECT_EQ(settings.status(), QSettings::NoError) << "the settings file can be written";
}

struct LeftoverCase {
    const char* test;
    // What the check says of it; none when it only puts back what the test changed.
    const char* failure;
};

class ApplicationStateCheckTest : public ::testing::TestWithParam<LeftoverCase> {};

// The test that leaves something changed fails, saying what, and the test after it finds the
// application as it was.
TEST_P(ApplicationStateCheckTest, FailsTheTestThatLeavesItAndPutsItBack)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ApplicationLeftover.DISABLED_%1:ApplicationLeftover.DISABLED_Z*")
                     .arg(QLatin1String(GetParam().test)),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    const QString verdict = GetParam().failure ? QStringLiteral("[  FAILED  ] ApplicationLeftover.DISABLED_%1 ")
                                               : QStringLiteral("[       OK ] ApplicationLeftover.DISABLED_%1 ");

    EXPECT_TRUE(output.contains(verdict.arg(QLatin1String(GetParam().test)))) << output.toStdString();
    if (GetParam().failure) {
        EXPECT_TRUE(output.contains(QLatin1String(GetParam().failure))) << output.toStdString();
    }
    EXPECT_TRUE(output.contains(QStringLiteral("[       OK ] ApplicationLeftover.DISABLED_ZTheNextTestFindsItAsItWas")))
        << output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Leftovers, ApplicationStateCheckTest,
    ::testing::Values(LeftoverCase{"QuitPending", "a quit was left to be delivered"},
                      LeftoverCase{"NameChanged", "the application's name was left changed"},
                      LeftoverCase{"WorkingFolderChanged", "the working folder was left changed"},
                      LeftoverCase{"SettingStored", nullptr},
                      LeftoverCase{"FolderWhereTheSettingsFileGoes", "folders left where settings files go"}),
    [](const ::testing::TestParamInfo<LeftoverCase>& paramInfo) { return std::string(paramInfo.param.test); });

} // namespace
