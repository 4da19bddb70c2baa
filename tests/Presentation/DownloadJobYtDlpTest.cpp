// SPDX-License-Identifier: MIT

// Download jobs with yt-dlp as the stream source, against the fake yt-dlp of tests/support chosen
// through YtDlpPath: the fake does what the address's last part says, and never goes on the network.
#include "DownloadJobFixture.h"
#include "DownloadPanelTestDriver.h"

#include "Presentation/DownloadPanel.h"
#include "Presentation/DownloadProgressWindow.h"
#include "Presentation/DownloadTask.h"
#include "Core/Downloads/DownloadTexts.h"
#include "Presentation/Properties/Settings.h"
#include "Presentation/VideoDownloader.h"
#include "Presentation/YtDlpInstallation.h"
#include "Core/Sources/YtDlp/YtDlpTexts.h"

#include "tests/support/FakeYtDlp.h"
#include "tests/support/QStringPrinter.h"

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

namespace {

using Quintrel::VideoDownload::Core::DownloadProgressChangedEventArgs;
using Quintrel::VideoDownload::Core::FakeYtDlp;
using Quintrel::VideoDownload::Core::DownloadTexts;
using Quintrel::VideoDownload::Presentation::VideoDownloader;
using Quintrel::VideoDownload::Presentation::YtDlpInstallation;
using Quintrel::VideoDownload::Core::YtDlpTexts;
using Quintrel::VideoDownload::Presentation::Properties::Settings;
using Quintrel::VideoDownload::Testing::DownloadJobFixture;
using Quintrel::VideoDownload::Testing::DownloadRun;
using Quintrel::VideoDownload::Testing::FindControl;

// Stands for a file that was there before the download. It differs from the fake's "fake video
// bytes", so the comparison tells which of the two is on disk.
const QByteArray OldContent = QByteArrayLiteral("the user's own file");

// Written the way yt-dlp writes its versions, which are dates. The fake reports today's, so it
// does not count as old and failures come without the advice to update.
QString Today()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd"));
}

// The fake's video whose download does what mode says.
QString FakeVideo(const char* mode)
{
    // The top-level domain invalid is reserved and never resolves, so the address could not reach
    // a real site even if something other than the fake took it.
    return QStringLiteral("https://videos.invalid/fake/") + QLatin1String(mode);
}

// An address the fake looks up as its own "fake:NAME".
QString FakeLookup(const char* name)
{
    return QStringLiteral("https://videos.invalid/lookup/") + QLatin1String(name);
}

// Routes downloads to the fake and keeps count of its processes. SetUp points the settings at the
// fake and notes how many processes the version check took, the tests then count from there, and
// TearDown first checks that no process is left and then puts the settings back. Tests that need
// another path or source change the settings after SetUp and rely on TearDown to undo it.
class DownloadJobYtDlp : public DownloadJobFixture {
protected:
    // The fixture's own set-up comes first, and TearDown goes the opposite way. The path has to be
    // set before Found() is called, which would otherwise look for a different program.
    void SetUp() override
    {
        DownloadJobFixture::SetUp();
        Settings::Default().SetYtDlpPath(FakeYtDlp::Program());
        Settings::Default().SetStreamSource(QStringLiteral("yt-dlp"));
        // Found once per path, by running it for its version: a process that no download counts.
        ASSERT_TRUE(YtDlpInstallation::Found().has_value());
        // Measured and not assumed, because the version is read once per path: the first test in a
        // process sees a run for it, and later ones may see none.
        versionRuns = fake.Pids().size();
    }

    // The processes the fake started for downloads, and the children they started.
    std::size_t DownloadProcesses() const { return fake.Pids().size() - versionRuns; }
    // The fake counts from its own start, so the version runs are added: with one of them, waiting
    // for 3 download processes means waiting for 4 in all.
    bool WaitForDownloadProcesses(std::size_t count) const { return fake.WaitForPids(versionRuns + count); }

    // The settings are shared by the whole process, so leaving them changed would send later tests
    // to the fake. The check for living processes comes first and covers the tests that do not
    // make it themselves.
    void TearDown() override
    {
        EXPECT_TRUE(fake.NoneLiving()) << "a process of yt-dlp outlived the job";
        Settings::Default().SetStreamSource(QStringLiteral("classic"));
        Settings::Default().SetYtDlpPath(std::nullopt);
        DownloadJobFixture::TearDown();
    }

