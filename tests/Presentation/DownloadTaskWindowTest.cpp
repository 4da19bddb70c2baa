// SPDX-License-Identifier: MIT

#include "DownloadJobFixture.h"

#include "Presentation/DownloadProgressWindow.h"
#include "Presentation/ProgressDetail.h"
#include "Presentation/VideoDownloader.h"

#include "tests/support/FakeDesktopOpener.h"
#include "tests/support/NotificationsSoFar.h"
#include "tests/support/PrivateSessionBus.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/RecordingNotificationService.h"
#include "tests/support/StandInFileManager.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

using Quintrel::VideoDownload::Testing::DownloadJobFixture;
using Quintrel::VideoDownload::Testing::DownloadRun;
namespace Presentation = Quintrel::VideoDownload::Presentation;

constexpr int FileManagerTimeoutMilliseconds = 10'000;

// Progress windows whose buttons reach a stand-in for the desktop's file opener and a stand-in
// file manager on a session bus of the test program's own, so that nothing of the desktop is
// started.
class DownloadTaskWindow : public DownloadJobFixture {
protected:
    // The bus address is checked first because ServeFileManager connects to it, and the file
    // manager is on the bus before the base fixture sets up. If the ASSERT returns early, gtest
    // still calls TearDown, where quit() and wait() on a thread that was not started return at
    // once.
    void SetUp() override
    {
        ASSERT_FALSE(bus.Address().isEmpty()) << bus.Failure().toStdString();
        ServeFileManager();
        DownloadJobFixture::SetUp();
    }

    // The fixture goes first, while the file manager is still being served. wait() returns only
    // after the thread has ended, which the members need: a QThread must not be destroyed while
    // running, and fileManager, which lives in that thread, is deleted from this one.
    void TearDown() override
    {
        DownloadJobFixture::TearDown();
        // Releases the service name as well, so that the next test can claim it on the same bus.
        // For a connection that a test has already dropped this does nothing.
        QDBusConnection::disconnectFromBus(serviceConnectionName);
        serviceThread.quit();
        serviceThread.wait();
    }

    void ServeFileManager()
    {
        // Moved before it is registered, so that no call can reach it in the GUI thread. The
        // object must have no parent, or moveToThread refuses.
        fileManager->moveToThread(&serviceThread);
        serviceThread.start();
        // The variable is only a handle: the connection stays open under its name after this
        // method returns, until disconnectFromBus is called with that name.
        QDBusConnection serviceConnection = QDBusConnection::connectToBus(bus.Address(), serviceConnectionName);
        ASSERT_TRUE(serviceConnection.isConnected()) << serviceConnection.lastError().message().toStdString();
        // Fails when another connection still owns the name, for example one left over from an
        // earlier test of this program.
        ASSERT_TRUE(serviceConnection.registerService(QStringLiteral("org.freedesktop.FileManager1")));
        ASSERT_TRUE(serviceConnection.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), fileManager.get(),
                                                     QDBusConnection::ExportAllSlots));
    }

    // Null both when the window has gone and when it holds no button of that object name, so one
    // check by the caller covers both.
    static QPushButton* Button(const DownloadRun& run, const char* name)
    {
        return run.window ? run.window->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
    }

    // A finished download of the MP3 stream, as the video or its audio track, saved as "tones".
    DownloadRun Finished(bool audio)
    {
        // The name has no extension. The chosen path ends up with one that fits the mode: "tones"
        // becomes tones.flv for the video and tones.mp3 for the audio.
        answers.SaveAs(TargetFile(QStringLiteral("tones")));
        const DownloadRun run = Start(QStringLiteral("mp3-cbr"), audio);
        // ASSERT_TRUE can't be used here, since it returns without a value and this method returns
        // a DownloadRun. The caller therefore goes on after a failure and has to check run.window
        // itself before using it.
        EXPECT_TRUE(run.started);
        WaitForCompletion(run);
        ExpectCompleted(run);
        return run;
    }

    // Used to open the connection and to drop it, in TearDown and in the test that takes the file
    // manager away.
    const QString serviceConnectionName = QStringLiteral("stand-in-file-manager");
    const PrivateSessionBus& bus = PrivateSessionBus::OfThisProgram();
    // Declared before fileManager and so destroyed after it: the object goes while its thread
    // object still exists, already stopped by TearDown.
    QThread serviceThread;
    std::unique_ptr<StandInFileManager> fileManager = std::make_unique<StandInFileManager>(false);
    // Records what is opened for as long as no newer FakeDesktopOpener exists. A test that makes
    // its own finds the paths there, and this one stays empty.
    FakeDesktopOpener opened;
};

