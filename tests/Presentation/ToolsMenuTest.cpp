// SPDX-License-Identifier: MIT

// The application menu's tools entries and the tool download's window, driven as a user would,
// against a stand-in release site on 127.0.0.1 whose releases this test signs itself.
#include "Presentation/Properties/Settings.h"
#include "Presentation/ToolDownloadWindow.h"
#include "Presentation/ToolsMenu.h"

#include "tests/support/ModalWidgetWatcher.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ReleaseFiles.h"
#include "tests/support/ReleaseServer.h"
#include "tests/support/TestSigningKey.h"
#include "tests/support/WindowLeakCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Quintrel::VideoDownload::Core::ToolRelease;
using Quintrel::VideoDownload::Core::ToolsFolder;
using Quintrel::VideoDownload::Presentation::ToolDownloadWindow;
using Quintrel::VideoDownload::Presentation::ToolSources;
using Quintrel::VideoDownload::Presentation::ToolsMenu;
using Quintrel::VideoDownload::Presentation::Properties::Settings;
using Quintrel::VideoDownload::Testing::ReleaseFiles;
using Quintrel::VideoDownload::Testing::ReleaseServer;
using Quintrel::VideoDownload::Testing::TestSigningKey;

// Clicks through the tools menu and the download window while a local server plays the release
// site. SetUp publishes a complete release of both tools, and the failing and the cancelled test
// then replace one file of it. Both the menu's button and ToolDownloadWindow::Run block until
// their window is closed, so each watch is set before the call, and the results are read after it.
// The tests look at the tools' folder and the stored settings as well as at the texts shown.
const QByteArray YtDlpFile = "#!/bin/sh\necho 2026.08.19\n";

// The download's window may be over before a watch sees it: whichever modal widget comes, the
// message box is answered, and the window is waited past.
void AcceptTheMessage(QString& message)
{
    ModalWidgetWatcher::WhenShown([&message](QWidget* shown) {
        auto* box = qobject_cast<QMessageBox*>(shown);
        if (box == nullptr) {
            // Sets a new watch for the next widget and leaves this one open, so the download goes
            // on.
            AcceptTheMessage(message);
            return;
        }
        message = box->text();
        box->accept();
    });
}

// Holds one release site, one temporary folder and the public key, which Sources() hands out
// together. The key pair is made once per process, and the files are signed anew for each test.
class ToolsMenuTest : public WindowLeakCheck {
protected:
    void SetUp() override
    {
        WindowLeakCheck::SetUp();
        static const TestSigningKey key(QStringLiteral("Stand-in releases"));
        signingKey = key.PublicKey();
        const ToolRelease ytDlp = ToolRelease::YtDlp(false);
        // The hash belongs to YtDlpFile under the asset's name. Publishing other bytes under that
        // name later leaves this line signed but wrong, which
        // AFailureNamesItsStepAndKeepsTheOldTool uses.
        const QByteArray sums = ReleaseFiles::Sha256(YtDlpFile) + "  " + ytDlp.Asset.toUtf8() + "\n";
        site.SetLatest(ytDlp.Repository, QStringLiteral("2026.08.19"));
        site.Publish(ytDlp.Repository, QStringLiteral("2026.08.19"), QStringLiteral("SHA2-256SUMS"), sums);
        site.Publish(ytDlp.Repository, QStringLiteral("2026.08.19"), QStringLiteral("SHA2-256SUMS.sig"),
                     key.Sign(sums));
        // Sent slowly, so that the download lasts long enough for a watch to see its window and
        // read the title.
        site.Publish(ytDlp.Repository, QStringLiteral("2026.08.19"), ytDlp.Asset, YtDlpFile,
                     ReleaseServer::Sending::Slow);
        const ToolRelease deno = ToolRelease::Deno();
        const QByteArray zip = ReleaseFiles::ZipOf(QStringLiteral("deno"), "#!/bin/sh\necho deno 2.9.10\n");
        site.SetLatest(deno.Repository, QStringLiteral("v2.9.10"));
        site.Publish(deno.Repository, QStringLiteral("v2.9.10"), deno.Asset, zip);
        site.Publish(deno.Repository, QStringLiteral("v2.9.10"), deno.Asset + QStringLiteral(".sha256sum"),
                     ReleaseFiles::Sha256(zip) + "  " + deno.Asset.toUtf8() + "\n");
    }

    void TearDown() override
    {
        // ChannelAndKeepingUpToDateAreStored changes both settings and also expects to find them
        // at their defaults.
        Settings::Default().SetKeepToolsUpToDate(false);
        Settings::Default().SetToolChannel(std::nullopt);
        WindowLeakCheck::TearDown();
    }

    ToolSources Sources() const { return {folder, site.Address(), signingKey, false}; }

    QTemporaryDir home;
    ToolsFolder folder{home.filePath(QStringLiteral("tools"))};
    ReleaseServer site;
    QByteArray signingKey;
};

