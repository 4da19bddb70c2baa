// SPDX-License-Identifier: MIT

#include "DownloadJobFixture.h"

#include "Presentation/DownloadProgressWindow.h"
#include "Core/Downloads/DownloadTexts.h"
#include "Presentation/VideoDownloader.h"

#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <sys/stat.h>

namespace {

using Quintrel::VideoDownload::Core::DownloadTexts;
using Quintrel::VideoDownload::Presentation::VideoDownloader;
using Quintrel::VideoDownload::Testing::DownloadJobFixture;
using Quintrel::VideoDownload::Testing::DownloadRun;
using Quintrel::VideoDownload::Testing::ShownMessage;

// An upper limit for a slow machine, 30 seconds; the wait ends as soon as the first bytes are
// there.
constexpr int FirstBytesTimeoutMilliseconds = 30'000;
// Text that is no FLV or MP3 data, so a file that still equals it was not written by a download.
const QByteArray OldContent = "the file the user had before\n";

class DownloadJobTarget : public DownloadJobFixture {
protected:
    // The file is closed when the function returns, so its content is on disk before the download
    // starts. ASSERT macros need a function that returns void, and a failed one leaves only this
    // helper, not the calling test.
    void WriteOldFile(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
        ASSERT_EQ(file.write(OldContent), OldContent.size());
    }

    // Cancels a download in the middle of its transfer by clicking the button as a user would. It
    // needs a stream slow enough to be still arriving after its first bytes; a download that has
    // already ended is no case for it.
    static void Cancel(const DownloadRun& run)
    {
        // Waiting for bytes in the temporary file makes sure that there is something to clean up.
        // The wait keeps the event loop running, so the transfer can go on. A file that does not
        // exist yet has size 0 and counts as nothing arrived.
        ASSERT_TRUE(
            QTest::qWaitFor([&run] { return QFileInfo(run.tempPath).size() > 0; }, FirstBytesTimeoutMilliseconds))
            << "no bytes arrived";
        // The window may close while the wait handles events, so it is checked before it is used.
        ASSERT_FALSE(run.window.isNull());
        // Found by its object name, so the button's shown text can change without breaking the
        // test.
        auto* cancel = run.window->findChild<QPushButton*>(QStringLiteral("cancelButton"));
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
    }

