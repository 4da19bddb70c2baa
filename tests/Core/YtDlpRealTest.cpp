// SPDX-License-Identifier: MIT

// Debian's yt-dlp and a current one (../shared/tools beside the checkout, where it is there) against
// a web server of this test on 127.0.0.1: direct files and a DASH manifest through its generic
// extractor, and separate picture and sound merged by it with ffmpeg. Nothing leaves the machine:
// "--proxy ''" keeps yt-dlp off any proxy of the environment, and every address is local.
#include "Core/Sources/YtDlp/YtDlpChoice.h"
#include "Core/Sources/YtDlp/YtDlpDownloadClient.h"
#include "Core/Sources/YtDlp/YtDlpException.h"
#include "Core/Sources/YtDlp/YtDlpLookup.h"

#include "tests/support/LocalFileServer.h"
#include "TransferRecorder.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/FileBytes.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/StreamCodecs.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/VideoServiceProcess.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <filesystem>
#include <ostream>

namespace Quintrel::VideoDownload::Core {
namespace {

using Testing::ChildProcess;
using Testing::ReadFileBytes;
using Testing::TemporaryFolder;
using Testing::VideoServiceProcess;
using Testing::StreamCodecs;

// Takes real files through the whole path of a download, once for each yt-dlp listed at the end.
// SetUp finds the program and fills the folder www, which the server hands out; Lookup turns an
// address into a video, YtDlpChoice turns that into offers, and Download saves an offer into the
// folder out. Where formats with set ids are needed, the video is built from a recorded answer and
// points to files on the same server. The checks look at the codecs or bytes of the result and
// often at what else is left in out.
const QString NoProxy = QString(QLatin1String(""));

struct YtDlpRow {
    // Becomes the end of the test's name, and one test compares it with "Current" to know which
    // warnings to expect.
    const char* name;
    // Empty: the yt-dlp on PATH, Debian's.
    const char* program;
};

// GoogleTest finds this function by the type of its argument and prints the name in its messages
// instead of the bytes of the struct.
void PrintTo(const YtDlpRow& row, std::ostream* out)
{
    *out << row.name;
}

// GoogleTest creates a new object for each test, so each has its own folders and server and starts
// with an empty out.
class RealYtDlp : public ::testing::TestWithParam<YtDlpRow> {
protected:
    void SetUp() override
    {
        const QString program = QString::fromUtf8(GetParam().program);
        // Only a program given by path may be missing. With an empty path the search goes on to
        // PATH, and finding nothing there is a failure, not a skip. Skipping returns from SetUp,
        // and the test's body does not run.
        if (!program.isEmpty() && !QFileInfo(program).isExecutable())
            GTEST_SKIP() << "no current yt-dlp at " << program.toStdString() << "; these cases ran with Debian's only";
        ytDlp = YtDlpExecutable::Find(program);
        ASSERT_TRUE(ytDlp.has_value()) << "yt-dlp is not on PATH; ./test installs it (Debian package yt-dlp).";
        // ffmpeg is needed twice: to make the served files below, and by yt-dlp to merge picture
        // and sound.
        ASSERT_TRUE(ChildProcess::FindOnPath("ffmpeg").has_value()) << "./test installs ffmpeg.";
        for (const char* name : {"mp3-cbr.flv", "video.mp4"})
            std::filesystem::copy_file(VideoServiceProcess::StreamFile(QLatin1String(name)).toStdString(),
                                       www.File(name));
        // The sound alone, copied without encoding it again, so it keeps the codec that the tests
        // expect to find after a download.
        Ffmpeg({"-i", www.File("video.mp4"), "-vn", "-c:a", "copy", www.File("audio.m4a")});
        // This one is encoded anew as Opus, to have a WebM file that holds sound only.
        Ffmpeg({"-i", www.File("video.mp4"), "-vn", "-c:a", "libopus", www.File("audio.webm")});
        Ffmpeg({"-i", www.File("video.mp4"), "-an", "-c:v", "copy", www.File("picture.mp4")});
        // Picture and sound are both mapped, so the manifest lists them as separate streams.
        // ffmpeg writes the segments beside the manifest, where the server finds them too.
        Ffmpeg({"-i", www.File("video.mp4"), "-map", "0:v", "-map", "0:a", "-c", "copy", "-f", "dash",
                www.File("manifest.mpd")});
    }

    // An ASSERT here returns from this function only, and SetUp goes on with the next file. The
    // failure still counts as fatal, so the test's body is not run.
    static void Ffmpeg(std::vector<std::string> arguments)
    {
        // "-y" lets ffmpeg overwrite a file without asking, as nobody is there to answer, and "-v
        // error" keeps its output to real errors.
        arguments.insert(arguments.begin(), {"ffmpeg", "-v", "error", "-y"});
        ASSERT_EQ(ChildProcess::Run(arguments).exitCode, 0);
    }

