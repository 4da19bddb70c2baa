// SPDX-License-Identifier: MIT

#include "Host/Shell/DesktopOpener.h"

#include "tests/support/FakeDesktopOpener.h"
#include "tests/support/OpenedUrlRecorder.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

using Quintrel::Win32::DesktopOpener;

constexpr int OutcomeTimeoutMilliseconds = 10'000;

std::optional<bool> Open(const QString& path)
{
    QObject context;
    // The callback writes into this local, so the function waits for it before returning. After a
    // timeout it is still empty, which equals neither true nor false, so the caller's comparison
    // fails too.
    std::optional<bool> outcome;
    DesktopOpener::Open(path, &context, [&outcome](bool opened) { outcome = opened; });
    EXPECT_TRUE(QTest::qWaitFor([&outcome] { return outcome.has_value(); }, OutcomeTimeoutMilliseconds));
    return outcome;
}

struct ExitCase {
    const char* name;
    int status;
    bool opened;
};

class DesktopOpenerExit : public ::testing::TestWithParam<ExitCase> {};

// xdg-open: 0 opened, 3 a tool it needs is missing, 4 the action failed (no application for the
// type); every failure is one for the user.
TEST_P(DesktopOpenerExit, TheOpenersExitStatusIsTheOutcome)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A name with a leading dash looks like an option to a command line tool; the path must arrive
    // whole, folder first.
    const QString file = folder.filePath(QStringLiteral("-tones.mp3"));
    ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
    const FakeDesktopOpener opener(GetParam().status);

    EXPECT_EQ(Open(file), GetParam().opened);
    EXPECT_EQ(opener.Opened(), QStringList{file});
}

INSTANTIATE_TEST_SUITE_P(DesktopOpener, DesktopOpenerExit,
                         ::testing::Values(ExitCase{"Opened", 0, true}, ExitCase{"ToolMissing", 3, false},
                                           ExitCase{"NoApplicationForTheType", 4, false}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(DesktopOpener, ARelativePathReachesTheOpenerAbsolute)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The working directory belongs to the whole process, so it is put back before the temporary
    // folder is removed.
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const FakeDesktopOpener opener(0);

    EXPECT_EQ(Open(QStringLiteral("--help")), true);

    QDir::setCurrent(saved);
    EXPECT_EQ(opener.Opened(), QStringList{QDir(folder.path()).filePath(QStringLiteral("--help"))});
}

TEST(DesktopOpener, WithoutTheDesktopsOpenerQtsOwnWayIsTaken)
{
    const FakeDesktopOpener none(std::nullopt);
    // Catches the address that Qt is asked to open, so no real application starts.
    const OpenedUrlRecorder qt;

    EXPECT_EQ(Open(QStringLiteral("/music/tones.mp3")), true);
    EXPECT_EQ(qt.Urls(), QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/music/tones.mp3"))});
}

} // namespace
