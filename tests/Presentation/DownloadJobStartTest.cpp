// SPDX-License-Identifier: MIT

#include "DownloadJobFixture.h"

#include "Core/Sources/Classic/ClassicTexts.h"
#include "Core/Downloads/DownloadTexts.h"
#include "Presentation/VideoDownloader.h"

#include "Host/Platform/Application.h"

#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Quintrel::VideoDownload::Core::ClassicTexts;
using Quintrel::VideoDownload::Core::DownloadTexts;
using Quintrel::VideoDownload::Presentation::VideoDownloader;
using Quintrel::VideoDownload::Testing::DownloadJobFixture;
using Quintrel::VideoDownload::Testing::DownloadRun;
using Quintrel::VideoDownload::Testing::ShownMessage;

// A start request that fails before its transfer runs returns false and leaves nothing: no file,
// no temporary download, no window, and a job that is freed as soon as the panel lets it go.
class DownloadJobStart : public DownloadJobFixture {
protected:
    // Goes through the places a start could leave something in: the target folder, the temporary
    // files, the list of active tasks and the job itself. The target folder must be empty, so a
    // test that puts a file or link of its own there has to make these checks one by one.
    void ExpectNothingLeft(const DownloadRun& run)
    {
        EXPECT_FALSE(run.started);
        EXPECT_TRUE(TargetFolderFiles().isEmpty()) << TargetFolderFiles().join(u", ").toStdString();
        EXPECT_TRUE(TemporaryFiles().isEmpty()) << TemporaryFiles().join(u", ").toStdString();
        EXPECT_TRUE(VideoDownloader::ActiveTasks().empty());
        ExpectFreed(run);
    }
};

// The message quotes the address as the user typed it, not the form it was rewritten to.
TEST_F(DownloadJobStart, AddressOfNoVideoPageIsRefusedBeforeAnyRequest)
{
    // The path and the v parameter are those of a video page, and other tests download the id
    // mp3-cbr with success. Only the host is wrong, so the refusal cannot come from an unknown
    // video.
    const DownloadRun run = StartAddress(QStringLiteral("https://vimeo.com/watch?v=mp3-cbr"), false);

    const ShownMessage message = OnlyMessage();
    EXPECT_EQ(message.text, ClassicTexts::NotAVideoPage(QStringLiteral("https://vimeo.com/watch?v=mp3-cbr")));
    EXPECT_EQ(message.caption, ClassicTexts::NotAVideoPageCaption());
    EXPECT_EQ(message.icon, QMessageBox::Information);
    // No wait was shown and the service logged nothing, so the address was judged before any
    // lookup began.
    EXPECT_TRUE(answers.WaitOwners().empty());
    EXPECT_TRUE(service->Log().isEmpty()) << service->Log().join(u'\n').toStdString();
    ExpectNothingLeft(run);
}

TEST_F(DownloadJobStart, CancelledWaitEndsTheRequestSilently)
{
    // The answer has to be set before Start, because the wait is shown and answered while Start
    // runs; the checks below read the result as soon as it returns.
    answers.CancelWait();

    const DownloadRun run = Start(QStringLiteral("never-answers"), false);

    ASSERT_EQ(answers.WaitOwners().size(), 1u);
    EXPECT_EQ(answers.WaitOwners().front(), host.get());
    // Silently means that the user who cancelled gets no error message, and no save dialog
    // follows.
    EXPECT_TRUE(answers.Messages().empty());
    EXPECT_TRUE(answers.SaveDialogs().empty());
    ExpectNothingLeft(run);
}

struct LookupFailureCase {
    const char* name;
    const char* videoId;
    bool audio;
    // A function instead of a finished string, so the text is made when the test body calls it and
    // not when the parameter list is built. Static members and lambdas without captures both fit
    // this type.
    QString (*message)();
};

// GoogleTest finds this function by the argument's type and prints the case's name in its output;
// without it, a failure would show the struct as raw bytes.
void PrintTo(const LookupFailureCase& given, std::ostream* out)
{
    *out << given.name;
}

