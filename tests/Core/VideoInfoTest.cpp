// SPDX-License-Identifier: MIT

#include "Core/HttpRequestException.h"
#include "Core/Sources/Classic/VideoInfo.h"
#include "Core/Sources/Classic/VideoInfoException.h"

#include "Host/Framework/UserCancelException.h"

#include "tests/support/ProcessResources.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/VideoServiceProcess.h"

#include <gtest/gtest.h>

#include <QUrl>
#include <QUrlQuery>

#include <future>
#include <optional>
#include <string>
#include <vector>

namespace Quintrel::VideoDownload::Core {
namespace {

using Framework::ComponentModel::UserCancelException;
using Framework::Threading::CancellationToken;
using Testing::ProcessResources;
using Testing::VideoServiceProcess;

// Runs VideoInfo::Create against a local service process that stands in as the proxy, so
// youtube.com addresses are answered by it. The video id in the page address picks the prepared
// answer. Tests then compare the title and streams, the exception, or the service's own log of
// requests. Each test has its own service, so a log holds only what that test caused. The last
// tests run the lookup on a worker thread and end it by stopping the service or cancelling.
QString PageOf(const QString& videoId)
{
    return QStringLiteral("http://youtube.com/watch?v=") + videoId;
}

// Keeps order and repeats, so one comparison checks which streams came, how many, and in what
// sequence.
std::vector<int> ItagsOf(const std::vector<VideoStreamFormat>& formats)
{
    std::vector<int> itags;
    for (const VideoStreamFormat& format : formats)
        itags.push_back(format.Itag());
    return itags;
}

// The stream file named in a stream address's query, as the service serves it.
QString StreamNameOf(const VideoStreamFormat& format)
{
    // An address without a stream item gives an empty string, which then fails the comparison with
    // a file name.
    return QUrlQuery(QUrl(format.Url())).queryItemValue(QStringLiteral("stream"));
}

class VideoInfoLookup : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the process starts afresh and its log
    // begins empty. Tests that expect an empty log depend on this.
    VideoServiceProcess service;
};

TEST_F(VideoInfoLookup, GoodAnswerGivesTheCleanedTitleAndTheStreamsInMapOrder)
{
    const VideoInfo info = VideoInfo::Create(PageOf(QStringLiteral("all-formats")));

    EXPECT_EQ(info.PageAddress(), PageOf(QStringLiteral("all-formats")));
    // Control and format characters gone, both slashes made dashes, blanks trimmed.
    EXPECT_EQ(info.Title(), QStringLiteral("Tones - colour bars - noise"));
    const std::vector<VideoStreamFormat> formats = info.Formats();
    // The entry with code 0 is kept in its place between 5 and 34, although its type is Unknown.
    EXPECT_EQ(ItagsOf(formats), (std::vector<int>{35, 18, 5, 43, 5, 0, 34}));
    // An assertion that ends the test, since the lines below index up to 5 and would read past the
    // end of a shorter list.
    ASSERT_EQ(formats.size(), 7u);
    // The two streams of itag 5 stay two, each with its own address.
    EXPECT_EQ(StreamNameOf(formats[2]), QStringLiteral("mp3-cbr.flv"));
    EXPECT_EQ(StreamNameOf(formats[4]), QStringLiteral("mp3-vbr.flv"));
    EXPECT_EQ(formats[5].Type(), YouTubeVideoType::Unknown);
}

// The first stream checks the names of the query items, the second the decoding of the value.
// QUrlQuery does not itself turn a plus sign into a blank, so the blank expected in the second
// signature must already be in the address that the lookup built.
TEST_F(VideoInfoLookup, StreamAddressCarriesTheSignatureDecoded)
{
    const std::vector<VideoStreamFormat> formats = VideoInfo::Create(PageOf(QStringLiteral("all-formats"))).Formats();
    const QUrlQuery first(QUrl(formats.at(0).Url()));
    EXPECT_EQ(first.queryItemValue(QStringLiteral("signature")), QStringLiteral("35AA.35BB"));
    // The value must stand under "signature" alone; a "sig" item left in the address fails here.
    EXPECT_FALSE(first.hasQueryItem(QStringLiteral("sig")));
    EXPECT_EQ(first.queryItemValue(QStringLiteral("itag")), QStringLiteral("35"));
    EXPECT_TRUE(formats.at(0).Url().startsWith(QStringLiteral("http://streams.youtube.com/videoplayback?")));
    // "+/=" was encoded in the entry; decoded twice it reads as a blank, a slash and an equals sign.
    EXPECT_EQ(QUrlQuery(QUrl(formats.at(1).Url())).queryItemValue(QStringLiteral("signature"), QUrl::FullyDecoded),
              QStringLiteral("18AA /=18BB"));
}

TEST_F(VideoInfoLookup, AudioFormatsAreTheFlashStreamsInOrder)
{
    const VideoInfo info = VideoInfo::Create(PageOf(QStringLiteral("all-formats")));
    // From 35, 18, 5, 43, 5, 0, 34 the codes 18, 43 and 0 drop out. The rest keep their order, and
    // both streams of code 5 remain.
    EXPECT_EQ(ItagsOf(info.AudioFormats()), (std::vector<int>{35, 5, 5, 34}));
}

TEST_F(VideoInfoLookup, FormatListsAreNewCopiesOnEveryRead)
{
    const VideoInfo info = VideoInfo::Create(PageOf(QStringLiteral("all-formats")));
    std::vector<VideoStreamFormat> formats = info.Formats();
    // Changes an element, the length and then the whole audio list, so that storage shared with
    // the object would show in one of the reads below.
    formats.front().SetItag(22);
    formats.front().SetUrl(QStringLiteral("http://elsewhere.test/"));
    formats.pop_back();
    std::vector<VideoStreamFormat> audio = info.AudioFormats();
    audio.clear();

    EXPECT_EQ(ItagsOf(info.Formats()), (std::vector<int>{35, 18, 5, 43, 5, 0, 34}));
    EXPECT_NE(info.Formats().front().Url(), QStringLiteral("http://elsewhere.test/"));
    EXPECT_EQ(info.AudioFormats().size(), 4u);
}

// One row of the table of answers: the video id, and either the streams and title of a lookup
// that succeeds or a part of the message of one that fails.
struct AnswerCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    std::string name;
    QString videoId;
    // Decides which branch the test takes: a value means the lookup must succeed, nullopt that it
    // must throw.
    std::optional<QString> title;
    std::vector<int> itags;
    // Compared as a substring. A failing row needs some text here, because an empty string is
    // contained in every message.
    QString message;
};