TEST_F(ToolsMenuTest, GetShowsTheDownloadAndThenEachToolWithItsVersionAndOrigin)
{
    ToolsMenu menu(nullptr, [this] { return Sources(); });
    auto* ytDlp = menu.findChild<QLabel*>(QStringLiteral("ownYtDlpLabel"));
    auto* deno = menu.findChild<QLabel*>(QStringLiteral("ownDenoLabel"));
    auto* get = menu.findChild<QPushButton*>(QStringLiteral("getToolsButton"));
    ASSERT_TRUE(ytDlp && deno && get);
    EXPECT_EQ(ytDlp->text(), QStringLiteral("yt-dlp: not got yet"));
    EXPECT_EQ(get->accessibleName(), QStringLiteral("Get yt-dlp and Deno"));

    QString shownTitle;
    // Only reads the title and presses nothing, so the download has to finish and close its window
    // by itself.
    ModalWidgetWatcher::WhenShown([&shownTitle](QWidget* shown) { shownTitle = shown->windowTitle(); });
    // Returns only after the download window has closed, so the labels can be checked without a
    // further wait.
    QTest::mouseClick(get, Qt::LeftButton);

    EXPECT_EQ(shownTitle, QStringLiteral("Getting the tools"));
    EXPECT_TRUE(ytDlp->text().startsWith(QLatin1String("yt-dlp 2026.08.19 from ") + site.Address()))
        << ytDlp->text().toStdString();
    EXPECT_TRUE(ytDlp->text().contains(QLatin1String("last checked"))) << ytDlp->text().toStdString();
    // The release is tagged "v2.9.10", but the label shows the version without the "v".
    EXPECT_TRUE(deno->text().startsWith(QLatin1String("deno 2.9.10 from "))) << deno->text().toStdString();
    EXPECT_EQ(get->accessibleName(), QStringLiteral("Update now"));
}

TEST_F(ToolsMenuTest, ChannelAndKeepingUpToDateAreStored)
{
    // Uses the default sources and not the fixture's, because the last check is that these follow
    // the stored channel. No download is started.
    ToolsMenu menu(nullptr, [] { return ToolSources::Default(); });
    auto* channel = menu.findChild<QComboBox*>(QStringLiteral("toolChannelBox"));
    auto* keep = menu.findChild<QCheckBox*>(QStringLiteral("keepToolsUpToDateBox"));
    ASSERT_TRUE(channel && keep);
    EXPECT_EQ(channel->currentData().toString(), QStringLiteral("stable"));
    EXPECT_FALSE(keep->isChecked());
    channel->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's pick, so the test emits
    // it to stand for one.
    emit channel->activated(1);
    keep->click();
    EXPECT_EQ(Settings::Default().ToolChannel(), QStringLiteral("nightly"));
    EXPECT_TRUE(Settings::Default().KeepToolsUpToDate());
    // The stored channel moves yt-dlp, the first of the releases, to another repository.
    EXPECT_EQ(ToolSources::Default().Releases()[0].Repository, QStringLiteral("yt-dlp/yt-dlp-nightly-builds"));
}

TEST_F(ToolsMenuTest, AFailureNamesItsStepAndKeepsTheOldTool)
{
    const ToolRelease ytDlp = ToolRelease::YtDlp(false);
    // The checksum file from SetUp still names the old bytes and its signature still holds, so the
    // download gets as far as the checksum and fails there.
    site.Publish(ytDlp.Repository, QStringLiteral("2026.08.19"), ytDlp.Asset, "#!/bin/sh\necho tampered\n");
    QString message;
    AcceptTheMessage(message);
    EXPECT_FALSE(ToolDownloadWindow::Run(Sources(), {ytDlp}, nullptr));
    EXPECT_TRUE(message.contains(QLatin1String("yt-dlp could not be got (checksum)"))) << message.toStdString();
    // The rejected file must not end up in the tool's place, where it could be run.
    EXPECT_FALSE(QFile::exists(folder.Tool(QStringLiteral("yt-dlp"))));
}

TEST_F(ToolsMenuTest, CancelEndsTheDownloadWithoutAMessage)
{
    const ToolRelease ytDlp = ToolRelease::YtDlp(false);
    // The transfer stops partway, so the download cannot finish before Cancel is pressed.
    site.Publish(ytDlp.Repository, QStringLiteral("2026.08.19"), ytDlp.Asset, QByteArray(64 * 1024, 'x'),
                 ReleaseServer::Sending::Stalled);
    bool otherWindow = false;
    ModalWidgetWatcher::WhenShown([&otherWindow](QWidget* window) {
        auto* cancel = window->findChild<QPushButton*>(QStringLiteral("toolDownloadCancelButton"));
        ASSERT_NE(cancel, nullptr);
        // Once the first bytes came.
        auto* detail = window->findChild<QLabel*>(QStringLiteral("toolDownloadDetail"));
        // The detail line is empty until data has come. Waiting for it makes sure that Cancel hits
        // a running transfer and not one still starting.
        QTRY_VERIFY_WITH_TIMEOUT(!detail->text().isEmpty(), 10'000);
        QTest::mouseClick(cancel, Qt::LeftButton);
        // Set after the click, to catch a message that follows the cancel. It closes what it
        // finds, so the test fails instead of hanging.
        ModalWidgetWatcher::WhenShown([&otherWindow](QWidget* unexpected) {
            otherWindow = true;
            unexpected->close();
        });
    });
    EXPECT_FALSE(ToolDownloadWindow::Run(Sources(), {ytDlp}, nullptr));
    // Gives a late message box time to appear and set the flag before it is read.
    QTest::qWait(50);
    EXPECT_FALSE(otherWindow);
    EXPECT_FALSE(QFile::exists(folder.Tool(QStringLiteral("yt-dlp"))));
    // Hidden files are listed too, so a partial download left under a dot name would be noticed.
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

} // namespace