    // A failed ASSERT returns from this helper only. The file is closed on return, before any
    // download looks at it.
    void WriteOldTarget(const QString& name)
    {
        QFile file(TargetFile(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
        ASSERT_EQ(file.write(OldContent), OldContent.size());
    }

    // Files in the target folder, hidden ones too: yt-dlp's own folder must go as well.
    QStringList EverythingInTargetFolder() const
    {
        // The file x is never made. Its path merely serves to find the folder. The flags add
        // hidden entries and those that are neither files nor folders, such as broken links, while
        // the two dot entries, which are always there, are left out.
        return QDir(QFileInfo(TargetFile(QStringLiteral("x"))).absolutePath())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    FakeYtDlp fake{Today()};
    // Number of processes that were run before the test proper. SetUp fills it in, and the process
    // counts subtract it.
    std::size_t versionRuns = 0;
};

TEST_F(DownloadJobYtDlp, VideoComesThroughTheWindowIntoTheChosenFile)
{
    // Typed without an extension, so the chosen entry supplies .mp4 and the target is clip.mp4.
    answers.SaveAs(TargetFile(QStringLiteral("clip")));
    std::vector<std::pair<qint64, qint64>> reported;
    // The progress slot is connected before the download begins, so the list below can be compared
    // in full, first report included.
    const DownloadRun run = StartAddress(FakeVideo("progress"), false, [&](VideoDownloader& job) {
        QObject::connect(&job, &VideoDownloader::ProgressChanged,
                         [&](VideoDownloader*, const DownloadProgressChangedEventArgs& e) {
                             reported.emplace_back(e.BytesReceived(), e.TotalBytesToReceive());
                         });
    });

    ASSERT_TRUE(run.started);
    ASSERT_EQ(answers.SaveDialogs().size(), 1u);
    const auto& dialog = answers.SaveDialogs().front();
    // The entries share their extension, so the text has to tell the user the quality. The better
    // one comes first and is preselected.
    EXPECT_EQ(dialog.entries, (QStringList{QStringLiteral("MP4 720p, H.264 and AAC (*.mp4)"),
                                           QStringLiteral("MP4 360p, H.264 and AAC (*.mp4)")}));
    EXPECT_EQ(dialog.preselected, 0) << "the highest quality";
    // The proposed name is the video's title with the extension of the preselected entry.
    EXPECT_EQ(dialog.proposedName, QStringLiteral("A fake video.mp4"));
    const QString target = TargetFile(QStringLiteral("clip.mp4"));
    EXPECT_EQ(run.targetPath, target);
    EXPECT_EQ(QFileInfo(run.tempPath).absolutePath(), QFileInfo(target).absolutePath())
        << "downloaded beside the file it is for";
    EXPECT_NE(run.tempPath, target);
    ASSERT_FALSE(run.window.isNull());
    EXPECT_EQ(run.window->windowTitle(), DownloadTexts::TitlePrefix() + QStringLiteral("A fake video"));

    WaitForCompletion(run);
    ExpectCompleted(run);
    EXPECT_EQ(FileContent(target), QByteArrayLiteral("fake video bytes"));
    // The figures come from what yt-dlp reports and not from the file: the fake announces 4000
    // bytes in three steps, although the file it leaves holds the 16 bytes checked above.
    const std::vector<std::pair<qint64, qint64>> expected{{1000, 4000}, {2000, 4000}, {4000, 4000}};
    EXPECT_EQ(reported, expected);
    EXPECT_TRUE(answers.Messages().empty()) << answers.Messages().front().text.toStdString();
    // Hidden entries are counted too, so this also proves that no working folder was left beside
    // the target.
    EXPECT_EQ(EverythingInTargetFolder(), QStringList{QStringLiteral("clip.mp4")});
    EXPECT_TRUE(TemporaryFiles().isEmpty()) << TemporaryFiles().join(u", ").toStdString();
    CloseWindow(run);
}

// Typed or pasted, any web address goes to yt-dlp; what the clipboard brings in by itself is
// still only the service's own addresses.
TEST_F(DownloadJobYtDlp, ThePanelHandsAnyWebAddressToYtDlpWhileTheClipboardKeepsItsRule)
{
    auto* box = FindControl<QLineEdit>(panel, "addressBox");
    auto* videoButton = FindControl<QPushButton>(panel, "videoButton");
    ASSERT_TRUE(box && videoButton);
    // The box is given a service address first, so that an unwanted takeover from the clipboard
    // would show as a change.
    box->setText(QStringLiteral("https://www.youtube.com/watch?v=kept"));
    QGuiApplication::clipboard()->setText(FakeVideo("progress"));
    EXPECT_EQ(box->text(), QStringLiteral("https://www.youtube.com/watch?v=kept"));

    // The very address that was ignored on the clipboard is accepted when it is put into the box,
    // so the rule depends on where the address comes from.
    box->setText(FakeVideo("progress"));
    answers.SaveAs(TargetFile(QStringLiteral("typed")));
    QTest::mouseClick(videoButton, Qt::LeftButton);

    // A click returns no result. The panel empties its box when a download starts, and that is how
    // the test sees the success.
    EXPECT_TRUE(box->text().isEmpty()) << "the download did not start";
    EXPECT_TRUE(answers.Messages().empty()) << answers.Messages().front().text.toStdString();
    // Fatal, because front() below needs an entry.
    ASSERT_EQ(VideoDownloader::ActiveTasks().size(), 1u);
    // Put together by hand, since the panel and not the fixture started this download. The paths
    // stay unset, so the result is looked up by its expected name.
    DownloadRun run;
    {
        // The block ends this reference to the list's entry before the wait, during which the
        // finished task leaves the list.
        const auto& task = VideoDownloader::ActiveTasks().All().front();
        run.task = task;
        // The run does not own the job: it is locked when needed, so keeping it here does not stop
        // the job from being freed.
        run.job = task->Downloader;
        run.window = task->ProgressWindow();
    }
    WaitForCompletion(run);
    ExpectCompleted(run);
    EXPECT_EQ(FileContent(TargetFile(QStringLiteral("typed.mp4"))), QByteArrayLiteral("fake video bytes"));
    CloseWindow(run);
}

// A video of the service in HDR and SDR, dubbed: the dialog starts on the best SDR picture with the
// original sound, or on the original track's AAC.
TEST_F(DownloadJobYtDlp, TheDialogStartsOnTheSdrPictureAndTheOriginalTrack)
{
    const struct {
        bool audio;
        const char* preselected;
    } rows[] = {
        {false, "MKV 2160p, VP9 and Opus (*.mkv)"},
        {true, "M4A audio, AAC 129 kbit/s, English (original) (*.m4a)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.preselected);
        answers.CancelSave();
        const DownloadRun run = StartAddress(FakeLookup("dubbed-hdr"), row.audio);

        EXPECT_FALSE(run.started);
        ASSERT_EQ(answers.SaveDialogs().size(), row.audio ? 2u : 1u);
        const auto& dialog = answers.SaveDialogs().back();
        ASSERT_GE(dialog.preselected, 0);
        EXPECT_EQ(dialog.entries.value(dialog.preselected), QString::fromUtf8(row.preselected))
            << dialog.entries.join(u"; ").toStdString();
        EXPECT_TRUE(dialog.entries.filter(QStringLiteral("HDR")).size() == (row.audio ? 0 : 2))
            << dialog.entries.join(u"; ").toStdString();
    }
    EXPECT_TRUE(answers.Messages().empty());
}

// The browser chosen in the menu lends yt-dlp its cookies for a video the service shows only to a
// visitor it knows; without one, the message names that choice.
TEST_F(DownloadJobYtDlp, TheBrowsersCookiesPassTheServicesCheckOfWhoAsks)
{
    Settings::Default().SetCookiesFromBrowser(std::nullopt);
    const DownloadRun refused = StartAddress(FakeLookup("needs-cookies"), false);
    EXPECT_FALSE(refused.started);
    ASSERT_EQ(answers.Messages().size(), 1u);
    EXPECT_TRUE(answers.Messages().front().text.contains(QStringLiteral("\"Cookies from\"")))
        << answers.Messages().front().text.toStdString();

    Settings::Default().SetCookiesFromBrowser(QStringLiteral("firefox"));
    answers.CancelSave();
    const DownloadRun passed = StartAddress(FakeLookup("needs-cookies"), false);
    Settings::Default().SetCookiesFromBrowser(std::nullopt);
    EXPECT_FALSE(passed.started);
    EXPECT_EQ(answers.SaveDialogs().size(), 1u) << "no offers with the cookies";
    EXPECT_EQ(answers.Messages().size(), 1u);
}

// What yt-dlp warned of that changes what it offers stands under the offers; the rest does not.
TEST_F(DownloadJobYtDlp, YtDlpsWarningsThatMatterStandWithTheOffers)
{
    answers.CancelSave();
    const DownloadRun run = StartAddress(FakeLookup("warns"), false);

    EXPECT_FALSE(run.started);
    ASSERT_EQ(answers.SaveDialogs().size(), 1u);
    EXPECT_EQ(answers.SaveDialogs().front().note,
              QStringLiteral("yt-dlp: [youtube] sErViCe0001: No supported JavaScript runtime could be found"));
    EXPECT_TRUE(answers.Messages().empty());
}

// Audio comes as yt-dlp offers it, without our extraction: the file itself becomes the target.
TEST_F(DownloadJobYtDlp, AudioOffersTheAudioFormatsAndKeepsTheFileAsItComes)
{
    answers.SaveAs(TargetFile(QStringLiteral("sound")));
    const DownloadRun run = StartAddress(FakeVideo("progress"), true);

    ASSERT_TRUE(run.started);
    ASSERT_EQ(answers.SaveDialogs().size(), 1u);
    const auto& dialog = answers.SaveDialogs().front();
    // Checked before the preselected index is used on the list.
    ASSERT_EQ(dialog.entries.size(), 2);
    // The preselected entry is looked up by its index and judged by its extension, so the test
    // does not depend on the order of the entries.
    EXPECT_TRUE(dialog.entries[dialog.preselected].endsWith(QStringLiteral("(*.m4a)")))
        << "the best AAC: " << dialog.entries.join(u"; ").toStdString();
    EXPECT_TRUE(dialog.entries.filter(QStringLiteral("(*.webm)")).size() == 1)
        << dialog.entries.join(u"; ").toStdString();

    WaitForCompletion(run);
    ExpectCompleted(run);
    const QString target = TargetFile(QStringLiteral("sound.m4a"));
    // The fake's bytes are no FLV stream, so they could not have come through the extraction that
    // the classic source uses for audio.
    EXPECT_EQ(FileContent(target), QByteArrayLiteral("fake video bytes"));
    EXPECT_EQ(EverythingInTargetFolder(), QStringList{QStringLiteral("sound.m4a")});
    EXPECT_TRUE(TemporaryFiles().isEmpty()) << TemporaryFiles().join(u", ").toStdString();
    CloseWindow(run);
}

// The mode selects what the fake does during the download, and the flag selects how the user ends
// it.
struct CancelCase {
    const char* name;
    const char* mode;
    bool closeWindow; // otherwise its Cancel button
};

void PrintTo(const CancelCase& given, std::ostream* out)
{
    *out << given.name;
}

class DownloadJobYtDlpCancel : public DownloadJobYtDlp, public ::testing::WithParamInterface<CancelCase> {};

// yt-dlp and every child it started end, its partial files go with the download's own, a file
// already there stays as it was, and nothing is said.
TEST_P(DownloadJobYtDlpCancel, EndsYtDlpAndLeavesNoFile)
{
    WriteOldTarget(QStringLiteral("slow.mp4"));
    answers.SaveAs(TargetFile(QStringLiteral("slow")));
    const DownloadRun run = StartAddress(FakeVideo(GetParam().mode), false);
    ASSERT_TRUE(run.started);
    // The fake's lookup, its download and the child the download started.
    ASSERT_TRUE(WaitForDownloadProcesses(3));
    ASSERT_TRUE(IsRunning(run));

    if (GetParam().closeWindow) {
        answers.PressNext(QMessageBox::Yes);
        run.window->close();
    } else {
        auto* cancel = run.window->findChild<QPushButton*>(QStringLiteral("cancelButton"));
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
    }

    WaitForCompletion(run);
    ExpectDismissed(run);
    EXPECT_TRUE(fake.NoneLiving());
    // Closing asked first; the Cancel button is the answer already.
    EXPECT_EQ(answers.Messages().size(), GetParam().closeWindow ? 1u : 0u);
    EXPECT_EQ(EverythingInTargetFolder(), QStringList{QStringLiteral("slow.mp4")});
    EXPECT_EQ(FileContent(TargetFile(QStringLiteral("slow.mp4"))), OldContent);
    EXPECT_TRUE(TemporaryFiles().isEmpty()) << TemporaryFiles().join(u", ").toStdString();
}

// The last case ignores the polite signal to end, so stopping it takes one that a process cannot
// ignore.
INSTANTIATE_TEST_SUITE_P(Ways, DownloadJobYtDlpCancel,
                         ::testing::Values(CancelCase{"ByCancelButton", "partial-then-hang", false},
                                           CancelCase{"ByClosingTheWindow", "partial-then-hang", true},
                                           CancelCase{"OfAYtDlpThatIgnoresSigterm", "partial-ignores-sigterm", false}),
                         [](const ::testing::TestParamInfo<CancelCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

// The mode makes the fake's download go wrong after its lookup has succeeded, so these failures
// come up while the window is open.
struct FailureCase {
    const char* name;
    const char* mode;
    // What the message says besides the file it names.
    const char* reason;
};

void PrintTo(const FailureCase& given, std::ostream* out)
{
    *out << given.name;
}

class DownloadJobYtDlpFailure : public DownloadJobYtDlp, public ::testing::WithParamInterface<FailureCase> {};

// A download that yt-dlp does not finish is no download: the user hears why, the file already
// there keeps its content, and nothing of the download is left.
TEST_P(DownloadJobYtDlpFailure, TellsWhyAndLeavesTheFileAsItWas)
{
    WriteOldTarget(QStringLiteral("clip.mp4"));
    answers.SaveAs(TargetFile(QStringLiteral("clip")));
    const DownloadRun run = StartAddress(FakeVideo(GetParam().mode), false);
    // The start itself succeeds. The failure is reported later, on completion, unlike a failed
    // lookup, which makes the start return false.
    ASSERT_TRUE(run.started);

    WaitForCompletion(run);
    // The window closes by itself, and the message box tells the reason instead.
    ExpectDismissed(run);
    const auto message = OnlyMessage();
    // The user knows the chosen file and not the temporary one, so it is the target that is named.
    EXPECT_TRUE(message.text.contains(TargetFile(QStringLiteral("clip.mp4")))) << message.text.toStdString();
    EXPECT_TRUE(message.text.contains(QLatin1String(GetParam().reason))) << message.text.toStdString();
    EXPECT_EQ(EverythingInTargetFolder(), QStringList{QStringLiteral("clip.mp4")});
    EXPECT_EQ(FileContent(TargetFile(QStringLiteral("clip.mp4"))), OldContent);
    EXPECT_TRUE(TemporaryFiles().isEmpty()) << TemporaryFiles().join(u", ").toStdString();
}

// The reasons come from different places: the first two are the fake's own error lines, while the
// last is the job's judgement on a file that did arrive but is too small to be a video.
INSTANTIATE_TEST_SUITE_P(Ways, DownloadJobYtDlpFailure,
                         ::testing::Values(FailureCase{"RefusedByTheServer", "fails", "HTTP Error 403: Forbidden"},
                                           FailureCase{"YtDlpDies", "dies", "connection reset by peer"},
                                           FailureCase{"NoFileWhereYtDlpSaysItIs", "no-file", "yt-dlp"},
                                           FailureCase{"AlmostNothingArrives", "tiny", "fewer than 4 bytes"}),
                         [](const ::testing::TestParamInfo<FailureCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

// Holds a complete address, since these cases differ by what the lookup does and not by a download
// mode.
struct LookupFailureCase {
    const char* name;
    QString address;
    const char* reason;
};

void PrintTo(const LookupFailureCase& given, std::ostream* out)
{
    *out << given.name;
}

class DownloadJobYtDlpLookupFailure : public DownloadJobYtDlp,
                                      public ::testing::WithParamInterface<LookupFailureCase> {};

// The lookup's failure is told before any dialog or file: yt-dlp's own last error line.
TEST_P(DownloadJobYtDlpLookupFailure, TellsYtDlpsErrorAndAsksNothing)
{
    const DownloadRun run = StartAddress(GetParam().address, false);

    // The start fails before a file is chosen, so there is no window to dismiss and no old file to
    // protect.
    EXPECT_FALSE(run.started);
    EXPECT_TRUE(answers.SaveDialogs().empty());
    const auto message = OnlyMessage();
    EXPECT_TRUE(message.text.contains(QLatin1String(GetParam().reason))) << message.text.toStdString();
    EXPECT_TRUE(EverythingInTargetFolder().isEmpty());
    EXPECT_TRUE(TemporaryFiles().isEmpty()) << TemporaryFiles().join(u", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DownloadJobYtDlpLookupFailure,
    ::testing::Values(LookupFailureCase{"PageNotFound", FakeLookup("recorded-404"), "HTTP Error 404"},
                      LookupFailureCase{"ProxyRefused", FakeLookup("recorded-refused"), "yt-dlp: "},
                      LookupFailureCase{"NoLookupInTheAnswer", FakeLookup("not-json"), "yt-dlp"},
                      LookupFailureCase{"YtDlpDies", FakeLookup("dies"), "yt-dlp"},
                      LookupFailureCase{"NothingToOffer", FakeLookup("drm-only"), "It lists these formats:"},
                      LookupFailureCase{"Playlist", FakeLookup("playlist"),
                                        "\"Two tones\" is a playlist or a channel of 2 videos"},
                      LookupFailureCase{"LiveStream", FakeLookup("live"), "is a live stream"}),
    [](const ::testing::TestParamInfo<LookupFailureCase>& paramInfo) { return std::string(paramInfo.param.name); });

// The version is read once per path: a second path to the fake, which then says it is old.
TEST_F(DownloadJobYtDlp, AFailureOfAnOldYtDlpSaysHowOldItIsAndHowToUpdateIt)
{
    const QString old = QDir(TemporaryFolderPath()).filePath(QStringLiteral("old-yt-dlp"));
    ASSERT_TRUE(QFile::link(FakeYtDlp::Program(), old));
    qputenv("FAKE_YT_DLP_VERSION", "2023.03.04");
    Settings::Default().SetYtDlpPath(old);
    const DownloadRun run = StartAddress(FakeLookup("traceback"), false);
    QFile::remove(old);

    EXPECT_FALSE(run.started);
    const auto message = OnlyMessage();
    EXPECT_TRUE(message.text.contains(QStringLiteral("ExtractorError"))) << message.text.toStdString();
    EXPECT_TRUE(message.text.contains(QStringLiteral("yt-dlp 2023.03.04 is"))) << message.text.toStdString();
    EXPECT_TRUE(message.text.contains(QStringLiteral("pipx upgrade yt-dlp"))) << message.text.toStdString();
}

// A yt-dlp that does not tell its version keeps the search going until its time limit; the user
// need not wait for it.
TEST_F(DownloadJobYtDlp, TheSearchForAYtDlpThatDoesNotAnswerCanBeCancelled)
{
    // A path of its own again, so that the version is really asked for and no earlier answer is
    // used.
    const QString silent = QDir(TemporaryFolderPath()).filePath(QStringLiteral("silent-yt-dlp"));
    ASSERT_TRUE(QFile::link(FakeYtDlp::Program(), silent));
    // With this value the fake does not answer when it is asked for its version.
    qputenv("FAKE_YT_DLP_VERSION", "hang");
    Settings::Default().SetYtDlpPath(silent);
    // Queued before the start, which does not return while the wait is open.
    answers.CancelWait();
    const DownloadRun run = StartAddress(FakeVideo("progress"), false);

    EXPECT_FALSE(run.started);
    // The search is covered by a wait that the user can cancel, and no second wait for a lookup
    // follows it.
    EXPECT_EQ(answers.WaitOwners().size(), 1u);
    EXPECT_TRUE(answers.Messages().empty()) << answers.Messages().front().text.toStdString();
    EXPECT_TRUE(answers.SaveDialogs().empty());
    // The search ends by itself, and finds a yt-dlp of unknown version.
    const auto found = YtDlpInstallation::Lookup().result();
    // Taking the result blocks until the search is over. The cancel ended the user's wait but not
    // the search, and a program that gives no version still counts as found.
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->Version(), QString());
    // Removed only now, because the search was using the program at this path until its result was
    // there.
    QFile::remove(silent);
}

TEST_F(DownloadJobYtDlp, CancellingTheWaitEndsTheLookup)
{
    // Once the lookup and the child it started run.
    answers.CancelWait([this] { return DownloadProcesses() >= 2; });
    // The lookup hangs by itself, so it can end only through the cancel, which is held back until
    // two processes have been started.
    const DownloadRun run = StartAddress(FakeLookup("hang"), false);

    EXPECT_FALSE(run.started);
    EXPECT_EQ(answers.WaitOwners().size(), 1u);
    // Exactly the lookup and its child: no download was started after the cancel.
    EXPECT_EQ(DownloadProcesses(), 2u);
    EXPECT_TRUE(fake.NoneLiving());
    EXPECT_TRUE(answers.Messages().empty()) << answers.Messages().front().text.toStdString();
    EXPECT_TRUE(answers.SaveDialogs().empty());
}

// Without the user's cancel, the lookup's time limit ends it: the wait closes by itself, the
// message says why, and nothing of yt-dlp is left, also of one that ignores SIGTERM.
TEST_F(DownloadJobYtDlp, ALookupThatTakesTooLongEndsAtItsTimeLimit)
{
    // The first name hangs but can be ended politely, while the second ignores that signal and has
    // to be killed.
    for (const char* name : {"hang", "ignores-sigterm"}) {
        SCOPED_TRACE(name);
        // The counts go on across the passes. The first pass takes the processes from 0 to 2 and
        // the second from 2 to 4, so each is compared with its own start.
        const std::size_t processesBefore = DownloadProcesses();
        const std::size_t messagesBefore = answers.Messages().size();
        // The limit is set on the job before its lookup begins. It is shortened to 2,000
        // milliseconds to keep the test quick, and the message below gives the same limit as 2
        // seconds.
        const DownloadRun run = StartAddress(FakeLookup(name), false,
                                             [](VideoDownloader& job) { job.YtDlpLookupMilliseconds = 2'000; });

        EXPECT_FALSE(run.started);
        ASSERT_EQ(answers.Messages().size(), messagesBefore + 1);
        const QString text = answers.Messages().back().text;
        EXPECT_TRUE(text.contains(QStringLiteral("did not finish looking the address up within 2 seconds")))
            << text.toStdString();
        EXPECT_EQ(DownloadProcesses(), processesBefore + 2) << "the lookup and its child";
        // The start must not return before the processes have ended, and that includes the one
        // that ignores the signal.
        EXPECT_TRUE(fake.NoneLiving());
        EXPECT_TRUE(answers.SaveDialogs().empty());
        EXPECT_TRUE(EverythingInTargetFolder().isEmpty()) << EverythingInTargetFolder().join(u' ').toStdString();
    }
}

// Anything but a web address is refused before yt-dlp is asked: yt-dlp would take a file name or
// a search for one.
TEST_F(DownloadJobYtDlp, RefusesWhatIsNoWebAddress)
{
    // Other schemes, yt-dlp's search prefix, a text that a command line would read as an option,
    // and a web scheme without a host. The last shows that the right beginning alone is not
    // enough.
    for (const QString& address :
         {QStringLiteral("ftp://videos.invalid/fake/progress"), QStringLiteral("file:///etc/passwd"),
          QStringLiteral("ytsearch:cats"), QStringLiteral("--exec=touch owned"), QStringLiteral("https://")}) {
        SCOPED_TRACE(address.toStdString());
        const std::size_t shown = answers.Messages().size();
        const DownloadRun run = StartAddress(address, false);
        EXPECT_FALSE(run.started);
        ASSERT_EQ(answers.Messages().size(), shown + 1);
        // The address is quoted exactly as it was given, so the user recognises what was refused.
        EXPECT_EQ(answers.Messages().back().text, YtDlpTexts::NotAWebAddress(address));
        EXPECT_EQ(answers.Messages().back().caption, YtDlpTexts::NotAWebAddressCaption());
    }
    // Counted after the loop, so it covers the five addresses together. The version run of SetUp
    // is already taken off.
    EXPECT_EQ(DownloadProcesses(), 0u) << "yt-dlp was asked";
}

TEST_F(DownloadJobYtDlp, ChosenButNotFoundSaysHowToInstallItAndWhereToSetItsPath)
{
    const QString missing = QDir(TemporaryFolderPath()).filePath(QStringLiteral("no-yt-dlp-here"));
    Settings::Default().SetYtDlpPath(missing);
    const DownloadRun run = Start(QStringLiteral("mp3-cbr"), false);

    EXPECT_FALSE(run.started);
    const auto message = OnlyMessage();
    EXPECT_EQ(message.text, YtDlpInstallation::NotFoundMessage());
    EXPECT_TRUE(message.text.contains(missing)) << message.text.toStdString();
    EXPECT_TRUE(message.text.contains(QStringLiteral("YtDlpPath"))) << message.text.toStdString();
    EXPECT_TRUE(message.text.contains(QDir::toNativeSeparators(Settings::Default().FileName())))
        << message.text.toStdString();
    EXPECT_TRUE(message.text.contains(QStringLiteral("pipx install yt-dlp"))) << message.text.toStdString();
    EXPECT_TRUE(StreamRequests().isEmpty());
}

// The setting is what the user wrote, ytDlpThere says whether the configured path leads to a
// program, and expectYtDlp is the source that must result from the two.
struct SourceCase {
    const char* name;
    const char* setting;
    bool ytDlpThere;
    bool expectYtDlp;
};

void PrintTo(const SourceCase& given, std::ostream* out)
{
    *out << given.name;
}

class DownloadJobSource : public DownloadJobYtDlp, public ::testing::WithParamInterface<SourceCase> {};

// The setting decides which source looks a service address up; automatic takes yt-dlp only when
// it is there.
TEST_P(DownloadJobSource, TheSettingChoosesWhoLooksTheVideoUp)
{
    const SourceCase& given = GetParam();
    // Replaces the source chosen in SetUp. TearDown puts it back together with the path.
    Settings::Default().SetStreamSource(QLatin1String(given.setting));
    // A path that leads nowhere makes yt-dlp missing for the test, whatever is installed on the
    // machine.
    if (!given.ytDlpThere)
        Settings::Default().SetYtDlpPath(QDir(TemporaryFolderPath()).filePath(QStringLiteral("no-yt-dlp-here")));
    // The question is who does the lookup, and that is settled once the dialog appears, so the
    // dialog is cancelled and nothing is downloaded.
    answers.CancelSave();
    const DownloadRun run = Start(QStringLiteral("mp3-cbr"), false);

    EXPECT_FALSE(run.started);
    // The version run does not count here, so a process means that yt-dlp was really asked about
    // the video.
    EXPECT_EQ(DownloadProcesses() > 0, given.expectYtDlp);
    // The counterpart to the check above: the service sees a request for this video exactly when
    // yt-dlp was not used. Together they show that one source did the lookup and the other was
    // left alone.
    EXPECT_EQ(service->Log().filter(QStringLiteral("mp3-cbr")).isEmpty(), given.expectYtDlp)
        << service->Log().join(u'\n').toStdString();
}

// The fake is there in four of the cases. With it, "automatic" and an unknown value both lead to
// yt-dlp, while "classic" passes it over. Without it, "automatic" goes back to the classic source
// and shows no error.
INSTANTIATE_TEST_SUITE_P(Settings, DownloadJobSource,
                         ::testing::Values(SourceCase{"ClassicWithYtDlpThere", "classic", true, false},
                                           SourceCase{"AutomaticWithYtDlpThere", "automatic", true, true},
                                           SourceCase{"AutomaticWithoutYtDlp", "automatic", false, false},
                                           SourceCase{"UnknownValueIsAutomatic", "something else", true, true},
                                           SourceCase{"YtDlp", "yt-dlp", true, true}),
                         [](const ::testing::TestParamInfo<SourceCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

} // namespace