// The slow stream leaves time to look at the window while the download is still running. A quick
// one could be complete before the first checks and show its buttons already.
TEST_F(DownloadTaskWindow, OffersTheFileOnlyOnceTheDownloadIsComplete)
{
    answers.SaveAs(TargetFile(QStringLiteral("slow")));
    const DownloadRun run = Start(QStringLiteral("stream-slow-trickle"), false);
    ASSERT_TRUE(run.started);
    QPushButton* view = Button(run, "viewButton");
    QPushButton* folder = Button(run, "folderButton");
    ASSERT_NE(view, nullptr);
    ASSERT_NE(folder, nullptr);
    EXPECT_FALSE(view->accessibleName().isEmpty());
    EXPECT_FALSE(folder->accessibleName().isEmpty());
    // isHidden() is true only for a widget that is itself hidden. !isVisible() would also hold if
    // merely the window around it were not shown.
    EXPECT_TRUE(view->isHidden());
    EXPECT_TRUE(folder->isHidden());

    WaitForCompletion(run);
    ExpectCompleted(run);
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(folder->isVisible());
    CloseWindow(run);
}

// The parameter is the audio mode, passed on to Finished: false saves the video, true its audio
// track.
class DownloadTaskWindowSaved : public DownloadTaskWindow, public ::testing::WithParamInterface<bool> {};

// The completed window names the file written, its folder and its own size: in audio mode the
// audio file, which is smaller than the stream the transfer counted.
TEST_P(DownloadTaskWindowSaved, NamesTheFileItsFolderAndItsSize)
{
    const bool audio = GetParam();
    const DownloadRun run = Finished(audio);
    // Both are dereferenced below: the window may have gone, and the path is empty if no target
    // was chosen.
    ASSERT_TRUE(run.window && run.targetPath);
    const QFileInfo saved(*run.targetPath);
    const auto* label = run.window->findChild<QLabel*>(QStringLiteral("savedFile"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    // One label holds all three lines, in the order file, folder, size, for instance "File:
    // tones.flv" first.
    const QStringList lines = label->text().split(u'\n');
    ASSERT_EQ(lines.size(), 3) << label->text().toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("File: ") + saved.fileName());
    EXPECT_EQ(lines[1], QStringLiteral("Folder: ") + QDir::toNativeSeparators(saved.absolutePath()));
    // The expected text comes from ProgressDetail::Size as well, so this checks which size is
    // shown, not how a number is formatted.
    EXPECT_EQ(lines[2],
              QStringLiteral("Size: ") + Presentation::ProgressDetail::Size(static_cast<double>(saved.size())));
    // Makes sure that the two sizes differ in audio mode. If they were equal, the size line could
    // show the transferred amount and still pass.
    if (audio) {
        EXPECT_LT(saved.size(), StreamContent(QStringLiteral("mp3-cbr.flv")).size());
    }
    const auto* detail = run.window->findChild<QLabel*>(QStringLiteral("detail"));
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->text().isEmpty())
        << "the transfer's amount stands beside the saved size: " << detail->text().toStdString();
    CloseWindow(run);
}

// gtest appends the returned name to the test's, as in
// "Modes/DownloadTaskWindowSaved.NamesTheFileItsFolderAndItsSize/Audio". Names must be unique
// within the suite and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Modes, DownloadTaskWindowSaved, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& mode) {
                             return std::string(mode.param ? "Audio" : "Video");
                         });