// Leaves the message empty, as the success branch never reads it.
AnswerCase Success(const std::string& name, const char* videoId, const char* title, std::vector<int> itags)
{
    return {name, QString::fromUtf8(videoId), QString::fromUtf8(title), std::move(itags), QString()};
}

// The missing title is what marks the row as a failure; the empty list of codes is not looked at.
AnswerCase Failure(const std::string& name, const char* videoId, const char* message)
{
    return {name, QString::fromUtf8(videoId), std::nullopt, {}, QString::fromUtf8(message)};
}

// Every row gets its own service process, so no row sees the requests of another.
class VideoInfoAnswer : public ::testing::TestWithParam<AnswerCase> {
protected:
    VideoServiceProcess service;
};

TEST_P(VideoInfoAnswer, GivesTheStreamsOrFailsWithAReadableMessage)
{
    const AnswerCase& row = GetParam();
    // Tests whether a title is present, not whether it is empty.
    if (row.title) {
        const VideoInfo info = VideoInfo::Create(PageOf(row.videoId));
        EXPECT_EQ(info.Title(), *row.title);
        EXPECT_EQ(ItagsOf(info.Formats()), row.itags);
        return;
    }
    try {
        VideoInfo::Create(PageOf(row.videoId));
        // FAIL records the failure and returns; it does not throw by default, so the handler below
        // does not mistake it for the expected exception.
        FAIL() << "the lookup succeeded";
    } catch (const std::runtime_error& error) {
        // Both kinds of lookup failure arrive here as std::runtime_error. An exception of another
        // type passes the handler and GoogleTest reports the row as failed. The full message is
        // printed on a mismatch.
        EXPECT_TRUE(QString::fromStdString(error.what()).contains(row.message)) << error.what();
    }
}

