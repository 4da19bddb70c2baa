// SPDX-License-Identifier: MIT

#include "DownloadJobFixture.h"

#include "Presentation/DownloadProgressWindow.h"
#include "Presentation/DownloadTask.h"
#include "Core/Downloads/DownloadTexts.h"
#include "Presentation/VideoDownloader.h"

#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using Quintrel::VideoDownload::Core::DownloadProgressChangedEventArgs;
using Quintrel::VideoDownload::Core::DownloadTexts;
using Quintrel::VideoDownload::Presentation::VideoDownloader;
using Quintrel::VideoDownload::Testing::DownloadJobFixture;
using Quintrel::VideoDownload::Testing::DownloadRun;

// Runs real download jobs against the fixture's served streams and checks the files, windows,
// messages and active task list they leave behind. A test queues its answers to the coming
// dialogs, starts a job, checks what holds while it runs, waits for completion and then checks the
// end state. The order matters: an answer queued after the start comes too late, and the temporary
// file and the placeholder can be seen only before completion. The parameterized suites build on
// the shared fixture, adding a table of cases for audio extraction and for the ways to cancel.
constexpr int FirstBytesTimeoutMilliseconds = 30'000;

class DownloadJobTransfer : public DownloadJobFixture {
protected:
    // Gives false as well when the window is gone or has no button of that object name. It asks
    // isHidden() rather than isVisible(), so the answer depends on the button's own state and not
    // on whether its window is on screen.
    static bool ButtonShown(const DownloadRun& run, const char* name)
    {
        const auto* button = run.window ? run.window->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
        return button && !button->isHidden();
    }

    static void WaitForFirstBytes(const DownloadRun& run)
    {
        // qWaitFor keeps processing events between polls, so the transfer can go on meanwhile. A
        // new QFileInfo is made for each poll because one object caches the size it has read; a
        // file that does not exist yet counts as 0 bytes.
        EXPECT_TRUE(
            QTest::qWaitFor([&run] { return QFileInfo(run.tempPath).size() > 0; }, FirstBytesTimeoutMilliseconds))
            << "no bytes arrived";
    }
};

TEST_F(DownloadJobTransfer, VideoDownloadWritesTheStreamAsServed)
{
    // The typed name has no extension; with this second argument the target becomes tones.mp4,
    // while the same video saved as "quick" without it, further down, ends as quick.flv.
    answers.SaveAs(TargetFile(QStringLiteral("tones")), 1);
    std::vector<qint64> bytesReported;
    const VideoDownloader* reporter = nullptr;
    bool reportedByTheJob = true;

    // The lambdas hold references to this test's locals, so these have to live until the last
    // progress signal. Connecting without a context object makes the slot run directly in the
    // thread that emits.
    const DownloadRun run = Start(QStringLiteral("mp3-cbr"), false, [&](VideoDownloader& job) {
        reporter = &job;
        QObject::connect(&job, &VideoDownloader::ProgressChanged,
                         [&](VideoDownloader* sender, const DownloadProgressChangedEventArgs& e) {
                             // The flag is combined with its former value, so a single signal from
                             // another sender leaves it false whatever follows.
                             reportedByTheJob = reportedByTheJob && sender == reporter;
                             bytesReported.push_back(e.BytesReceived());
                         });
    });

    ASSERT_TRUE(run.started);
    const QString target = TargetFile(QStringLiteral("tones.mp4"));
    EXPECT_EQ(run.targetPath, target);
    EXPECT_NE(run.tempPath, target) << "the chosen file is replaced only once the download is complete";
    EXPECT_EQ(QFileInfo(run.tempPath).absolutePath(), QFileInfo(target).absolutePath())
        << "a video is downloaded beside its file, on the same file system";
    ASSERT_FALSE(run.window.isNull());
    EXPECT_EQ(run.window->windowTitle(),
              DownloadTexts::TitlePrefix() + QStringLiteral("Tones with MP3 audio at a constant bit rate"));
    EXPECT_EQ(run.window->Header(), DownloadTexts::ProgressHeader());
    EXPECT_TRUE(run.window->isVisible());
    EXPECT_TRUE(run.window->ShowInTaskbar());
    EXPECT_EQ(run.window->parentWidget(), host.get()) << "the progress window belongs to the panel's window";
    // Has to be read before the wait, since a finished task leaves the list.
    EXPECT_EQ(VideoDownloader::ActiveTasks().size(), 1u);

    WaitForCompletion(run);
    ExpectCompleted(run);
    const QByteArray served = StreamContent(QStringLiteral("video.mp4"));
    EXPECT_EQ(FileContent(target), served);
    // An assertion rather than an expectation, because back() on an empty vector is undefined.
    ASSERT_FALSE(bytesReported.empty());
    EXPECT_TRUE(reportedByTheJob);
    EXPECT_EQ(bytesReported.back(), served.size());
    EXPECT_TRUE(answers.Messages().empty());
    EXPECT_EQ(TargetFolderFiles(), QStringList{QStringLiteral("tones.mp4")});
    EXPECT_TRUE(TemporaryFiles().isEmpty());

    // Without a running transfer there is nothing to cancel, and nothing is undone.
    run.job.lock()->Cancel();
    // Lets anything the late Cancel() may have queued run before the state is compared again.
    QCoreApplication::processEvents();
    ExpectCompleted(run);
    EXPECT_EQ(FileContent(target), served);

    CloseWindow(run);
    EXPECT_EQ(FileContent(target), served) << "closing the window keeps the file";
}