// Inherits from DownloadJobStart to have ExpectNothingLeft at hand; the second base supplies
// GetParam.
class DownloadJobLookupFailure : public DownloadJobStart, public ::testing::WithParamInterface<LookupFailureCase> {};

TEST_P(DownloadJobLookupFailure, ShowsTheErrorAndOffersNoDialog)
{
    const DownloadRun run = Start(QString::fromLatin1(GetParam().videoId), GetParam().audio);

    const ShownMessage message = OnlyMessage();
    EXPECT_EQ(message.text, GetParam().message());
    EXPECT_EQ(message.caption, Platform::Application::ProductName());
    EXPECT_EQ(message.icon, QMessageBox::Critical);
    EXPECT_TRUE(answers.SaveDialogs().empty());
    ExpectNothingLeft(run);
}

// In audio mode only the FLV streams count; in video mode every stream does.
INSTANTIATE_TEST_SUITE_P(
    Answers, DownloadJobLookupFailure,
    ::testing::Values(LookupFailureCase{"PrivateVideo", "private-video", false,
                                        [] { return QStringLiteral("This video is private."); }},
                      LookupFailureCase{"NoStreamAtAll", "empty-stream-map", false, ClassicTexts::NoStream},
                      LookupFailureCase{"NoStreamAtAllForAudio", "empty-stream-map", true, ClassicTexts::NoStream},
                      LookupFailureCase{"NoFlvStreamForAudio", "no-flash-stream", true, ClassicTexts::NoStream}),
    [](const ::testing::TestParamInfo<LookupFailureCase>& paramInfo) { return std::string(paramInfo.param.name); });

// Cancelling the save dialog is the user's choice and no error: no message appears, no stream is
// requested, and the run has no target path.
TEST_F(DownloadJobStart, CancelledSaveDialogLeavesNothing)
{
    for (const bool audio : {false, true}) {
        SCOPED_TRACE(audio ? "audio" : "video");
        answers.CancelSave();
        // The two modes need different videos. Audio mode must have an FLV stream to reach the
        // dialog, and no-flash-stream would end there with the NoStream message, as the lookup
        // failures above show. In video mode that same video does get a dialog.
        const QString videoId = audio ? QStringLiteral("mp3-cbr") : QStringLiteral("no-flash-stream");
        const DownloadRun run = Start(videoId, audio);
        EXPECT_FALSE(run.targetPath.has_value());
        ExpectNothingLeft(run);
    }
    // The fixture's records add up over both passes: one dialog for video and one for audio make
    // two.
    EXPECT_EQ(answers.SaveDialogs().size(), 2u);
    EXPECT_TRUE(answers.Messages().empty());
    EXPECT_TRUE(StreamRequests().isEmpty());
}

TEST_F(DownloadJobStart, EmptyAddressAsksForOneBeforeAnyRequest)
{
    // A null string and one of nothing but spaces and a tab both count as no address.
    for (const QString& address : {QString(), QStringLiteral("  \t ")}) {
        SCOPED_TRACE(address.toStdString());
        // Messages of the earlier pass stay in the list, so each pass compares with the count it
        // found: 0 then 1, and 1 then 2. The ASSERT after the start also keeps back() from reading
        // an empty list.
        const std::size_t shownBefore = answers.Messages().size();

        const DownloadRun run = StartAddress(address, false);

        ASSERT_EQ(answers.Messages().size(), shownBefore + 1);
        const ShownMessage message = answers.Messages().back();
        EXPECT_EQ(message.text, DownloadTexts::NoAddress());
        EXPECT_EQ(message.caption, DownloadTexts::NoAddressCaption());
        EXPECT_TRUE(answers.WaitOwners().empty());
        ExpectNothingLeft(run);
    }
    // Checked once after the loop, since the log covers both passes.
    EXPECT_TRUE(service->Log().isEmpty()) << service->Log().join(u'\n').toStdString();
}

struct UnwritableTargetCase {
    const char* name;
    bool audio;
};

void PrintTo(const UnwritableTargetCase& given, std::ostream* out)
{
    *out << given.name;
}

