// SPDX-License-Identifier: MIT

// Download jobs through Debian's yt-dlp, as a user runs them: direct files and a DASH manifest from a
// web server of this test on 127.0.0.1, looked up by yt-dlp's generic extractor, checked with ffprobe.
// Nothing leaves the machine: every address is local, and the program gives yt-dlp no proxy for it.
#include "DownloadJobFixture.h"

#include "Presentation/Properties/Settings.h"
#include "Presentation/VideoDownloader.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/LocalFileServer.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/StreamCodecs.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/VideoServiceProcess.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Quintrel::VideoDownload::Core::LocalFileServer;
using Quintrel::VideoDownload::Presentation::Properties::Settings;
using Quintrel::VideoDownload::Testing::ChildProcess;
using Quintrel::VideoDownload::Testing::DownloadJobFixture;
using Quintrel::VideoDownload::Testing::DownloadRun;
using Quintrel::VideoDownload::Testing::ProcessResult;
using Quintrel::VideoDownload::Testing::TemporaryFolder;
using Quintrel::VideoDownload::Testing::VideoServiceProcess;
using Quintrel::VideoDownload::Testing::StreamCodecs;

class DownloadJobRealYtDlp : public DownloadJobFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ChildProcess::FindOnPath("yt-dlp").has_value())
            << "yt-dlp is not on PATH; ./test installs it (Debian package yt-dlp).";
        ASSERT_TRUE(ChildProcess::FindOnPath("ffprobe").has_value()) << "./test installs ffmpeg.";
        DownloadJobFixture::SetUp();
        for (const char* name : {"mp3-cbr.flv", "video.mp4"})
            std::filesystem::copy_file(VideoServiceProcess::StreamFile(QLatin1String(name)).toStdString(),
                                       www.File(name));
        Settings::Default().SetStreamSource(QStringLiteral("yt-dlp"));
        // Debian's yt-dlp is older than 90 days: a user who keeps it has declined the own tools.
        Settings::Default().SetOfferTools(false);
    }

    void TearDown() override
    {
        Settings::Default().SetStreamSource(QStringLiteral("classic"));
        Settings::Default().SetOfferTools(true);
        DownloadJobFixture::TearDown();
    }

    QString Address(const char* path) const { return server.Address(QLatin1String(path)).toString(); }

    // The answer is queued first because the save dialog is answered while StartAddress runs. The
    // checks are EXPECT ones, since GoogleTest's ASSERT macros cannot be used in a function that
    // returns a value; a failed check therefore does not stop the steps after it.
    DownloadRun Complete(const char* path, bool audio, const QString& name)
    {
        answers.SaveAs(TargetFile(name));
        const DownloadRun run = StartAddress(Address(path), audio);
        EXPECT_TRUE(run.started);
        WaitForCompletion(run);
        EXPECT_TRUE(answers.Messages().empty()) << answers.Messages().front().text.toStdString();
        ExpectCompleted(run);
        return run;
    }

    // Must stay declared before server, whose initializer reads this path; in reverse order, the
    // server is also destroyed before its folder.
    TemporaryFolder www;
    LocalFileServer server{QString::fromStdString(www.Path().string())};
};

TEST_F(DownloadJobRealYtDlp, ADirectVideoFileBecomesTheChosenFile)
{
    const DownloadRun run = Complete("video.mp4", false, QStringLiteral("real"));

    ASSERT_EQ(answers.SaveDialogs().size(), 1u);
    EXPECT_EQ(answers.SaveDialogs().front().proposedName, QStringLiteral("video.mp4"));
    // The name was given as "real"; the chosen entry adds ".mp4".
    const QString target = TargetFile(QStringLiteral("real.mp4"));
    EXPECT_EQ(FileContent(target), FileContent(QString::fromStdString(www.File("video.mp4"))));
    EXPECT_EQ(StreamCodecs(target), "aac\nh264");
    EXPECT_EQ(TargetFolderFiles(), QStringList{QStringLiteral("real.mp4")});
    EXPECT_TRUE(TemporaryFiles().isEmpty()) << TemporaryFiles().join(u", ").toStdString();
    CloseWindow(run);
}

// Picture and sound come apart from a DASH manifest, and yt-dlp puts them together with ffmpeg.
TEST_F(DownloadJobRealYtDlp, ADashManifestIsMergedIntoTheChosenFile)
{
    const QString video = QString::fromStdString(www.File("video.mp4"));
    const QString manifest = QString::fromStdString(www.File("manifest.mpd"));
    // Copying the codecs keeps h264 and aac as they are, which the check on the merged file relies
    // on.
    const ProcessResult made = ChildProcess::Run({"ffmpeg", "-v", "error", "-y", "-i", video.toStdString(), "-map",
                                                  "0:v", "-map", "0:a", "-c", "copy", "-f", "dash",
                                                  manifest.toStdString()});
    ASSERT_EQ(made.exitCode, 0) << made.standardError;

    const DownloadRun run = Complete("manifest.mpd", false, QStringLiteral("dash"));

    ASSERT_EQ(answers.SaveDialogs().size(), 1u);
    EXPECT_EQ(answers.SaveDialogs().front().entries.size(), 1) << "one merged offer";
    const QString target = TargetFile(QStringLiteral("dash.mp4"));
    // Merging writes a new container, so the codecs are compared here and not the bytes.
    EXPECT_EQ(StreamCodecs(target), "aac\nh264");
    EXPECT_EQ(TargetFolderFiles(), QStringList{QStringLiteral("dash.mp4")});
    CloseWindow(run);
}

// The FLV comes through yt-dlp, and its audio track out of it through the job's own extraction.
TEST_F(DownloadJobRealYtDlp, AnFlvFilesAudioIsTakenOutAsTheClassicSourceDoes)
{
    const DownloadRun run = Complete("mp3-cbr.flv", true, QStringLiteral("tones.mp3"));

    const QString target = TargetFile(QStringLiteral("tones.mp3"));
    // Equal bytes show that the audio was extracted and not encoded again.
    EXPECT_EQ(FileContent(target), FlvAudioOf(QStringLiteral("mp3-cbr.flv")));
    EXPECT_EQ(StreamCodecs(target), "mp3");
    EXPECT_EQ(TargetFolderFiles(), QStringList{QStringLiteral("tones.mp3")});
    EXPECT_TRUE(TemporaryFiles().isEmpty()) << TemporaryFiles().join(u", ").toStdString();
    CloseWindow(run);
}

} // namespace