// Rows that lie close together mark the borders. An empty stream map is a video with no streams,
// while a missing one is an error. Code 0 is accepted and 300 refused, the range being 0 to 255. A
// title that cleans to nothing, "." or ".." is replaced by the video id, which is why those rows
// repeat the id as title. The followed redirect must end at the same title and codes as the first
// row.
INSTANTIATE_TEST_SUITE_P(
    Answers, VideoInfoAnswer,
    ::testing::Values(
        Success("Mp3Video", "mp3-cbr", "Tones with MP3 audio at a constant bit rate", {5, 18, 43}),
        Failure("PrivateVideoGivesTheServiceReason", "private-video", "This video is private."),
        Failure("NoTitle", "no-title", "holds no title"),
        Success("TitleThatCleansToNothingIsTheVideoId", "title-cleans-to-nothing", "title-cleans-to-nothing", {5}),
        Success("TitleDotIsTheVideoId", "title-dot", "title-dot", {5}),
        Success("TitleDotDotIsTheVideoId", "title-dot-dot", "title-dot-dot", {5}),
        Failure("NoStreamMap", "no-stream-map", "holds no list of streams"),
        Success("EmptyStreamMapIsAVideoWithoutStreams", "empty-stream-map", "A video without streams", {}),
        Success("NoFlashStream", "no-flash-stream", "A video without an FLV stream", {18, 43}),
        Success("TextBeforeTheFirstEntryIsNoStream", "text-before-first-url", "Text before the first entry", {5}),
        Success("BlankPieceAfterATrailingSeparatorIsSkipped", "trailing-url",
                "A blank piece after a trailing separator", {5}),
        Success("QualityMarkerInAnyCase", "quality-in-capitals", "Quality in capitals", {5, 18}),
        Failure("EntryWithoutQuality", "no-quality", "Entry 2 of the video service's stream list has no quality"),
        Success("FormatCodeWithBlanks", "itag-with-spaces", "Format code with blanks", {18}),
        Success("FormatCodeZero", "itag-0", "Format code 0", {0}),
        Failure("FormatCodeAbove255", "itag-300", "has the format code \"300\", which is not a number from 0 to 255"),
        Failure("FormatCodeMissing", "itag-missing", "Entry 1 of the video service's stream list has no format code"),
        Failure("FormatCodeNotANumber", "itag-not-a-number", "has the format code \"five\""),
        Failure("RelativeAddress", "relative-address",
                "Entry 2 of the video service's stream list has no valid address"),
        Failure("FileAddress", "file-address", "points to a \"file:\" address, not to a web address"),
        Failure("FtpAddress", "ftp-address", "points to a \"ftp:\" address"),
        Failure("DataAddress", "data-address", "points to a \"data:\" address"),
        Failure("UnknownVideo", "no-such-video", "www.youtube.com answered with HTTP status 404 (Not Found)"),
        Success("RedirectIsFollowed", "info-redirect", "Tones with MP3 audio at a constant bit rate", {5, 18, 43}),
        Failure("RedirectToAFileAddressIsRefused", "info-redirect-to-file",
                "www.youtube.com redirected the request to \"file:///etc/passwd\", which is not a web address."),
        Failure("EndlessRedirectIsRefused", "info-redirect-loop",
                "www.youtube.com redirected the request too often (50 times in a row).")),
    [](const ::testing::TestParamInfo<AnswerCase>& paramInfo) { return paramInfo.param.name; });

TEST_F(VideoInfoLookup, EveryFailureIsAnExceptionOfTheLookup)
{
    // An answer that came but cannot be used gives one type, an HTTP error status the other, so
    // callers can tell them apart.
    EXPECT_THROW(VideoInfo::Create(PageOf(QStringLiteral("no-title"))), VideoInfoException);
    EXPECT_THROW(VideoInfo::Create(PageOf(QStringLiteral("no-such-video"))), HttpRequestException);
}

TEST_F(VideoInfoLookup, VideoIdGoesIntoTheRequestEncoded)
{
    // The id in the page address decodes to "a&b#c d" and ends before "&t=42". The service has no
    // such video, so the lookup throws; what matters is the request it logged.
    EXPECT_THROW(VideoInfo::Create(QStringLiteral("http://youtube.com/watch?v=a%26b%23c%20d&t=42")),
                 HttpRequestException);
    // The service decoded one whole id: nothing of it cut the request or became a parameter of its own.
    EXPECT_TRUE(service.WaitForLog(QStringLiteral("video_id=\"a&b#c d\"")));
    // Encoded again, the ampersand, hash and blank travel as %26, %23 and %20. The log is read
    // only after the wait above has seen the request arrive.
    EXPECT_TRUE(service.Log().join(u'\n').contains(
        QStringLiteral("&video_id=a%26b%23c%20d&el=detailpage&ps=default&eurl=&gl=US&hl=en")));
}

TEST_F(VideoInfoLookup, RequestHasTheTemplateOfTheService)
{
    VideoInfo::Create(PageOf(QStringLiteral("mp3-cbr")));
    // The ampersand straight after the question mark and the empty eurl are part of the expected
    // text, so tidying the request address breaks this match.
    EXPECT_TRUE(service.WaitForLog(QStringLiteral(
        "GET http://www.youtube.com/get_video_info?&video_id=mp3-cbr&el=detailpage&ps=default&eurl=&gl=US&hl=en -> 200")));
}