// typedName answers the save dialog and targetName is the file expected from it. stream is kept
// apart from videoId because they can differ: formats-18-34-5 is checked against aac.flv.
struct AudioCase {
    const char* name;
    const char* videoId;
    const char* typedName;
    const char* targetName;
    const char* stream;
};

// GoogleTest finds this overload through the type's namespace and prints the case's name in
// failures instead of its raw bytes.
void PrintTo(const AudioCase& given, std::ostream* out)
{
    *out << given.name;
}

class DownloadJobAudio : public DownloadJobTransfer, public ::testing::WithParamInterface<AudioCase> {};

// The stream goes to a file beside the chosen one, which waits empty meanwhile, and at the end it
// holds what flvaudio takes out of the same stream, whatever its extension.
TEST_P(DownloadJobAudio, WritesTheAudioTrackIntoTheChosenFile)
{
    const AudioCase& given = GetParam();
    answers.SaveAs(TargetFile(QString::fromLatin1(given.typedName)));

    const DownloadRun run = Start(QString::fromLatin1(given.videoId), true);

    ASSERT_TRUE(run.started);
    const QString target = TargetFile(QString::fromLatin1(given.targetName));
    EXPECT_EQ(run.targetPath, target);
    // These checks come before the wait because completion fills the placeholder.
    EXPECT_TRUE(QFileInfo(target).isFile()) << "the placeholder is missing";
    EXPECT_EQ(QFileInfo(target).size(), 0);
    EXPECT_EQ(QFileInfo(run.tempPath).absolutePath(), QFileInfo(target).absolutePath());
    EXPECT_TRUE(run.tempPath.endsWith(u".part")) << run.tempPath.toStdString();
    EXPECT_TRUE(TemporaryFiles().isEmpty()) << TemporaryFiles().join(u", ").toStdString();

    WaitForCompletion(run);
    ExpectCompleted(run);
    // The completed window names the audio file, not the step that came before the end.
    const auto* saved = run.window ? run.window->findChild<QLabel*>(QStringLiteral("savedFile")) : nullptr;
    // Covers both a window that is gone and a label that is not in it, as either leaves the
    // pointer null.
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->text().contains(QString::fromLatin1(given.targetName))) << saved->text().toStdString();
    EXPECT_EQ(FileContent(target), FlvAudioOf(QString::fromLatin1(given.stream)));
    // The streamed text is evaluated only if the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(answers.Messages().empty()) << answers.Messages().front().text.toStdString();
    EXPECT_EQ(TargetFolderFiles(), QStringList{QString::fromLatin1(given.targetName)});
    CloseWindow(run);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, DownloadJobAudio,
    ::testing::Values(AudioCase{"Mp3ConstantBitRate", "mp3-cbr", "tones", "tones.mp3", "mp3-cbr.flv"},
                      AudioCase{"Mp3VariableBitRate", "mp3-vbr", "tones", "tones.mp3", "mp3-vbr.flv"},
                      AudioCase{"Aac", "aac", "tones", "tones.aac", "aac.flv"},
                      // The dialog offers an MP3 entry too, so the typed extension is one of its own.
                      AudioCase{"AacUnderAnotherExtension", "formats-18-34-5", "tones.mp3", "tones.mp3", "aac.flv"},
                      // An extension none of the entries stands for is part of the name.
                      AudioCase{"AacUnderAnExtensionNotOffered", "aac", "tones.mp3", "tones.mp3.aac", "aac.flv"}),
    [](const ::testing::TestParamInfo<AudioCase>& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(DownloadJobTransfer, TwoDownloadsRunAtOnceInWindowsOfTheirOwn)
{
    // The answers are used up in the order they are queued, so "slow" must come first, like its
    // download.
    answers.SaveAs(TargetFile(QStringLiteral("slow")));
    answers.SaveAs(TargetFile(QStringLiteral("quick")));
    std::vector<std::size_t> running;

    const DownloadRun slow = Start(QStringLiteral("stream-slow-trickle"), false);
    running.push_back(VideoDownloader::ActiveTasks().size());
    const DownloadRun quick = Start(QStringLiteral("mp3-cbr"), false);
    running.push_back(VideoDownloader::ActiveTasks().size());

    ASSERT_TRUE(slow.started);
    ASSERT_TRUE(quick.started);
    ASSERT_FALSE(slow.window.isNull());
    ASSERT_FALSE(quick.window.isNull());
    EXPECT_NE(slow.window, quick.window);
    EXPECT_EQ(slow.window->windowTitle(),
              DownloadTexts::TitlePrefix() + QStringLiteral("The stream arrives very slowly"));
    EXPECT_EQ(quick.window->windowTitle(),
              DownloadTexts::TitlePrefix() + QStringLiteral("Tones with MP3 audio at a constant bit rate"));
    EXPECT_TRUE(slow.window->ShowInTaskbar() && quick.window->ShowInTaskbar());

    // The quick download is awaited first: waiting for the slow one would let the quick one end
    // unnoticed, and the third count would be 0 instead of 1.
    WaitForCompletion(quick);
    running.push_back(VideoDownloader::ActiveTasks().size());
    EXPECT_TRUE(IsRunning(slow)) << "the slow download ended before the quick one";
    WaitForCompletion(slow);
    running.push_back(VideoDownloader::ActiveTasks().size());

    // One task after the first start, two after the second, one when the quick one is done, none
    // at the end. The extra parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(running, (std::vector<std::size_t>{1, 2, 1, 0}));
    ExpectCompleted(quick);
    ExpectCompleted(slow);
    EXPECT_EQ(QFileInfo(TargetFile(QStringLiteral("slow.flv"))).size(), 65536);
    EXPECT_EQ(FileContent(TargetFile(QStringLiteral("quick.flv"))), StreamContent(QStringLiteral("mp3-cbr.flv")));
    CloseWindow(quick);
    CloseWindow(slow);
}

struct CancelCase {
    const char* name;
    bool audio;
    bool closeWindow; // otherwise its Cancel button
};

void PrintTo(const CancelCase& given, std::ostream* out)
{
    *out << given.name;
}

class DownloadJobCancel : public DownloadJobTransfer, public ::testing::WithParamInterface<CancelCase> {};

// Cancelling stops the transfer, and its completion removes every file the download made, closes
// the window without offering the file, and tells the user nothing.
TEST_P(DownloadJobCancel, FromTheWindowRemovesTheFilesAndClosesIt)
{
    answers.SaveAs(TargetFile(QStringLiteral("slow")));
    const DownloadRun run = Start(QStringLiteral("stream-slow-trickle"), GetParam().audio);
    ASSERT_TRUE(run.started);
    ASSERT_FALSE(run.window.isNull());
    // Without bytes on disk, the cancel would have no partial content to remove.
    WaitForFirstBytes(run);
    // Had the transfer already ended, the steps below would no longer test a cancel.
    ASSERT_TRUE(IsRunning(run));
    EXPECT_FALSE(ButtonShown(run, "viewButton"));
    EXPECT_FALSE(ButtonShown(run, "folderButton"));

    if (GetParam().closeWindow) {
        // Queued before close(), which may ask its question before it returns.
        answers.PressNext(QMessageBox::Yes);
        run.window->close();
    } else {
        auto* cancel = run.window->findChild<QPushButton*>(QStringLiteral("cancelButton"));
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
    }

    WaitForCompletion(run);
    ExpectDismissed(run);
    // Closing asked first; the Cancel button is the answer already.
    EXPECT_EQ(answers.Messages().size(), GetParam().closeWindow ? 1u : 0u);
    // With audio this covers the empty placeholder under the chosen name as well as the partial
    // file.
    EXPECT_TRUE(TargetFolderFiles().isEmpty()) << TargetFolderFiles().join(u", ").toStdString();
    EXPECT_TRUE(TemporaryFiles().isEmpty()) << TemporaryFiles().join(u", ").toStdString();
}

// Crosses both kinds of download with both ways to cancel. The names become part of the test
// names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Ways, DownloadJobCancel,
                         ::testing::Values(CancelCase{"VideoByCancelButton", false, false},
                                           CancelCase{"VideoByClosingTheWindow", false, true},
                                           CancelCase{"AudioByCancelButton", true, false},
                                           CancelCase{"AudioByClosingTheWindow", true, true}),
                         [](const ::testing::TestParamInfo<CancelCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

} // namespace
