// SPDX-License-Identifier: MIT

// The background update of the program's own tools: which are due, and that none is replaced
// while a download runs, against a stand-in release site on 127.0.0.1.
#include "Presentation/Properties/Settings.h"
#include "Presentation/ToolUpdates.h"

#include "tests/support/QStringPrinter.h"
#include "tests/support/ReleaseServer.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Quintrel::VideoDownload::Core::ToolRecord;
using Quintrel::VideoDownload::Core::ToolRelease;
using Quintrel::VideoDownload::Core::ToolsFolder;
using Quintrel::VideoDownload::Presentation::ToolSources;
using Quintrel::VideoDownload::Presentation::ToolUpdates;
using Quintrel::VideoDownload::Presentation::Properties::Settings;
using Quintrel::VideoDownload::Testing::ReleaseServer;

// Runs the updater on tools that the test writes itself, each a small script with a record of its
// version, checksum and last check. The time of that check decides whether a tool is due, so the
// tests choose it freely instead of waiting. Two things show what happened: the server's list of
// requests tells whether a release page was asked, and the Ended signal tells that the updater is
// through.
const QByteArray OldDeno = "#!/bin/sh\necho deno 2.5.0\n";

class ToolUpdatesTest : public ::testing::Test {
protected:
    void SetUp() override { folder.Prepare(); }
    // NothingHappensUnlessTheUserChoseIt does not set this itself and relies on finding it off.
    void TearDown() override { Settings::Default().SetKeepToolsUpToDate(false); }

    void Own(const QString& name, const QByteArray& bytes, const QString& version, const QDateTime& checked) const
    {
        QFile file(folder.Tool(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // A newly written file may not be executed, so its owner is given that right here.
        ASSERT_EQ(::chmod(QFile::encodeName(folder.Tool(name)).constData(), 0700), 0);
        // The checksum is taken from the bytes just written, so record and file agree.
        ToolRecord{version, QStringLiteral("https://github.com/"),
                   QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(), checked}
            .Save(folder.RecordOf(name));
    }

    ToolSources Sources() const { return {folder, site.Address(), {}, false}; }

    QTemporaryDir home;
    // Built from home, which therefore has to be declared first.
    ToolsFolder folder{home.filePath(QStringLiteral("tools"))};
    ReleaseServer site;
};

TEST_F(ToolUpdatesTest, TheToolsLastCheckedADayAgoAreDue)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    EXPECT_TRUE(ToolUpdates::Due(Sources(), now).empty()) << "no own tools, nothing to update";
    // An hour since the last check is too soon and two days are enough, so of the two only deno is
    // due.
    Own(QStringLiteral("yt-dlp"), "#!/bin/sh\n", QStringLiteral("2026.08.19"), now.addSecs(-3600));
    Own(QStringLiteral("deno"), OldDeno, QStringLiteral("2.5.0"), now.addDays(-2));
    const std::vector<ToolRelease> due = ToolUpdates::Due(Sources(), now);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].Name, QStringLiteral("deno"));
}

TEST_F(ToolUpdatesTest, ReplacesADueToolOnlyWhenNoDownloadRuns)
{
    Settings::Default().SetKeepToolsUpToDate(true);
    Own(QStringLiteral("deno"), OldDeno, QStringLiteral("2.5.0"), QDateTime::currentDateTimeUtc().addDays(-2));
    // The latest release equals the recorded version, so the updater has to ask but has nothing to
    // download.
    site.SetLatest(ToolRelease::Deno().Repository, QStringLiteral("v2.5.0"));
    // The updater reads this through a reference, so the test can end the "download" while the
    // updater waits.
    bool running = true;
    ToolUpdates updates(
        nullptr, [this] { return Sources(); }, [&running] { return running; });
    // With long delays, the silence checked below would prove nothing, as the updater might not
    // have begun.
    updates.SetDelays(0, 50);
    QSignalSpy ended(&updates, &ToolUpdates::Ended);
    updates.Schedule();
    QTest::qWait(200);
    EXPECT_EQ(ended.count(), 0);
    EXPECT_TRUE(site.Requests().isEmpty()) << "asked while a download ran";

    running = false;
    // Schedule is not called again: the updater has to notice by itself that the download is over.
    ASSERT_TRUE(ended.wait(10'000));
    // The whole list is compared, so a needless download or a second check would fail here.
    EXPECT_EQ(site.Requests(), QStringList{QStringLiteral("/denoland/deno/releases/latest")});
    // Up to date: only the check's time changed.
    EXPECT_GT(folder.Record(QStringLiteral("deno"))->Checked, QDateTime::currentDateTimeUtc().addSecs(-60));
}

TEST_F(ToolUpdatesTest, NothingHappensUnlessTheUserChoseIt)
{
    Own(QStringLiteral("deno"), OldDeno, QStringLiteral("2.5.0"), QDateTime::currentDateTimeUtc().addDays(-2));
    ToolUpdates updates(
        nullptr, [this] { return Sources(); }, [] { return false; });
    updates.SetDelays(0, 0);
    QSignalSpy ended(&updates, &ToolUpdates::Ended);
    // Deno is due and no download runs, so only the setting holds the update back. Ended still
    // comes.
    updates.Schedule();
    ASSERT_TRUE(ended.wait(5'000));
    EXPECT_TRUE(site.Requests().isEmpty());
}

} // namespace
