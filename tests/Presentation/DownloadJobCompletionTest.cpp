// SPDX-License-Identifier: MIT

#include "DownloadJobFixture.h"

#include "Presentation/DownloadProgressWindow.h"
#include "Core/Downloads/DownloadTexts.h"
#include "Presentation/VideoDownloader.h"

#include "Host/Platform/Application.h"

#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using Quintrel::VideoDownload::Core::DownloadTexts;
using Quintrel::VideoDownload::Presentation::VideoDownloader;
using Quintrel::VideoDownload::Testing::DownloadJobFixture;
using Quintrel::VideoDownload::Testing::DownloadRun;
using Quintrel::VideoDownload::Testing::ShownMessage;

class DownloadJobCompletion : public DownloadJobFixture {
protected:
    // The one message of the download, naming the user's file and never the temporary download.
    ShownMessage OnlyMessageOf(const DownloadRun& run)
    {
        const ShownMessage message = OnlyMessage();
        EXPECT_EQ(message.caption, Platform::Application::ProductName());
        EXPECT_TRUE(message.text.contains(QDir::toNativeSeparators(*run.targetPath))) << message.text.toStdString();
        if (run.tempPath != run.targetPath) {
            EXPECT_FALSE(message.text.contains(QFileInfo(run.tempPath).fileName())) << message.text.toStdString();
        }
        return message;
    }
};

enum class Report {
    TooSmall,
    // The error prefix and the failure's message.
    Failure,
    // The same, followed by a line break: the audio could not be taken out.
    ExtractionFailure,
    NoAudio,
};

struct DismissedCase {
    const char* name;
    const char* videoId;
    bool audio;
    const char* targetName;
    Report report;
    // A part of the failure's own message.
    const char* mentions = nullptr;
};

void PrintTo(const DismissedCase& given, std::ostream* out)
{
    *out << given.name;
}

class DownloadJobDismissed : public DownloadJobCompletion, public ::testing::WithParamInterface<DismissedCase> {};