    // A completed download keeps its window open until the user closes it, while a failed or
    // cancelled one is expected to be dismissed. The null check comes first because IsCompleted
    // can be asked only of a window that still exists.
    void FinishOrClose(const DownloadRun& run)
    {
        WaitForCompletion(run);
        if (!run.window.isNull() && run.window->IsCompleted())
            CloseWindow(run);
        else
            ExpectDismissed(run);
    }
};

// The ending decides whether the test clicks cancel and which content the target must have
// afterwards: the new one for Completes, the old one for the other two.
enum class Ending { Completes, Fails, Cancelled };

struct ReplaceCase {
    const char* name;
    const char* videoId;
    bool audio;
    Ending ending;
};

void PrintTo(const ReplaceCase& given, std::ostream* out)
{
    *out << given.name;
}

class DownloadJobReplace : public DownloadJobTarget, public ::testing::WithParamInterface<ReplaceCase> {};

// A file the user agreed to replace stays as it was until its replacement is complete: while the
// stream arrives, and for good when the download fails or is cancelled.
TEST_P(DownloadJobReplace, TouchesTheOldFileOnlyWithTheCompleteReplacement)
{
    const ReplaceCase& given = GetParam();
    // The extension must be that of the mode's entry. With another one the download would go to a
    // new name, and the old file would stay untouched without proving anything.
    const QString target = TargetFile(given.audio ? QStringLiteral("clip.mp3") : QStringLiteral("clip.flv"));
    WriteOldFile(target);
    answers.SaveAs(target);

    const DownloadRun run = Start(QString::fromLatin1(given.videoId), given.audio);

    ASSERT_TRUE(run.started);
    EXPECT_EQ(FileContent(target), OldContent) << "the old file was touched when the download started";
    // Cancel comes before the wait for the end, or the slow stream would simply run to completion.
    if (given.ending == Ending::Cancelled)
        Cancel(run);
    WaitForCompletion(run);
    if (given.ending == Ending::Completes) {
        // In video mode the target is the stream byte for byte; in audio mode it is the track
        // taken out of it. The stream's name can be fixed because both completing cases download
        // mp3-cbr.
        const QByteArray expected = given.audio ? FlvAudioOf(QStringLiteral("mp3-cbr.flv"))
                                                : StreamContent(QStringLiteral("mp3-cbr.flv"));
        EXPECT_EQ(FileContent(target), expected);
    } else {
        EXPECT_EQ(FileContent(target), OldContent);
    }
    FinishOrClose(run);
    // The download is collected in a file beside the target, so a listing with the target alone
    // shows that this file is gone too, whatever the ending.
    EXPECT_EQ(TargetFolderFiles(), QStringList{QFileInfo(target).fileName()});
    EXPECT_TRUE(TemporaryFiles().isEmpty()) << TemporaryFiles().join(u", ").toStdString();
}

// The failures strike at different stages: while the stream is requested or arrives, and after it
// has arrived. The cases AudioNotFlv and AudioWithoutAudioTrack have no video counterpart, since
// only audio mode takes the stream apart.
INSTANTIATE_TEST_SUITE_P(
    Endings, DownloadJobReplace,
    ::testing::Values(ReplaceCase{"VideoCompletes", "mp3-cbr", false, Ending::Completes},
                      ReplaceCase{"VideoFails", "stream-dropped", false, Ending::Fails},
                      ReplaceCase{"VideoTooSmall", "stream-three-bytes", false, Ending::Fails},
                      ReplaceCase{"VideoCancelled", "stream-slow-trickle", false, Ending::Cancelled},
                      ReplaceCase{"AudioCompletes", "mp3-cbr", true, Ending::Completes},
                      ReplaceCase{"AudioFails", "stream-404", true, Ending::Fails},
                      ReplaceCase{"AudioTooSmall", "stream-three-bytes", true, Ending::Fails},
                      ReplaceCase{"AudioNotFlv", "flash-not-flv", true, Ending::Fails},
                      ReplaceCase{"AudioWithoutAudioTrack", "no-audio-track", true, Ending::Fails},
                      ReplaceCase{"AudioCancelled", "stream-slow-trickle", true, Ending::Cancelled}),
    [](const ::testing::TestParamInfo<ReplaceCase>& paramInfo) { return std::string(paramInfo.param.name); });

// A target that is a link: the file it leads to is written, and the link stays.
TEST_F(DownloadJobTarget, ALinkIsFollowedAndKept)
{
    for (const bool audio : {false, true}) {
        SCOPED_TRACE(audio ? "audio" : "video");
        const QString link = TargetFile(audio ? QStringLiteral("link.mp3") : QStringLiteral("link.flv"));
        const QString real = TargetFile(audio ? QStringLiteral("real.mp3") : QStringLiteral("real.flv"));
        WriteOldFile(real);
        // The link holds just the file name and so is relative to its own folder. symLinkTarget
        // gives back an absolute path, which is why it can be compared with the full path below.
        ASSERT_TRUE(QFile::link(QFileInfo(real).fileName(), link));
        answers.SaveAs(link);

        const DownloadRun run = Start(QStringLiteral("mp3-cbr"), audio);

        ASSERT_TRUE(run.started);
        WaitForCompletion(run);
        ExpectCompleted(run);
        EXPECT_TRUE(answers.Messages().empty());
        // Moving the finished download onto the link's own name would turn the link into an
        // ordinary file, and symLinkTarget would then be empty.
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
        EXPECT_EQ(FileContent(real),
                  audio ? FlvAudioOf(QStringLiteral("mp3-cbr.flv")) : StreamContent(QStringLiteral("mp3-cbr.flv")));
        CloseWindow(run);
        EXPECT_TRUE(QFile::remove(link) && QFile::remove(real));
    }
}

struct NotAFileCase {
    const char* name;
    bool audio;
    // Makes what the chosen name stands for; the name is a file of the target folder.
    bool (*make)(const QString& chosen);
    // The words the refusal must use for this kind of file; the test hands them to
    // DownloadTexts::NotAFile to build the expected message.
    const char* kind;
};

void PrintTo(const NotAFileCase& given, std::ostream* out)
{
    *out << given.name;
}

// Opening a pipe for writing normally blocks until someone opens it for reading, and nobody does
// here. A job that opened the target before looking at its kind would hang the test instead of
// failing it.
bool MakePipe(const QString& chosen)
{
    return ::mkfifo(QFile::encodeName(chosen).constData(), 0600) == 0;
}

// Creating a device node takes special rights, a link to an existing one does not. A link alone is
// no reason to refuse, as ALinkIsFollowedAndKept shows, so the job has to look at what lies behind
// it.
bool LinkToDevice(const QString& chosen)
{
    return QFile::link(QStringLiteral("/dev/null"), chosen);
}

class DownloadJobNotAFile : public DownloadJobTarget, public ::testing::WithParamInterface<NotAFileCase> {};

// Only an ordinary file can be downloaded into: anything else is refused at once, without waiting
// for the other end of a pipe and before the stream is asked for, and is left as it was.
TEST_P(DownloadJobNotAFile, IsRefusedAtOnceBeforeTheTransfer)
{
    const NotAFileCase& given = GetParam();
    const QString chosen = TargetFile(given.audio ? QStringLiteral("clip.mp3") : QStringLiteral("clip.flv"));
    ASSERT_TRUE(given.make(chosen));
    answers.SaveAs(chosen);

    const DownloadRun run = Start(QStringLiteral("mp3-cbr"), given.audio);

    EXPECT_FALSE(run.started);
    const ShownMessage message = OnlyMessage();
    // The path in the message is the chosen name, for a device too: clip.flv and not /dev/null.
    EXPECT_EQ(message.text, DownloadTexts::NotAFile(QDir::toNativeSeparators(chosen), QString::fromLatin1(given.kind)));
    EXPECT_EQ(message.icon, QMessageBox::Critical);
    EXPECT_TRUE(StreamRequests().isEmpty());
    EXPECT_EQ(TargetFolderFiles(), QStringList{QFileInfo(chosen).fileName()});
    EXPECT_TRUE(TemporaryFiles().isEmpty()) << TemporaryFiles().join(u", ").toStdString();
    ExpectFreed(run);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DownloadJobNotAFile,
                         ::testing::Values(NotAFileCase{"PipeVideo", false, MakePipe, "a pipe"},
                                           NotAFileCase{"PipeAudio", true, MakePipe, "a pipe"},
                                           NotAFileCase{"DeviceVideo", false, LinkToDevice, "a device"},
                                           NotAFileCase{"DeviceAudio", true, LinkToDevice, "a device"}),
                         [](const ::testing::TestParamInfo<NotAFileCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

// While a download writes a file, no other download may write it: not under its own name, not
// through a link to it, and not through the running download's temporary file. The refusal names
// the running download, which goes on undisturbed.
TEST_F(DownloadJobTarget, AFileThatADownloadWritesIsRefusedToAnother)
{
    const QString target = TargetFile(QStringLiteral("clip.flv"));
    answers.SaveAs(target);
    // The slow stream keeps this download running while the four attempts below are made and
    // refused.
    const DownloadRun running = Start(QStringLiteral("stream-slow-trickle"), false);
    ASSERT_TRUE(running.started);
    const QString link = TargetFile(QStringLiteral("link.flv"));
    ASSERT_TRUE(QFile::link(QFileInfo(target).fileName(), link));
    // The dialog gives a typed name its entry's extension, so a name with another one (the audio
    // dialog's .mp3 against clip.flv, or the temporary .part file) is reached through a link.
    const QString audioLink = TargetFile(QStringLiteral("link.mp3"));
    ASSERT_TRUE(QFile::link(QFileInfo(target).fileName(), audioLink));
    const QString temporaryLink = TargetFile(QStringLiteral("part-link.flv"));
    // This link leads to the running download's partial file instead of its target, so comparing
    // the target paths alone would not catch it.
    ASSERT_TRUE(QFile::link(running.tempPath, temporaryLink));

    const struct {
        const char* name;
        QString chosen;
        bool audio;
    } attempts[] = {{"same file", target, false},
                    {"a link to it in audio mode", audioLink, true},
                    {"a link to it", link, false},
                    {"a link to its temporary file", temporaryLink, false}};
    for (const auto& attempt : attempts) {
        SCOPED_TRACE(attempt.name);
        answers.SaveAs(attempt.chosen);
        const std::size_t shownBefore = answers.Messages().size();

        // Another video than the running one, so the refusal rests on the file and not on the same
        // video being downloaded twice.
        const DownloadRun refused = Start(QStringLiteral("mp3-cbr"), attempt.audio);

        EXPECT_FALSE(refused.started);
        ASSERT_EQ(answers.Messages().size(), shownBefore + 1);
        const QString text = answers.Messages().back().text;
        // This is the title of the running download, not of the refused one. The path beside it is
        // the running download's target, even when the attempt came through a link or the
        // temporary file.
        EXPECT_TRUE(text.contains(QLatin1String("The stream arrives very slowly"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(target))) << text.toStdString();
        EXPECT_TRUE(IsRunning(running));
        ExpectFreed(refused);
    }
    // The single request is that of the running download; the four refused starts asked for no
    // stream.
    EXPECT_EQ(StreamRequests().size(), 1) << StreamRequests().join(u'\n').toStdString();

    WaitForCompletion(running);
    ExpectCompleted(running);
    // The full 65536 bytes, 64 times 1024, arrived, so none of the attempts cut the file short or
    // added to it.
    EXPECT_EQ(QFileInfo(target).size(), 65536);
    CloseWindow(running);
}

// A finished download's file is the user's: a later download of the same file that is cancelled
// leaves it as it was.
TEST_F(DownloadJobTarget, ACancelledDownloadKeepsTheFinishedFileOfAnEarlierOne)
{
    const QString target = TargetFile(QStringLiteral("clip.flv"));
    answers.SaveAs(target);
    const DownloadRun first = Start(QStringLiteral("mp3-cbr"), false);
    ASSERT_TRUE(first.started);
    WaitForCompletion(first);
    ExpectCompleted(first);
    // Read after the first download has completed, as the state that the second one must leave
    // alone.
    const QByteArray finished = FileContent(target);

    answers.SaveAs(target);
    // The first download's window is still open here, yet the file can be chosen again: the target
    // is held by the transfer, not by the window that reports its end.
    const DownloadRun second = Start(QStringLiteral("stream-slow-trickle"), false);
    ASSERT_TRUE(second.started);
    Cancel(second);
    WaitForCompletion(second);
    ExpectDismissed(second);

    EXPECT_EQ(FileContent(target), finished);
    // The cancelled download's partial file is gone from the folder, and the finished file was not
    // removed along with it.
    EXPECT_EQ(TargetFolderFiles(), QStringList{QStringLiteral("clip.flv")});
    CloseWindow(first);
}

} // namespace