class DownloadJobUnwritableTarget : public DownloadJobStart,
                                    public ::testing::WithParamInterface<UnwritableTargetCase> {};

// A link whose folder does not exist: the dialog sees no file there, and nothing can be created
// through it, whoever runs the test. That is told before anything is downloaded, and the link,
// which is the user's, stays.
TEST_P(DownloadJobUnwritableTarget, IsReportedBeforeTheTransferAndKeepsTheLink)
{
    // The name already carries the extension of the mode's entry, so the path the job gets is the
    // link itself and not a new name beside it.
    const QString target = TargetFile(GetParam().audio ? QStringLiteral("clip.mp3") : QStringLiteral("clip.flv"));
    const QString behind = TargetFile(QStringLiteral("no such folder/clip"));
    // A symbolic link can be made although nothing exists at the place it names, so this succeeds
    // with the folder missing.
    ASSERT_TRUE(QFile::link(behind, target));
    answers.SaveAs(target);

    const DownloadRun run = Start(QStringLiteral("mp3-cbr"), GetParam().audio);

    const ShownMessage message = OnlyMessage();
    // The message names the path the user chose, not the place behind the link, and gives the
    // system's reason. The reason is compared without regard to case.
    EXPECT_TRUE(message.text.contains(target)) << message.text.toStdString();
    EXPECT_TRUE(message.text.contains(QLatin1String("No such file or directory"), Qt::CaseInsensitive))
        << message.text.toStdString();
    EXPECT_EQ(message.icon, QMessageBox::Critical);
    EXPECT_TRUE(StreamRequests().isEmpty());
    // ExpectNothingLeft does not fit here, because the link has to remain in the target folder;
    // the checks are made singly instead.
    EXPECT_FALSE(run.started);
    EXPECT_EQ(QFileInfo(target).symLinkTarget(), behind);
    // The link is the sole entry: the missing folder was not created to make the download
    // possible, and no partial file lies beside the link.
    EXPECT_EQ(TargetFolderFiles(), QStringList{QFileInfo(target).fileName()});
    EXPECT_TRUE(TemporaryFiles().isEmpty()) << TemporaryFiles().join(u", ").toStdString();
    ExpectFreed(run);
}

INSTANTIATE_TEST_SUITE_P(Modes, DownloadJobUnwritableTarget,
                         ::testing::Values(UnwritableTargetCase{"Video", false}, UnwritableTargetCase{"Audio", true}),
                         [](const ::testing::TestParamInfo<UnwritableTargetCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

// The download lies beside the chosen file: a temporary folder that cannot take it is no matter.
TEST_F(DownloadJobStart, AudioDownloadNeedsNoTemporaryFolder)
{
    const QByteArray audio = FlvAudioOf(QStringLiteral("mp3-cbr.flv"));
    const QString noFolder = PathThatIsNoFolder();
    // With the ".." resolved, this names a neighbour of noFolder that the test does not create.
    // The two passes thus cover a temporary path that is no folder and one that does not exist.
    const QString missingFolder = QDir(noFolder).filePath(QStringLiteral("../missing folder"));
    for (const QString& folder : {noFolder, missingFolder}) {
        SCOPED_TRACE(folder.toStdString());
        SetTemporaryFolder(folder);
        const QString target = TargetFile(QStringLiteral("tones.mp3"));
        answers.SaveAs(target);

        const DownloadRun run = Start(QStringLiteral("mp3-cbr"), true);

        ASSERT_TRUE(run.started);
        WaitForCompletion(run);
        ExpectCompleted(run);
        EXPECT_TRUE(answers.Messages().empty()) << answers.Messages().front().text.toStdString();
        EXPECT_EQ(FileContent(target), audio);
        EXPECT_EQ(TargetFolderFiles(), QStringList{QStringLiteral("tones.mp3")});
        CloseWindow(run);
        // Without this, the second pass would find the first one's file, and its content check
        // could pass even if nothing new had been written.
        ASSERT_TRUE(QFile::remove(target));
    }
}

} // namespace