// A download that yields no usable file says why, keeps no file of its own, and closes its window,
// so that no window offers a file that holds nothing. By the time the message is shown, its files
// are gone and its window is closed, so that the message is true while it is read.
TEST_P(DownloadJobDismissed, SaysWhyRemovesItsFilesAndClosesTheWindow)
{
    const DismissedCase& given = GetParam();
    answers.SaveAs(TargetFile(QStringLiteral("clip")));
    DownloadRun run;
    bool windowShownWhenTold = false;
    QStringList filesWhenTold;
    answers.WhenMessageShown([&](const ShownMessage&) {
        windowShownWhenTold = run.window && run.window->isVisible();
        filesWhenTold = TargetFolderFiles() + TemporaryFiles();
    });

    run = Start(QString::fromLatin1(given.videoId), given.audio);

    ASSERT_TRUE(run.started);
    ASSERT_EQ(run.targetPath, TargetFile(QString::fromLatin1(given.targetName)));
    WaitForCompletion(run);
    const ShownMessage message = OnlyMessageOf(run);
    const QString file = QDir::toNativeSeparators(*run.targetPath);
    EXPECT_EQ(message.icon, QMessageBox::Critical);
    switch (given.report) {
    case Report::TooSmall:
        EXPECT_EQ(message.text, DownloadTexts::TooSmall(file));
        break;
    case Report::Failure:
        EXPECT_TRUE(message.text.startsWith(DownloadTexts::ErrorPrefix(file))) << message.text.toStdString();
        break;
    case Report::ExtractionFailure:
        EXPECT_TRUE(message.text.startsWith(DownloadTexts::ErrorPrefix(file))) << message.text.toStdString();
        EXPECT_TRUE(message.text.endsWith(u'\n')) << message.text.toStdString();
        break;
    case Report::NoAudio:
        EXPECT_TRUE(message.text.startsWith(DownloadTexts::NoAudio(file, {}).section(u'\n', 0, 0)))
            << message.text.toStdString();
        break;
    }
    if (given.mentions) {
        EXPECT_TRUE(message.text.contains(QLatin1String(given.mentions))) << message.text.toStdString();
    }
    EXPECT_TRUE(message.buttons.contains(u"Try again")) << message.buttons.join(u'|').toStdString();
    EXPECT_TRUE(message.buttons.contains(u"Close")) << message.buttons.join(u'|').toStdString();
    EXPECT_EQ(message.defaultButton, u"Try again");
    EXPECT_FALSE(windowShownWhenTold) << "the message stood beside the download's window";
    EXPECT_TRUE(filesWhenTold.isEmpty()) << filesWhenTold.join(u", ").toStdString();
    ExpectDismissed(run);
    EXPECT_TRUE(TargetFolderFiles().isEmpty()) << TargetFolderFiles().join(u", ").toStdString();
    EXPECT_TRUE(TemporaryFiles().isEmpty()) << TemporaryFiles().join(u", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, DownloadJobDismissed,
    ::testing::Values(
        DismissedCase{"ThreeBytesVideo", "stream-three-bytes", false, "clip.flv", Report::TooSmall},
        DismissedCase{"ThreeBytesAudio", "stream-three-bytes", true, "clip.mp3", Report::TooSmall},
        DismissedCase{"BrokenConnectionVideo", "stream-dropped", false, "clip.flv", Report::Failure, "4,096"},
        DismissedCase{"BrokenConnectionAudio", "stream-dropped", true, "clip.mp3", Report::Failure, "4,096"},
        DismissedCase{"NotFoundVideo", "stream-404", false, "clip.flv", Report::Failure, "404"},
        DismissedCase{"NotFoundAudio", "stream-404", true, "clip.mp3", Report::Failure, "404"},
        DismissedCase{"ServerErrorVideo", "stream-500", false, "clip.flv", Report::Failure, "500"},
        DismissedCase{"FourBytesAudio", "stream-four-bytes", true, "clip.mp3", Report::ExtractionFailure, "not an FLV"},
        DismissedCase{"NotFlvAudio", "flash-not-flv", true, "clip.mp3", Report::ExtractionFailure, "not an FLV"},
        DismissedCase{"AacFrameTooLarge", "aac-oversized-frame", true, "clip.aac", Report::ExtractionFailure, "8,184"},
        DismissedCase{"NoAudioTrack", "no-audio-track", true, "clip.mp3", Report::NoAudio,
                      "The video has no audio track."},
        DismissedCase{"AudioThatCannotBeTakenOut", "nellymoser-audio", true, "clip.mp3", Report::NoAudio,
                      "Nellymoser"}),
    [](const ::testing::TestParamInfo<DismissedCase>& paramInfo) { return std::string(paramInfo.param.name); });

class DownloadJobTryAgain : public DownloadJobCompletion, public ::testing::WithParamInterface<bool> {};

// Try again starts the same download once more, without a question: the same address, stream and
// file; its failure is told again, and Close then ends it as before.
TEST_P(DownloadJobTryAgain, StartsTheSameDownloadAgain)
{
    const bool audio = GetParam();
    answers.SaveAs(TargetFile(QStringLiteral("clip")));
    answers.PressNext(QMessageBox::Retry);
    std::vector<bool> windowShownWhenTold;
    answers.WhenMessageShown([&windowShownWhenTold](const ShownMessage&) {
        windowShownWhenTold.push_back(!VideoDownloader::ActiveTasks().empty());
    });

    const DownloadRun run = Start(QStringLiteral("stream-404"), audio);
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(QTest::qWaitFor([this] { return answers.Messages().size() >= 2; }));
    WaitForCompletion(run);

    ASSERT_EQ(answers.Messages().size(), 2u);
    EXPECT_EQ(answers.Messages()[1].text, answers.Messages()[0].text);
    EXPECT_TRUE(answers.Messages()[0].text.contains(QDir::toNativeSeparators(*run.targetPath)));
    const QStringList requests = StreamRequests();
    ASSERT_EQ(requests.size(), 2) << requests.join(u'\n').toStdString();
    EXPECT_EQ(requests[1], requests[0]);
    EXPECT_EQ(answers.SaveDialogs().size(), 1u) << "the file was asked for again";
    EXPECT_EQ(windowShownWhenTold, std::vector<bool>({false, false}));
    EXPECT_TRUE(VideoDownloader::ActiveTasks().empty());
    ExpectFreed(run);
    EXPECT_TRUE(TargetFolderFiles().isEmpty()) << TargetFolderFiles().join(u", ").toStdString();
    EXPECT_TRUE(TemporaryFiles().isEmpty()) << TemporaryFiles().join(u", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modes, DownloadJobTryAgain, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& mode) {
                             return std::string(mode.param ? "Audio" : "Video");
                         });

TEST_F(DownloadJobCompletion, FourBytesAreAVideo)
{
    answers.SaveAs(TargetFile(QStringLiteral("clip")));

    const DownloadRun run = Start(QStringLiteral("stream-four-bytes"), false);

    ASSERT_TRUE(run.started);
    WaitForCompletion(run);
    ExpectCompleted(run);
    EXPECT_EQ(FileContent(TargetFile(QStringLiteral("clip.flv"))), QByteArray("\x00\x01\x02\x03", 4));
    EXPECT_TRUE(answers.Messages().empty());
    CloseWindow(run);
}

// The download's data went away before the transfer ended: the user hears so, once its window
// has closed, as for any other failure.
TEST_F(DownloadJobCompletion, DownloadThatIsGoneIsReportedAfterTheWindowCloses)
{
    answers.SaveAs(TargetFile(QStringLiteral("clip")));

    const DownloadRun run = Start(QStringLiteral("mp3-cbr"), false);
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(QFile::remove(run.tempPath));

    WaitForCompletion(run);
    const ShownMessage message = OnlyMessageOf(run);
    EXPECT_EQ(message.text,
              DownloadTexts::ErrorPrefix(QDir::toNativeSeparators(*run.targetPath)) + DownloadTexts::DownloadGone());
    EXPECT_EQ(message.icon, QMessageBox::NoIcon);
    ExpectDismissed(run);
    EXPECT_TRUE(TargetFolderFiles().isEmpty());
}

// A bit rate that changes too late for a VBR header is worth knowing, but the file is good: the
// window completes first, then the user is told.
TEST_F(DownloadJobCompletion, LateBitRateChangeIsToldAfterCompletion)
{
    answers.SaveAs(TargetFile(QStringLiteral("tones")));
    DownloadRun run;
    bool completedWhenTold = false;
    answers.WhenMessageShown([&run, &completedWhenTold](const ShownMessage&) {
        completedWhenTold = run.window && run.window->IsCompleted();
    });

    run = Start(QStringLiteral("mp3-late-vbr"), true);

    ASSERT_TRUE(run.started);
    WaitForCompletion(run);
    const ShownMessage message = OnlyMessageOf(run);
    EXPECT_EQ(message.icon, QMessageBox::Information);
    EXPECT_TRUE(message.text.contains(QLatin1String("too late"))) << message.text.toStdString();
    EXPECT_TRUE(completedWhenTold);
    ExpectCompleted(run);
    EXPECT_EQ(FileContent(*run.targetPath), FlvAudioOf(QStringLiteral("mp3-late-vbr.flv")));
    EXPECT_TRUE(TemporaryFiles().isEmpty());
    CloseWindow(run);
}

struct WindowGoneCase {
    const char* name;
    const char* videoId;
    bool audio;
    // The stream the kept file holds: served as it is, or its audio; none when nothing is kept.
    const char* kept;
    bool told;
};

void PrintTo(const WindowGoneCase& given, std::ostream* out)
{
    *out << given.name;
}

class DownloadJobWithoutWindow : public DownloadJobCompletion, public ::testing::WithParamInterface<WindowGoneCase> {};

// Closing the panel's window takes the progress windows it owns along without cancelling their
// downloads; their completions still handle the files, and touch no window.
TEST_P(DownloadJobWithoutWindow, CompletionHandlesTheFilesWhenTheWindowIsGone)
{
    const WindowGoneCase& given = GetParam();
    answers.SaveAs(TargetFile(QStringLiteral("clip")));
    const DownloadRun run = Start(QString::fromLatin1(given.videoId), given.audio);
    ASSERT_TRUE(run.started);

    host.reset();
    EXPECT_TRUE(run.window.isNull());

    WaitForCompletion(run);
    ExpectFreed(run);
    EXPECT_EQ(answers.Messages().size(), given.told ? 1u : 0u);
    if (given.kept) {
        const QByteArray expected = given.audio ? FlvAudioOf(QString::fromLatin1(given.kept))
                                                : StreamContent(QString::fromLatin1(given.kept));
        EXPECT_EQ(FileContent(*run.targetPath), expected);
    } else {
        EXPECT_TRUE(TargetFolderFiles().isEmpty()) << TargetFolderFiles().join(u", ").toStdString();
    }
    EXPECT_TRUE(TemporaryFiles().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, DownloadJobWithoutWindow,
    ::testing::Values(WindowGoneCase{"Video", "mp3-cbr", false, "mp3-cbr.flv", false},
                      WindowGoneCase{"Audio", "mp3-cbr", true, "mp3-cbr.flv", false},
                      WindowGoneCase{"AudioWithLateBitRateChange", "mp3-late-vbr", true, "mp3-late-vbr.flv", true},
                      WindowGoneCase{"NotFound", "stream-404", false, nullptr, true},
                      WindowGoneCase{"NoAudioTrack", "no-audio-track", true, nullptr, true}),
    [](const ::testing::TestParamInfo<WindowGoneCase>& paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