// Keyboard users find the finished file where the mouse would, and leave with Escape.
TEST_F(DownloadTaskWindow, ACompletedWindowOffersOpenFirstAndClosesOnEscape)
{
    const DownloadRun run = Finished(false);
    ASSERT_TRUE(run.window);
    // focusWidget() tells which child holds the focus within the window even while the window is
    // not active, so this needs no activation first.
    EXPECT_EQ(run.window->focusWidget(), Button(run, "viewButton"));

    QStringList order;
    QWidget* control = Button(run, "closeButton");
    ASSERT_NE(control, nullptr);
    // The focus chain is a ring, so the walk ends where it began. The test comes after the step
    // because start and end are the same button; a plain while loop would not run at all.
    do {
        // The chain also holds widgets that Tab skips, such as labels and hidden buttons. Since it
        // is a ring, the order close, folder, view means that Tab leads from the initially focused
        // view button to close and then to folder.
        if (control->isVisible() && (control->focusPolicy() & Qt::TabFocus))
            order << control->objectName();
        control = control->nextInFocusChain();
    } while (control != Button(run, "closeButton"));
    EXPECT_EQ(order, QStringList(
                         {QStringLiteral("closeButton"), QStringLiteral("folderButton"), QStringLiteral("viewButton")}))
        << "not left to right as on screen";

    run.window->activateWindow();
    // The window system grants activation some time after the request, so the key is sent only
    // once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(run.window.data()));
    QTest::keyClick(run.window.data(), Qt::Key_Escape);
    // Closing may delete the window or only hide it. The guarded pointer becomes null in the first
    // case, and both count as closed.
    EXPECT_TRUE(QTest::qWaitFor([&run] { return !run.window || !run.window->isVisible(); }));
    EXPECT_TRUE(answers.Messages().empty());
}

// One way of closing the window of a running download, paired with the answer given to the
// question that follows.
struct CloseCase {
    const char* name;
    bool escape; // otherwise the title bar's close button
    QMessageBox::StandardButton answer;
};

// gtest finds this through the argument's namespace, so it has to stand in the same one as
// CloseCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const CloseCase& given, std::ostream* out)
{
    *out << given.name;
}

class DownloadTaskWindowClose : public DownloadTaskWindow, public ::testing::WithParamInterface<CloseCase> {};

// Escape and the close button of a running download's window ask whether to cancel the download,
// No by default: one slip of a key loses no download.
TEST_P(DownloadTaskWindowClose, AsksWhetherToCancelTheDownload)
{
    const CloseCase& given = GetParam();
    answers.SaveAs(TargetFile(QStringLiteral("slow")));
    const DownloadRun run = Start(QStringLiteral("stream-slow-trickle"), false);
    ASSERT_TRUE(run.started);
    run.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(run.window.data()));

    // The answer is set before the window is asked to close, because the question may appear and
    // need its answer before the next statement is reached.
    answers.PressNext(given.answer);
    if (given.escape)
        QTest::keyClick(run.window.data(), Qt::Key_Escape);
    else
        run.window->close();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !answers.Messages().empty(); }));
    const auto& question = answers.Messages().front();
    EXPECT_TRUE(question.text.contains(u"The stream arrives very slowly")) << question.text.toStdString();
    EXPECT_EQ(question.icon, QMessageBox::Question);
    // The button's text includes the ampersand that marks its shortcut key.
    EXPECT_EQ(question.defaultButton, QStringLiteral("&No"));

    // After Yes the download ends early, and the target folder must hold nothing: neither a
    // finished file nor part of one.
    if (given.answer == QMessageBox::Yes) {
        WaitForCompletion(run);
        ExpectDismissed(run);
        EXPECT_TRUE(TargetFolderFiles().isEmpty()) << TargetFolderFiles().join(u", ").toStdString();
        return;
    }
    // Lets events still pending after the answer be handled, so that a window about to close is
    // not mistaken for one that stays.
    QCoreApplication::processEvents();
    EXPECT_TRUE(run.window && run.window->isVisible());
    EXPECT_TRUE(IsRunning(run));
    WaitForCompletion(run);
    ExpectCompleted(run);
    // Still the one question: neither the refusal nor the later completion has shown another
    // message.
    EXPECT_EQ(answers.Messages().size(), 1u);
    CloseWindow(run);
}

