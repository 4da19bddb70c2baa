// SPDX-License-Identifier: MIT

#include "DownloadJobFixture.h"

#include "Presentation/DownloadProgressWindow.h"
#include "Presentation/VideoDownloader.h"

#include "tests/support/FakeDesktopOpener.h"
#include "tests/support/PrivateSessionBus.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/StandInFileManager.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

using Quintrel::VideoDownload::Testing::DownloadJobFixture;
using Quintrel::VideoDownload::Testing::DownloadRun;

constexpr int FileManagerTimeoutMilliseconds = 10'000;

// Progress windows whose buttons reach a stand-in for the desktop's file opener and a stand-in
// file manager on a session bus of the test program's own, so that nothing of the desktop is
// started.
class DownloadTaskWindow : public DownloadJobFixture {
protected:
    // The bus and the file manager come first, so that the service name is already taken when the
    // base fixture sets up and the first window can ask for it.
    void SetUp() override
    {
        ASSERT_FALSE(bus.Address().isEmpty()) << bus.Failure().toStdString();
        ServeFileManager();
        DownloadJobFixture::SetUp();
    }

    // Undoes SetUp in reverse: the base fixture finishes while the file manager can still answer,
    // then the connection goes, then the thread. The wait is needed because destroying a QThread
    // that still runs aborts the program. Disconnecting does no harm in a test that has already
    // dropped the connection itself.
    void TearDown() override
    {
        DownloadJobFixture::TearDown();
        QDBusConnection::disconnectFromBus(serviceConnectionName);
        serviceThread.quit();
        serviceThread.wait();
    }

    void ServeFileManager()
    {
        fileManager->moveToThread(&serviceThread);
        serviceThread.start();
        QDBusConnection serviceConnection = QDBusConnection::connectToBus(bus.Address(), serviceConnectionName);
        ASSERT_TRUE(serviceConnection.isConnected()) << serviceConnection.lastError().message().toStdString();
        ASSERT_TRUE(serviceConnection.registerService(QStringLiteral("org.freedesktop.FileManager1")));
        ASSERT_TRUE(serviceConnection.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), fileManager.get(),
                                                     QDBusConnection::ExportAllSlots));
    }

    static QPushButton* Button(const DownloadRun& run, const char* name)
    {
        // Gives null both when the window has already been deleted and when it has no button of
        // that name.
        return run.window ? run.window->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
    }

    // A finished download of the MP3 stream, as the video or its audio track, saved as "tones".
    DownloadRun Finished(bool audio)
    {
        // The answer is set before Start, and without a suffix: "tones" ends up as tones.flv for
        // the video and tones.mp3 for the audio track.
        answers.SaveAs(TargetFile(QStringLiteral("tones")));
        const DownloadRun run = Start(QStringLiteral("mp3-cbr"), audio);
        EXPECT_TRUE(run.started);
        WaitForCompletion(run);
        ExpectCompleted(run);
        return run;
    }

    // Connecting and disconnecting both go by this name, so it must be the same in each place.
    const QString serviceConnectionName = QStringLiteral("stand-in-file-manager");
    const PrivateSessionBus& bus = PrivateSessionBus::OfThisProgram();
    QThread serviceThread;
    // Deleted only after TearDown has stopped its thread, so no call can be running in it by then.
    std::unique_ptr<StandInFileManager> fileManager = std::make_unique<StandInFileManager>(false);
    FakeDesktopOpener opened;
};

TEST_F(DownloadTaskWindow, OffersTheFileOnlyOnceTheDownloadIsComplete)
{
    // A slow stream keeps the download running long enough for the buttons to be looked at before
    // completion.
    answers.SaveAs(TargetFile(QStringLiteral("slow")));
    const DownloadRun run = Start(QStringLiteral("stream-slow-trickle"), false);
    ASSERT_TRUE(run.started);
    QPushButton* view = Button(run, "viewButton");
    QPushButton* folder = Button(run, "folderButton");
    ASSERT_NE(view, nullptr);
    ASSERT_NE(folder, nullptr);
    EXPECT_FALSE(view->accessibleName().isEmpty());
    EXPECT_FALSE(folder->accessibleName().isEmpty());
    // isHidden asks for the button's own state, whereas isVisible would also be false merely
    // because the window was not shown. After completion the stricter isVisible is the right
    // question.
    EXPECT_TRUE(view->isHidden());
    EXPECT_TRUE(folder->isHidden());

    WaitForCompletion(run);
    ExpectCompleted(run);
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(folder->isVisible());
    CloseWindow(run);
}