TEST_F(VideoInfoLookup, PageWithoutVideoIdAsksWithAnEmptyIdAndTheServiceDecides)
{
    // The type shows that the failure came from the HTTP exchange: a missing id is not refused
    // beforehand, and the log confirms that an empty one was sent.
    EXPECT_THROW(VideoInfo::Create(QStringLiteral("http://youtube.com/watch?feature=share")), HttpRequestException);
    EXPECT_TRUE(service.WaitForLog(QStringLiteral("video_id=\"\"")));
}

TEST_F(VideoInfoLookup, AddressThatIsNotAbsoluteFailsWithoutARequest)
{
    try {
        // The id is one that succeeds elsewhere, so only the missing scheme can be the cause.
        VideoInfo::Create(QStringLiteral("youtube.com/watch?v=mp3-cbr"));
        FAIL() << "the lookup succeeded";
    } catch (const VideoInfoException& error) {
        EXPECT_STREQ(error.what(), "\"youtube.com/watch?v=mp3-cbr\" is not a complete web address.");
    }
    EXPECT_TRUE(service.Log().isEmpty());
}

TEST_F(VideoInfoLookup, ProxyThatCannotBeReachedIsNamed)
{
    // The service is the proxy; once stopped, its port refuses connections.
    service.Stop();
    // The exact text is compared, with the port filled in from Address(), which is read after the
    // service has stopped.
    try {
        VideoInfo::Create(PageOf(QStringLiteral("mp3-cbr")));
        FAIL() << "the lookup succeeded";
    } catch (const HttpRequestException& error) {
        EXPECT_EQ(QString::fromStdString(error.what()),
                  QStringLiteral("The proxy 127.0.0.1:%1 could not be reached: Connection refused.")
                      .arg(service.Address().port()));
    }
}

TEST_F(VideoInfoLookup, LookupOnAWorkerThreadEndsWhenTheUnansweredConnectionCloses)
{
    // As after a cancelled wait: the worker is left alone, and must end by itself.
    auto lookup = std::async(std::launch::async,
                             [] { return VideoInfo::Create(PageOf(QStringLiteral("never-answers"))); });
    // Once the request is logged the worker is known to be waiting for an answer, so the time
    // measured next is not spent on starting up.
    ASSERT_TRUE(service.WaitForLog(QStringLiteral("video_id=\"never-answers\"")));
    // A timeout is the expected result here: after 200 ms the lookup must still be running.
    EXPECT_EQ(lookup.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    service.Stop();
    ASSERT_EQ(lookup.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    // get() rethrows the worker's exception on this thread.
    EXPECT_THROW(lookup.get(), HttpRequestException);
}

TEST_F(VideoInfoLookup, CancelEndsTheRequestAndItsConnectionAtOnce)
{
    const auto port = static_cast<std::uint16_t>(service.Address().port());
    // Declared before the future on purpose of lifetime: locals are destroyed in reverse order,
    // and the future from std::async waits for its worker when destroyed, so the token the worker
    // refers to outlives it on every way out.
    CancellationToken cancellation;
    auto lookup = std::async(std::launch::async, [&cancellation] {
        return VideoInfo::Create(PageOf(QStringLiteral("never-answers")), cancellation);
    });
    ASSERT_TRUE(service.WaitForLog(QStringLiteral("video_id=\"never-answers\"")));
    // Without this count of one, the zero at the end would prove nothing.
    EXPECT_EQ(ProcessResources::ConnectionsToPort(port), 1);

    cancellation.Cancel();

    // The service still holds its side open: only the lookup can have ended it.
    ASSERT_EQ(lookup.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_THROW(lookup.get(), UserCancelException);
    // Checked after get(), when the lookup has ended, so a connection still counted would be one
    // it left behind.
    EXPECT_EQ(ProcessResources::ConnectionsToPort(port), 0);
}

TEST_F(VideoInfoLookup, LookupCancelledBeforeItBeginsSendsNothing)
{
    CancellationToken cancellation;
    cancellation.Cancel();
    // The id would give a good answer, so the exception can only come from the token.
    EXPECT_THROW(VideoInfo::Create(PageOf(QStringLiteral("mp3-cbr")), cancellation), UserCancelException);
    EXPECT_TRUE(service.Log().isEmpty()) << service.Log().join(u'\n').toStdString();
}

TEST_F(VideoInfoLookup, LookupOnAWorkerThreadGivesTheSameResult)
{
    auto lookup = std::async(std::launch::async, [] { return VideoInfo::Create(PageOf(QStringLiteral("aac"))); });
    // Blocks until the worker is done; an exception from the lookup would surface here and fail
    // the test.
    const VideoInfo info = lookup.get();
    EXPECT_EQ(info.Title(), QStringLiteral("Tones with AAC audio"));
    EXPECT_EQ(ItagsOf(info.AudioFormats()), (std::vector<int>{35, 34}));
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