// Both ways of closing with both answers, since Escape and the title bar's button must lead to the
// same question.
INSTANTIATE_TEST_SUITE_P(Ways, DownloadTaskWindowClose,
                         ::testing::Values(CloseCase{"EscapeNo", true, QMessageBox::No},
                                           CloseCase{"EscapeYes", true, QMessageBox::Yes},
                                           CloseCase{"CloseButtonNo", false, QMessageBox::No},
                                           CloseCase{"CloseButtonYes", false, QMessageBox::Yes}),
                         [](const ::testing::TestParamInfo<CloseCase>& row) { return std::string(row.param.name); });

// Assistive tools see a dialog, not a filler, and a bar that says which download it measures.
TEST_F(DownloadTaskWindow, IsADialogWhoseProgressBarNamesTheDownload)
{
    const DownloadRun run = Finished(false);
    ASSERT_TRUE(run.window);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(run.window.data());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Dialog);

    // The job is held weakly and may have gone, which gives an empty title. That has to fail here,
    // because contains() is true of an empty string whatever the bar is called.
    const QString title = run.job.lock() ? run.job.lock()->title : QString();
    ASSERT_FALSE(title.isEmpty());
    auto* progress = run.window->findChild<QProgressBar*>();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->accessibleName().contains(title)) << progress->accessibleName().toStdString();
    CloseWindow(run);
}

class DownloadTaskWindowModes : public DownloadTaskWindow, public ::testing::WithParamInterface<bool> {};

// The buttons act on the file the user chose, which in audio mode holds the audio, never on the
// temporary download.
TEST_P(DownloadTaskWindowModes, ViewAndFolderActOnTheChosenFile)
{
    const DownloadRun run = Finished(GetParam());
    const QString target = TargetFile(GetParam() ? QStringLiteral("tones.mp3") : QStringLiteral("tones.flv"));
    // Fixes the path before the clicks, so that a wrong extension shows up here and not as a wrong
    // file opened.
    ASSERT_EQ(run.targetPath, target);

    QTest::mouseClick(Button(run, "viewButton"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !opened.Opened().isEmpty(); }, FileManagerTimeoutMilliseconds));
    EXPECT_EQ(opened.Opened(), QStringList{target});

    QTest::mouseClick(Button(run, "folderButton"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !fileManager->Calls().isEmpty(); }, FileManagerTimeoutMilliseconds));
    const auto calls = fileManager->Calls();
    ASSERT_EQ(calls.size(), 1);
    ASSERT_EQ(calls.front().uris.size(), 1);
    // Compared as URLs, not as text, so that the path is matched and not one particular spelling
    // of the URI.
    EXPECT_EQ(QUrl(calls.front().uris.front()), QUrl::fromLocalFile(target));
    // Still the one entry from the view button: with a file manager on the bus, the folder button
    // must not turn to the desktop's opener.
    EXPECT_EQ(opened.Opened().size(), 1) << "the folder was opened as well";
    EXPECT_TRUE(answers.Messages().empty());
    CloseWindow(run);
}

INSTANTIATE_TEST_SUITE_P(Modes, DownloadTaskWindowModes, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& paramInfo) {
                             return std::string(paramInfo.param ? "Audio" : "Video");
                         });