// Keyboard users find the finished file where the mouse would, and leave with Escape.
TEST_F(DownloadTaskWindow, ACompletedWindowOffersOpenFirstAndClosesOnEscape)
{
    const DownloadRun run = Finished(false);
    ASSERT_TRUE(run.window);
    EXPECT_EQ(run.window->focusWidget(), Button(run, "viewButton"));

    QStringList order;
    QWidget* control = Button(run, "closeButton");
    ASSERT_NE(control, nullptr);
    // The focus chain is a ring, so the walk starts at the close button and stops on coming round
    // to it again. Widgets that are hidden or do not take Tab are passed over, which leaves just
    // the stops a user would notice.
    do {
        if (control->isVisible() && (control->focusPolicy() & Qt::TabFocus))
            order << control->objectName();
        control = control->nextInFocusChain();
    } while (control != Button(run, "closeButton"));
    EXPECT_EQ(order, QStringList(
                         {QStringLiteral("closeButton"), QStringLiteral("folderButton"), QStringLiteral("viewButton")}))
        << "not left to right as on screen";

    run.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(run.window.data()));
    QTest::keyClick(run.window.data(), Qt::Key_Escape);
    // A closed window may be deleted, which clears the pointer, or only hidden; either counts.
    EXPECT_TRUE(QTest::qWaitFor([&run] { return !run.window || !run.window->isVisible(); }));
    EXPECT_TRUE(answers.Messages().empty());
}

TEST_F(DownloadTaskWindow, EscapeInARunningWindowLeavesTheDownloadRunning)
{
    answers.SaveAs(TargetFile(QStringLiteral("slow")));
    const DownloadRun run = Start(QStringLiteral("stream-slow-trickle"), false);
    ASSERT_TRUE(run.started);
    run.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(run.window.data()));

    QTest::keyClick(run.window.data(), Qt::Key_Escape);
    // Gives a close that was merely queued by the key the chance to happen, so that the checks
    // below would notice it.
    QCoreApplication::processEvents();

    EXPECT_TRUE(run.window && run.window->isVisible());
    EXPECT_FALSE(run.task.expired());
    // Running on to a normal completion shows that Escape did not quietly cancel the download
    // either.
    WaitForCompletion(run);
    ExpectCompleted(run);
    CloseWindow(run);
}

// Assistive tools see a dialog, not a filler, and a bar that says which download it measures.
TEST_F(DownloadTaskWindow, IsADialogWhoseProgressBarNamesTheDownload)
{
    const DownloadRun run = Finished(false);
    ASSERT_TRUE(run.window);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(run.window.data());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Dialog);

    const QString title = run.job.lock() ? run.job.lock()->title : QString();
    // Every string contains the empty one, so without this check a missing title would let the
    // name comparison below pass.
    ASSERT_FALSE(title.isEmpty());
    auto* progress = run.window->findChild<QProgressBar*>();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->accessibleName().contains(title)) << progress->accessibleName().toStdString();
    CloseWindow(run);
}

// The parameter is the audio flag: false downloads the video, true its audio track.
class DownloadTaskWindowModes : public DownloadTaskWindow, public ::testing::WithParamInterface<bool> {};