    QString Address(const char* path) const { return server.Address(QLatin1String(path)).toString(); }
    QString Target(const char* name) const { return QString::fromStdString(out.File(name)); }

    // A failed lookup leaves as a YtDlpException, which the test of the missing file relies on.
    // The warnings are lost with the local object, so a test that needs them makes its own
    // YtDlpLookup.
    YtDlpVideo Lookup(const char* path)
    {
        YtDlpLookup lookup(*ytDlp, NoProxy);
        return lookup.Run(Address(path));
    }

    // Downloads an offer into the target and waits for the completion, which must be a success.
    void Download(const YtDlpVideo& video, const StreamOffer& offer, const QString& target)
    {
        YtDlpDownloadClient client(*ytDlp, NoProxy);
        // Attached before the download starts, so that no report is missed.
        TransferRecorder recorder(client);
        client.DownloadFileAsync(video, offer, target);
        // Without a completion the list would be empty and the next line would read past its end.
        // The limit is one minute.
        ASSERT_TRUE(recorder.WaitForCompletion(60'000));
        ASSERT_FALSE(recorder.completions[0].Error().has_value()) << recorder.completions[0].Error()->what();
        ASSERT_FALSE(recorder.progress.empty());
        // However the sizes were estimated on the way, the last report must stand at the full
        // total.
        EXPECT_EQ(recorder.progress.back().BytesReceived(), recorder.progress.back().TotalBytesToReceive());
    }

    // Only the downloads: yt-dlp's folders and partial files are gone.
    QStringList Left() const
    {
        // Hidden entries are included, so that a leftover whose name begins with a dot is seen as
        // well. Sorting by name gives the comparisons a fixed order.
        return QDir(QString::fromStdString(out.Path().string()))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Empty until SetUp has found the program, and not set when the test is skipped.
    std::optional<YtDlpExecutable> ytDlp;
    TemporaryFolder www;
    TemporaryFolder out;
    // Must be declared after www, since members are constructed in order and the server needs the
    // folder's path. Destruction goes the other way, so the server is gone before its folder is.
    LocalFileServer server{QString::fromStdString(www.Path().string())};
};

TEST_P(RealYtDlp, ADirectFlvFileIsLookedUpOfferedAndDownloaded)
{
    const YtDlpVideo video = Lookup("mp3-cbr.flv");

    EXPECT_EQ(video.Title(), QStringLiteral("mp3-cbr"));
    const YtDlpChoice videoChoice(video, false, YtDlpChoice::FfmpegOnPath());
    ASSERT_EQ(videoChoice.Offers().size(), 1u);
    EXPECT_EQ(videoChoice.Offers()[0].Extension, QStringLiteral("flv"));
    // The second argument asks for sound only. The one FLV file then gives an offer whose sound
    // has to be taken out of it, whereas the video offer is the file as it is.
    const YtDlpChoice audioChoice(video, true, YtDlpChoice::FfmpegOnPath());
    ASSERT_EQ(audioChoice.Offers().size(), 1u);
    EXPECT_TRUE(audioChoice.Offers()[0].ExtractsFlvAudio());

    Download(video, videoChoice.Offers()[0], Target("video.flv"));

    // Equal bytes show that the file was passed on unchanged and not packed anew.
    EXPECT_EQ(ReadFileBytes(out.File("video.flv")), ReadFileBytes(www.File("mp3-cbr.flv")));
    EXPECT_EQ(StreamCodecs(Target("video.flv")), "flv1\nmp3");
    EXPECT_EQ(Left(), QStringList{QStringLiteral("video.flv")});
}

TEST_P(RealYtDlp, ADirectM4aFileIsAudioSavedAsItComes)
{
    const YtDlpVideo video = Lookup("audio.m4a");
    // The last argument says whether ffmpeg is there. Sound that is saved as it comes must be
    // offered without it.
    const YtDlpChoice choice(video, true, false);
    ASSERT_EQ(choice.Offers().size(), 1u);
    EXPECT_EQ(choice.Offers()[0].Extension, QStringLiteral("m4a"));
    EXPECT_FALSE(choice.Offers()[0].ExtractsFlvAudio());

    Download(video, choice.Offers()[0], Target("audio.m4a"));

    EXPECT_EQ(StreamCodecs(Target("audio.m4a")), "aac");
}

// The warnings that change what the user gets come with the lookup, the others do not: 2026.08.19,
// being older than 90 days, warns of its age; 2023.03.04 did not warn of that yet.
TEST_P(RealYtDlp, TheLookupKeepsTheWarningsThatMatter)
{
    // Used directly and not through the fixture's Lookup, because the warnings are read from this
    // object after Run.
    YtDlpLookup lookup(*ytDlp, NoProxy);
    lookup.Run(Address("mp3-cbr.flv"));

    const bool current = std::string(GetParam().name) == "Current";
    // filter keeps the entries that contain the text, so its size is the number of such warnings:
    // one from the current yt-dlp and none from Debian's.
    EXPECT_EQ(lookup.Warnings().filter(QStringLiteral("older than 90 days")).size(), current ? 1 : 0)
        << lookup.Warnings().join(u"\n").toStdString();
    EXPECT_TRUE(lookup.Warnings().filter(QStringLiteral("generic")).isEmpty())
        << lookup.Warnings().join(u"\n").toStdString();
}

TEST_P(RealYtDlp, AnAddressThatFailsGivesYtDlpsError)
{
    try {
        Lookup("missing.mp4");
        FAIL() << "no failure";
    } catch (const YtDlpException& error) {
        const std::string message = error.what();
        // The message must begin with the program's name and go straight on with yt-dlp's own
        // text, without its "ERROR: " mark.
        EXPECT_EQ(message.rfind("yt-dlp: [generic] ", 0), 0u) << message;
        EXPECT_NE(message.find("HTTP Error 404"), std::string::npos) << message;
        // The request to report a bug that yt-dlp may add to an error must have been cut off.
        EXPECT_EQ(message.find("please report"), std::string::npos) << message;
    }
}

// yt-dlp's answer with these formats, in the shape of a lookup that Debian's yt-dlp recorded.
YtDlpVideo RecordedAnswerWith(const QJsonArray& formats)
{
    QFile recorded(QStringLiteral(TEST_DATA_DIR "/ytdlp/generic-mp4.json"));
    EXPECT_TRUE(recorded.open(QIODevice::ReadOnly));
    QJsonObject answer = QJsonDocument::fromJson(recorded.readAll()).object();
    // These keys describe the one format of the recorded file. They are taken out so that the
    // answer speaks of nothing but the formats given here.
    for (const char* key : {"requested_downloads", "format_id", "url", "ext", "protocol", "vcodec", "format",
                            "video_ext", "audio_ext", "direct"})
        answer.remove(QLatin1String(key));
    answer[QStringLiteral("formats")] = formats;
    return YtDlpVideo::FromJson(QJsonDocument(answer).toJson());
}

// A video whose picture and sound are separate formats on this server.
YtDlpVideo SeparatePictureAndSound(const QString& picture, const QString& sound)
{
    using L1 = QLatin1String;
    // "none" as a codec marks what a format lacks: 140 has no picture and 134 no sound. Neither is
    // a whole video, so an offer has to join them.
    return RecordedAnswerWith(QJsonArray{QJsonObject{{L1("format_id"), L1("140")},
                                                     {L1("url"), sound},
                                                     {L1("ext"), L1("m4a")},
                                                     {L1("protocol"), L1("http")},
                                                     {L1("vcodec"), L1("none")},
                                                     {L1("acodec"), L1("mp4a.40.2")},
                                                     {L1("abr"), 64}},
                                         QJsonObject{{L1("format_id"), L1("134")},
                                                     {L1("url"), picture},
                                                     {L1("ext"), L1("mp4")},
                                                     {L1("protocol"), L1("http")},
                                                     {L1("vcodec"), L1("avc1.42c00d")},
                                                     {L1("acodec"), L1("none")},
                                                     {L1("height"), 144},
                                                     {L1("width"), 176}}});
}

// An audio-only format whose id is also an extension ("webm", as yt-dlp names a direct file's
// format): "-f webm" would mean "the best WebM with picture and sound", which is not there.
TEST_P(RealYtDlp, AnAudioFormatWhoseIdIsAnExtensionIsDownloaded)
{
    using L1 = QLatin1String;
    // The format really has this id and points to the Opus file made in SetUp, so the download
    // works only if the id is matched as an id.
    const YtDlpVideo video = RecordedAnswerWith(QJsonArray{QJsonObject{{L1("format_id"), L1("webm")},
                                                                       {L1("url"), Address("audio.webm")},
                                                                       {L1("ext"), L1("webm")},
                                                                       {L1("protocol"), L1("http")},
                                                                       {L1("vcodec"), L1("none")},
                                                                       {L1("acodec"), L1("opus")}}});
    const YtDlpChoice choice(video, true, false);
    ASSERT_EQ(choice.Offers().size(), 1u);
    // Makes sure that the case is still the one meant: with another id the download would prove
    // nothing about extensions.
    ASSERT_EQ(choice.Offers()[0].Id, QStringLiteral("webm"));

    Download(video, choice.Offers()[0], Target("audio.webm"));

    EXPECT_EQ(StreamCodecs(Target("audio.webm")), "opus");
    EXPECT_EQ(Left(), QStringList{QStringLiteral("audio.webm")});
}

TEST_P(RealYtDlp, SeparatePictureAndSoundAreMergedIntoOneMp4)
{
    const YtDlpVideo video = SeparatePictureAndSound(Address("picture.mp4"), Address("audio.m4a"));
    // ffmpeg is given as present, because the separate formats can only be offered together if
    // something can merge them.
    const YtDlpChoice choice(video, false, true);
    ASSERT_EQ(choice.Offers().size(), 1u);
    // The picture's id comes first and the sound's second, although the answer lists the sound
    // first.
    ASSERT_EQ(choice.Offers()[0].Id, QStringLiteral("134+140"));
    ASSERT_EQ(choice.Offers()[0].Extension, QStringLiteral("mp4"));

    Download(video, choice.Offers()[0], Target("merged.mp4"));

    EXPECT_EQ(StreamCodecs(Target("merged.mp4")), "aac\nh264");
    // The two parts loaded before the merge must be gone, leaving only the finished file.
    EXPECT_EQ(Left(), QStringList{QStringLiteral("merged.mp4")});
}

TEST_P(RealYtDlp, ADashManifestsPictureAndSoundAreMergedIntoOneMp4)
{
    const YtDlpVideo video = Lookup("manifest.mpd");
    const YtDlpChoice choice(video, false, true);
    ASSERT_EQ(choice.Offers().size(), 1u);
    // The ids come from the manifest and are not fixed here, so only the "+" is checked, which
    // shows that two formats are joined.
    ASSERT_TRUE(choice.Offers()[0].Id.contains(u'+'));

    Download(video, choice.Offers()[0], Target("dash.mp4"));

    EXPECT_EQ(StreamCodecs(Target("dash.mp4")), "aac\nh264");
    EXPECT_EQ(Left(), QStringList{QStringLiteral("dash.mp4")});
}

TEST_P(RealYtDlp, CancelLeavesNoPartialFile)
{
    const YtDlpVideo video = Lookup("mp3-cbr.flv");
    // The same file, sent slowly, so that the download is still running when it is cancelled.
    QJsonObject answer = QJsonDocument::fromJson(video.Json()).object();
    QJsonArray formats = answer.value(QStringLiteral("formats")).toArray();
    QJsonObject format = formats[0].toObject();
    format[QStringLiteral("url")] = Address("slow/mp3-cbr.flv");
    // Qt's JSON values are copies, so the changed format has to be put back into the array, and
    // the array into the answer, for the new address to count.
    formats[0] = format;
    answer[QStringLiteral("formats")] = formats;
    const YtDlpVideo slow = YtDlpVideo::FromJson(QJsonDocument(answer).toJson());
    YtDlpDownloadClient client(*ytDlp, NoProxy);
    TransferRecorder recorder(client);
    client.DownloadFileAsync(slow, YtDlpChoice(slow, false, false).Offers()[0], Target("video.flv"));
    // The first report shows that the transfer is running. A completion ends the wait too, so that
    // a download that failed early does not use up the whole minute.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.progress.empty() || !recorder.completions.empty(); }, 60'000));

    client.CancelAsync();
    ASSERT_TRUE(recorder.WaitForCompletion(60'000));

    EXPECT_TRUE(recorder.completions[0].Cancelled());
    // The target itself stays after a cancel but holds no bytes, and nothing else lies beside it.
    EXPECT_EQ(Left(), QStringList{QStringLiteral("video.flv")});
    EXPECT_TRUE(ReadFileBytes(out.File("video.flv")).empty());
}

// Runs each TEST_P above once for each row, with the row's name at the end of the test's name, as
// in CancelLeavesNoPartialFile/Debian. The empty path of the first row means the yt-dlp on PATH.
INSTANTIATE_TEST_SUITE_P(Versions, RealYtDlp,
                         ::testing::Values(YtDlpRow{"Debian", ""}, YtDlpRow{"Current", CURRENT_YT_DLP}),
                         [](const ::testing::TestParamInfo<YtDlpRow>& paramInfo) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name must be there once, so a new row needs a name of that
                             // kind.
                             return std::string(paramInfo.param.name);
                         });

} // namespace
} // namespace Quintrel::VideoDownload::Core