TEST_F(DownloadTaskWindow, ViewOfAFileThatIsGoneTellsTheUser)
{
    const DownloadRun run = Finished(false);
    // Removed only after the download has completed, so the window still offers a file that no
    // longer exists.
    ASSERT_TRUE(QFile::remove(*run.targetPath));

    QTest::mouseClick(Button(run, "viewButton"), Qt::LeftButton);

    EXPECT_TRUE(opened.Opened().isEmpty());
    // Read without waiting: the missing file has to be noticed during the click itself, before
    // anything is handed to the opener.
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
    // Made after the fixture's opener and so takes over from it for the rest of this test; each
    // path is recorded although opening it fails.
    const FakeDesktopOpener failing(4);
    // Without the file manager the folder button falls back to the desktop's opener, which then
    // fails too. That leads to the second message.
    QDBusConnection::disconnectFromBus(serviceConnectionName);
    const QString file = QDir::toNativeSeparators(*run.targetPath);

    for (const char* button : {"viewButton", "folderButton"}) {
        SCOPED_TRACE(button);
        // Messages pile up over both rounds, so each round waits for one more than it found.
        // Waiting for a non-empty list would end the second round at once.
        const std::size_t messagesBefore = answers.Messages().size();
        QTest::mouseClick(Button(run, button), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([this, messagesBefore] { return answers.Messages().size() > messagesBefore; },
                                    FileManagerTimeoutMilliseconds));
        EXPECT_TRUE(answers.Messages().back().text.contains(file)) << answers.Messages().back().text.toStdString();
        EXPECT_EQ(answers.Messages().back().owner, run.window.data());
    }
    // The view button passes the file itself, the folder button the folder that holds it, in the
    // order of the clicks.
    EXPECT_EQ(failing.Opened(), QStringList({*run.targetPath, QFileInfo(*run.targetPath).absolutePath()}));
    EXPECT_TRUE(opened.Opened().isEmpty());
    CloseWindow(run);
}

} // namespace

namespace {

// The notification expected at a download's end. None stands for an end the user can see for
// himself in the active window.
enum class Notice { None, Completed, Failed };

// What the usual desktop's service shows.
const QStringList ShowsActions{QStringLiteral("actions"), QStringLiteral("body")};

// Describes a download, the window active at its end and what the desktop should be told. Members
// with defaults come last but for expected, so that the rows below can leave them out.
struct NoticeCase {
    const char* name;
    const char* videoId;
    // The download's own window is the active one when it ends; otherwise the main window is.
    bool watched;
    Notice expected;
    // What the service reports that it can show. It decides whether actions are sent at all and
    // whether the body is escaped.
    QStringList capabilities = ShowsActions;
    // The action the user then clicks in the notification.
    const char* action = nullptr;
    const char* targetName = "clip";
};

void PrintTo(const NoticeCase& given, std::ostream* out)
{
    *out << given.name;
}

// Downloads that end while the user looks elsewhere, told by a notification service of the test's
// own on the program's private session bus.
class DownloadNotice : public DownloadTaskWindow, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(DownloadNotice, TellsTheDesktopOfAnEndTheUserMaySeeNot)
{
    const NoticeCase& given = GetParam();
    // On the bus before the download starts, so that it is there to be asked for its capabilities
    // and to receive the notice.
    RecordingNotificationService notifier(bus.Address(), given.capabilities);
    ASSERT_TRUE(notifier.IsServing()) << notifier.Failure().toStdString();
    answers.SaveAs(TargetFile(QString::fromUtf8(given.targetName)));
    const DownloadRun run = Start(QString::fromLatin1(given.videoId), false);
    ASSERT_TRUE(run.started && run.targetPath);
    QWidget* active = given.watched ? static_cast<QWidget*>(run.window.data()) : host.get();
    active->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(active));
    // A precondition of the case: had the download ended earlier, the active window at its end
    // would not be the one the row asks for.
    ASSERT_TRUE(IsRunning(run)) << "the download ended before the window it needs was active";
    WaitForCompletion(run);