// The buttons act on the file the user chose, which in audio mode holds the audio, never on the
// temporary download.
TEST_P(DownloadTaskWindowModes, ViewAndFolderActOnTheChosenFile)
{
    const DownloadRun run = Finished(GetParam());
    const QString target = TargetFile(GetParam() ? QStringLiteral("tones.mp3") : QStringLiteral("tones.flv"));
    ASSERT_EQ(run.targetPath, target);

    QTest::mouseClick(Button(run, "viewButton"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !opened.Opened().isEmpty(); }, FileManagerTimeoutMilliseconds));
    EXPECT_EQ(opened.Opened(), QStringList{target});

    QTest::mouseClick(Button(run, "folderButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !fileManager->Calls().isEmpty(); }, FileManagerTimeoutMilliseconds));
    const auto calls = fileManager->Calls();
    ASSERT_EQ(calls.size(), 1);
    ASSERT_EQ(calls.front().uris.size(), 1);
    // Compared as URLs rather than as text, so that the test does not hang on how the file
    // manager's argument is spelled.
    EXPECT_EQ(QUrl(calls.front().uris.front()), QUrl::fromLocalFile(target));
    // Still the one entry from the view button: with a file manager at hand, the folder button
    // leaves the opener alone.
    EXPECT_EQ(opened.Opened().size(), 1) << "the folder was opened as well";
    EXPECT_TRUE(answers.Messages().empty());
    CloseWindow(run);
}

INSTANTIATE_TEST_SUITE_P(Modes, DownloadTaskWindowModes, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& paramInfo) {
                             // Names the runs by mode, so that a failure reads Audio or Video
                             // instead of an index.
                             return std::string(paramInfo.param ? "Audio" : "Video");
                         });

TEST_F(DownloadTaskWindow, ViewOfAFileThatIsGoneTellsTheUser)
{
    const DownloadRun run = Finished(false);
    ASSERT_TRUE(QFile::remove(*run.targetPath));

    QTest::mouseClick(Button(run, "viewButton"), Qt::LeftButton);

    // Checked straight after the click, without waiting: the missing file has to be noticed before
    // the opener is tried, and the message shown within the click.
    EXPECT_TRUE(opened.Opened().isEmpty());
    ASSERT_EQ(answers.Messages().size(), 1u);
    EXPECT_TRUE(answers.Messages().front().text.contains(QDir::toNativeSeparators(*run.targetPath)))
        << answers.Messages().front().text.toStdString();
    EXPECT_EQ(answers.Messages().front().owner, run.window.data());
    CloseWindow(run);
}

// The desktop's opener exits with a failure when no application takes the file's type (4), and the
// file manager may be missing too; the user hears of it, with the file named.
TEST_F(DownloadTaskWindow, ViewAndFolderSayWhenNothingCouldOpenTheFile)
{
    const DownloadRun run = Finished(false);
    // Takes over from the fixture's opener while it lives, so the paths are recorded here and the
    // fixture's list stays empty.
    const FakeDesktopOpener failing(4);
    // Gives up the service name, so the folder button finds no file manager and turns to the
    // opener.
    QDBusConnection::disconnectFromBus(serviceConnectionName);
    const QString file = QDir::toNativeSeparators(*run.targetPath);

    for (const char* button : {"viewButton", "folderButton"}) {
        SCOPED_TRACE(button);
        // Messages pile up over both passes, so each pass waits for the count to rise above its
        // own start; otherwise the second would be satisfied by the first one's message.
        const std::size_t messagesBefore = answers.Messages().size();
        QTest::mouseClick(Button(run, button), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([this, messagesBefore] { return answers.Messages().size() > messagesBefore; },
                                    FileManagerTimeoutMilliseconds));
        EXPECT_TRUE(answers.Messages().back().text.contains(file)) << answers.Messages().back().text.toStdString();
        EXPECT_EQ(answers.Messages().back().owner, run.window.data());
    }
    // The view button hands over the file and the folder button its directory, in click order: for
    // /x/tones.flv the list is /x/tones.flv, then /x.
    EXPECT_EQ(failing.Opened(), QStringList({*run.targetPath, QFileInfo(*run.targetPath).absolutePath()}));
    EXPECT_TRUE(opened.Opened().isEmpty());
    CloseWindow(run);
}

} // namespace