    const auto sent = NotificationsSoFar(notifier);
    const QString target = QDir::toNativeSeparators(*run.targetPath);
    switch (given.expected) {
    case Notice::None:
        // The operands after << are evaluated only when the check fails, and then the list is not
        // empty, so front() is valid.
        EXPECT_TRUE(sent.isEmpty()) << sent.front().summary.toStdString();
        break;
    case Notice::Completed: {
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.front().summary, QStringLiteral("Download complete: The stream arrives slowly for a moment"));
        // A service that reads markup would take the angle brackets and ampersand in "tones &
        // <more>" for markup, so the path is escaped for it. Any other would show the escapes
        // literally and gets the plain path.
        EXPECT_EQ(sent.front().body, given.capabilities.contains(u"body-markup") ? target.toHtmlEscaped() : target);
        // Actions travel as one flat list of key and label in turn, so two actions make four
        // strings. The key is what comes back when the user clicks.
        EXPECT_EQ(sent.front().actions, given.capabilities.contains(u"actions") ? QStringList(
                                            {QStringLiteral("open"), QStringLiteral("Open"),
                                             QStringLiteral("show-in-folder"), QStringLiteral("Show in folder")})
                                                                                : QStringList());
        break;
    }
    case Notice::Failed:
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.front().summary, QStringLiteral("Download failed: The stream breaks off after a moment"));
        ASSERT_FALSE(answers.Messages().empty());
        // The notice repeats the text of the message box below the target path, so both tell the
        // same reason for the failure.
        EXPECT_EQ(sent.front().body, target + u'\n' + answers.Messages().front().text);
        EXPECT_TRUE(sent.front().actions.isEmpty());
        break;
    }

    if (given.action) {
        ASSERT_EQ(sent.size(), 1);
        // The click arrives after the download has ended, so the actions must keep working without
        // a running job.
        notifier.InvokeAction(sent.front().id, QString::fromLatin1(given.action));
        if (QLatin1String(given.action) == QLatin1String("open")) {
            EXPECT_TRUE(QTest::qWaitFor([this] { return !opened.Opened().isEmpty(); }, FileManagerTimeoutMilliseconds));
            EXPECT_EQ(opened.Opened(), QStringList{*run.targetPath});
        } else {
            ASSERT_TRUE(
                QTest::qWaitFor([this] { return !fileManager->Calls().isEmpty(); }, FileManagerTimeoutMilliseconds));
            // value(0) gives an empty string for an empty list, so a call without a URI fails the
            // comparison instead of stopping the program.
            EXPECT_EQ(QUrl(fileManager->Calls().front().uris.value(0)), QUrl::fromLocalFile(*run.targetPath));
        }
    }
    if (run.window)
        CloseWindow(run);
}

// The same endings appear watched and unseen, so that only the active window makes the difference.
// The two rows named "tones & <more>" differ only in the service's capabilities.
INSTANTIATE_TEST_SUITE_P(Endings, DownloadNotice,
                         ::testing::Values(NoticeCase{"CompletedUnseenThenOpened", "stream-short-trickle", false,
                                                      Notice::Completed, ShowsActions, "open"},
                                           NoticeCase{"CompletedUnseenThenShownInItsFolder", "stream-short-trickle",
                                                      false, Notice::Completed, ShowsActions, "show-in-folder"},
                                           NoticeCase{"CompletedUnseenWhereMarkupIsRead",
                                                      "stream-short-trickle",
                                                      false,
                                                      Notice::Completed,
                                                      {QStringLiteral("actions"), QStringLiteral("body"),
                                                       QStringLiteral("body-markup")},
                                                      nullptr,
                                                      "tones & <more>"},
                                           NoticeCase{"CompletedUnseenWhereNoActionIsShown",
                                                      "stream-short-trickle",
                                                      false,
                                                      Notice::Completed,
                                                      {QStringLiteral("body")},
                                                      nullptr,
                                                      "tones & <more>"},
                                           NoticeCase{"CompletedWatched", "stream-short-trickle", true, Notice::None},
                                           NoticeCase{"FailedUnseen", "stream-trickle-dropped", false, Notice::Failed},
                                           NoticeCase{"FailedWatched", "stream-trickle-dropped", true, Notice::None}),
                         [](const ::testing::TestParamInfo<NoticeCase>& row) { return std::string(row.param.name); });

// Without a notification service the download ends as it would otherwise: nothing shown, nothing
// waited for.
TEST_F(DownloadTaskWindow, WithoutANotificationServiceTheDownloadEndsAsUsual)
{
    answers.SaveAs(TargetFile(QStringLiteral("clip")));
    const DownloadRun run = Start(QStringLiteral("stream-short-trickle"), false);
    ASSERT_TRUE(run.started);
    // Leaves the download unwatched, the condition under which DownloadNotice expects a
    // notification, but here no service is created to take one.
    host->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    WaitForCompletion(run);
    ExpectCompleted(run);
    EXPECT_TRUE(answers.Messages().empty()) << answers.Messages().front().text.toStdString();
    CloseWindow(run);
}

} // namespace
