// SPDX-License-Identifier: MIT

#include "Core/Sources/YtDlp/YtDlpChoice.h"
#include "Core/Sources/StreamOffers.h"
#include "Core/Sources/YtDlp/YtDlpException.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QFile>

#include <ostream>
#include <string>
#include <vector>

namespace Quintrel::VideoDownload::Core {
namespace {

// Reads a saved yt-dlp answer from the test data folder and parses it, so the choice tests start
// no process and need no network. The name carries its extension, as in "generic-mp4.json".
YtDlpVideo Fixture(const std::string& name)
{
    QFile file(QStringLiteral(TEST_DATA_DIR "/ytdlp/") + QString::fromStdString(name));
    // A std::runtime_error is no YtDlpException, so a missing file passes the handler in
    // SaysSoAndListsWhatTheVideoHad and fails the test, instead of looking like the refusal that
    // test waits for.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture " + name);
    return YtDlpVideo::FromJson(file.readAll());
}

// What a test expects of one StreamOffer, kept as plain literals so that the tables below can be
// read as lists.
struct Offered {
    // Compared with the offer's Id: one format id, or two joined by '+' with the picture first, as
    // in "248+251".
    const char* selector;
    const char* extension;
    const char* description;
    // True in the rows that ask an FLV file for its audio; there the extension is that of the
    // extracted audio, "mp3" or "aac", and not "flv".
    bool extractsFlvAudio;
};

// The expected value stands on the left. Id and extension are compared as Latin-1 and the
// description as UTF-8, so a description in the tables may hold other characters, while a selector
// may not.
bool operator==(const Offered& expected, const StreamOffer& offer)
{
    return offer.Id == QLatin1String(expected.selector) && offer.Extension == QLatin1String(expected.extension)
           && offer.Description == QString::fromUtf8(expected.description)
           && offer.ExtractsFlvAudio() == expected.extractsFlvAudio;
}

// Shows the same four parts that the comparison looks at, so a failed entry tells which one
// differs. An ordinary offer prints as {18, mp4, MP4 360p, H.264 and AAC}; ", extracts" is added
// when the flag is set.
std::string Printed(const StreamOffer& offer)
{
    return '{' + offer.Id.toStdString() + ", " + offer.Extension.toStdString() + ", " + offer.Description.toStdString()
           + (offer.ExtractsFlvAudio() ? ", extracts}" : "}");
}

// One case for the offers: a fixture, what is asked of it, and the complete list that must come
// back.
struct ChoiceRow {
    // Ends up in the test's name, where GoogleTest accepts letters, digits and underscores; it
    // must also differ from the other rows' names.
    const char* name;
    const char* fixture;
    // True asks for sound alone, false for a video. Most fixtures serve both, so a changed fixture
    // can break rows of either kind.
    bool audio;
    // Whether a separate picture and sound may be joined. Where it is false, no expected selector
    // holds a '+'.
    bool canMerge;
    // The whole list in its order, best first: an extra, missing or moved offer fails the test.
    std::vector<Offered> offers;
    // Counts from 0 into the offers. In "ServiceAudio" it is 1, which is "140", the first AAC
    // entry after the Opus one.
    std::size_t preselected;
};

// GoogleTest prints a failed test's parameter with this operator; without it the output would be
// the bytes of the struct.
std::ostream& operator<<(std::ostream& stream, const ChoiceRow& row)
{
    return stream << row.name;
}

class YtDlpChoiceOffers : public ::testing::TestWithParam<ChoiceRow> {};

TEST_P(YtDlpChoiceOffers, OffersBestFirstWithTheirPreselection)
{
    const ChoiceRow& row = GetParam();
    const YtDlpChoice choice(Fixture(row.fixture), row.audio, row.canMerge);

    // Must be an ASSERT: the loop below runs to the row's length and indexes the real offers with
    // it, so a shorter real list would be read past its end.
    ASSERT_EQ(choice.Offers().size(), row.offers.size());
    // The entries are checked with EXPECT, so one run shows all the entries that differ and not
    // just the first.
    for (std::size_t index = 0; index < row.offers.size(); ++index)
        EXPECT_TRUE(row.offers[index] == choice.Offers()[index])
            << "entry " << index << ": " << Printed(choice.Offers()[index]);
    EXPECT_EQ(choice.PreselectedIndex(), row.preselected);
}

// Each row becomes a test of its own, named by the function at the end. Several rows share a
// fixture and differ in audio or canMerge: "service-dash-only.json" gives three merged videos with
// canMerge, one audio offer when sound is asked for, and a refusal in the second table when a
// video is wanted without merging.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, YtDlpChoiceOffers,
    ::testing::Values(
        // Progressive and HLS formats, and each height's best video-only format with the best
        // audio (Opus, the last one yt-dlp lists), so MKV, then where that is no H.264 with AAC the
        // height's best H.264 with the best AAC as MP4; DRM and rtmp formats never appear.
        ChoiceRow{"ServiceVideoWithFfmpeg",
                  "service-formats.json",
                  false,
                  true,
                  {{"248+251", "mkv", "MKV 1080p, VP9 and Opus", false},
                   {"137+140", "mp4", "MP4 1080p, H.264 and AAC (plays everywhere)", false},
                   {"298+251", "mkv", "MKV 720p60, H.264 and Opus", false},
                   {"298+140", "mp4", "MP4 720p60, H.264 and AAC (plays everywhere)", false},
                   {"95", "mp4", "MP4 720p, H.264 and AAC", false},
                   {"18", "mp4", "MP4 360p, H.264 and AAC", false},
                   {"243+251", "mkv", "MKV 360p, VP9 and Opus", false},
                   {"134+140", "mp4", "MP4 360p, H.264 and AAC (plays everywhere)", false},
                   {"160+251", "mkv", "MKV 144p, H.264 and Opus", false},
                   {"160+140", "mp4", "MP4 144p, H.264 and AAC (plays everywhere)", false}},
                  0},
        ChoiceRow{"ServiceVideoWithoutFfmpeg",
                  "service-formats.json",
                  false,
                  false,
                  {{"95", "mp4", "MP4 720p, H.264 and AAC", false}, {"18", "mp4", "MP4 360p, H.264 and AAC", false}},
                  0},
        // Audio-only formats as they come; the levelled copy "251-drc" stays out beside "251"; the
        // best AAC is preselected although Opus formats come first.
        ChoiceRow{"ServiceAudio",
                  "service-formats.json",
                  true,
                  true,
                  {{"251", "webm", "WebM audio, Opus 135 kbit/s", false},
                   {"140", "m4a", "M4A audio, AAC 129 kbit/s", false},
                   {"249", "webm", "WebM audio, Opus 50 kbit/s", false},
                   {"139", "m4a", "M4A audio, AAC 49 kbit/s", false}},
                  1},
        // H.264 with AAC merges into MP4; the best 1080p is the VP9 one, listed last, and its H.264
        // one comes as the MP4 that plays everywhere.
        ChoiceRow{"DashOnlyVideoWithFfmpeg",
                  "service-dash-only.json",
                  false,
                  true,
                  {{"248+140", "mkv", "MKV 1080p, VP9 and AAC", false},
                   {"137+140", "mp4", "MP4 1080p, H.264 and AAC (plays everywhere)", false},
                   {"136+140", "mp4", "MP4 720p, H.264 and AAC", false}},
                  0},
        ChoiceRow{"DashOnlyAudio",
                  "service-dash-only.json",
                  true,
                  false,
                  {{"140", "m4a", "M4A audio, AAC 129 kbit/s", false}},
                  0},
        // Each height in SDR, preselected, and in HDR as a choice of its own; the best H.264 of a
        // height with AAC as the MP4 that plays everywhere; pictures go with the original track.
        ChoiceRow{"ServiceHdrVideo",
                  "service-dubbed-hdr.json",
                  false,
                  true,
                  {{"313+251", "mkv", "MKV 2160p, VP9 and Opus", false},
                   {"701+251", "mkv", "MKV 2160p HDR, AV1 and Opus", false},
                   {"399+251", "mkv", "MKV 1080p, AV1 and Opus", false},
                   {"137+140", "mp4", "MP4 1080p, H.264 and AAC (plays everywhere)", false},
                   {"335+251", "mkv", "MKV 1080p HDR, VP9 and Opus", false},
                   {"160+251", "mkv", "MKV 144p, H.264 and Opus", false},
                   {"160+140", "mp4", "MP4 144p, H.264 and AAC (plays everywhere)", false}},
                  0},
        // A dubbed video: every track named by its language and role, the original first and its
        // AAC preselected, the levelled copies ("-drc") left out.
        ChoiceRow{"ServiceDubbedAudio",
                  "service-dubbed-hdr.json",
                  true,
                  true,
                  {{"251", "webm", "WebM audio, Opus 135 kbit/s, English (original)", false},
                   {"140", "m4a", "M4A audio, AAC 129 kbit/s, English (original)", false},
                   {"139", "m4a", "M4A audio, AAC 49 kbit/s, English (original)", false},
                   {"251-1", "webm", "WebM audio, Opus 130 kbit/s, German", false},
                   {"140-1", "m4a", "M4A audio, AAC 128 kbit/s, German", false},
                   {"140-2", "m4a", "M4A audio, AAC 127 kbit/s, English (descriptive)", false},
                   {"251-2", "webm", "WebM audio, Opus 120 kbit/s, English (descriptive)", false}},
                  1},
        // FLV formats give their audio through our extractor, as MP3 or AAC by their codec.
        ChoiceRow{"FlvAudio",
                  "service-flv.json",
                  true,
                  true,
                  {{"34", "aac", "AAC audio of the FLV 360p video, 128 kbit/s", true},
                   {"5", "mp3", "MP3 audio of the FLV 240p video, 64 kbit/s", true}},
                  0},
        ChoiceRow{"FlvVideo",
                  "service-flv.json",
                  false,
                  true,
                  {{"18", "mp4", "MP4 360p, H.264 and AAC", false},
                   {"34", "flv", "FLV 360p, H.264 and AAC", false},
                   {"5", "flv", "FLV 240p, H.263 and MP3", false}},
                  0},
        // Recorded from Debian's yt-dlp: direct files whose tracks its generic extractor does not know.
        ChoiceRow{"RecordedFlvVideo", "generic-flv.json", false, true, {{"x-flv", "flv", "FLV video", false}}, 0},
        ChoiceRow{
            "RecordedFlvAudio", "generic-flv.json", true, true, {{"x-flv", "mp3", "Audio of the FLV video", true}}, 0},
        ChoiceRow{"RecordedMp4Video", "generic-mp4.json", false, false, {{"mp4", "mp4", "MP4 video", false}}, 0},
        ChoiceRow{"RecordedM4aAudio", "generic-m4a.json", true, false, {{"fmp4", "m4a", "M4A audio", false}}, 0},
        ChoiceRow{"RecordedDashVideo",
                  "generic-dash.json",
                  false,
                  true,
                  {{"0+1", "mp4", "MP4 144p, H.264 and AAC", false}},
                  0},
        ChoiceRow{"RecordedDashAudio",
                  "generic-dash.json",
                  true,
                  false,
                  {{"1", "m4a", "M4A audio, AAC 65 kbit/s", false}},
                  0}),
    [](const ::testing::TestParamInfo<ChoiceRow>& paramInfo) { return std::string(paramInfo.param.name); });

// One case in which there is nothing to offer. The message is checked in pieces, so its layout and
// the text between the pieces can change without touching the rows.
struct NothingRow {
    const char* name;
    const char* fixture;
    bool audio;
    bool canMerge;
    // Each piece must occur somewhere in the message; their order is not checked.
    std::vector<const char*> mentioned;
    // Pieces that must be absent. "ffmpeg" stands here in rows whose canMerge is already true,
    // where advice to install it would lead nowhere. An empty list checks nothing.
    std::vector<const char*> notMentioned;
};

// Serves the same end as the operator for ChoiceRow: a failure shows the row's name.
std::ostream& operator<<(std::ostream& stream, const NothingRow& row)
{
    return stream << row.name;
}

class YtDlpChoiceNothing : public ::testing::TestWithParam<NothingRow> {};

TEST_P(YtDlpChoiceNothing, SaysSoAndListsWhatTheVideoHad)
{
    const NothingRow& row = GetParam();
    try {
        // The object is dropped at once, because the constructor itself has to throw: a caller
        // gets no YtDlpChoice with an empty list.
        YtDlpChoice(Fixture(row.fixture), row.audio, row.canMerge);
        // Reached when the constructor returned. FAIL records the failure and leaves the test.
        FAIL() << "no failure";
    } catch (const YtDlpException& error) {
        const std::string message = error.what();
        // With EXPECT, all missing pieces are listed in one run, each with the full message beside
        // it.
        for (const char* text : row.mentioned)
            EXPECT_NE(message.find(text), std::string::npos) << "no \"" << text << "\" in: " << message;
        for (const char* text : row.notMentioned)
            EXPECT_EQ(message.find(text), std::string::npos) << "\"" << text << "\" in: " << message;
    }
}

// The rows cover the reasons for having nothing: formats that are protected or not at a web
// address, a file of the other kind, and separate tracks that cannot be merged. The last kind must
// name the remedy besides the formats.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, YtDlpChoiceNothing,
    ::testing::Values(
        NothingRow{"DrmAndLocalFilesOnly",
                   "service-drm-only.json",
                   false,
                   true,
                   {"no video", "drm-720: MP4 720p, H.264 and AAC, protected by DRM",
                    "drm-a: M4A audio, AAC 128 kbit/s, protected by DRM",
                    "dash-file: MP4 720p, H.264 and AAC, not at a web address"},
                   {"sb0", "ffmpeg"}},
        NothingRow{"DrmAudio", "service-drm-only.json", true, true, {"no audio", "drm-a: M4A audio"}, {}},
        // Separate picture and sound without ffmpeg: the way out is to install it.
        NothingRow{"DashOnlyWithoutFfmpeg",
                   "service-dash-only.json",
                   false,
                   false,
                   {"install ffmpeg", "137: MP4 1080p, H.264, no sound", "140: M4A audio, AAC 129 kbit/s"},
                   {}},
        NothingRow{"RecordedMp4Audio", "generic-mp4.json", true, true, {"no audio", "mp4: MP4 video"}, {"ffmpeg"}},
        NothingRow{"RecordedM4aVideo", "generic-m4a.json", false, true, {"no video", "fmp4: M4A audio"}, {}},
        NothingRow{"RecordedDashWithoutFfmpeg",
                   "generic-dash.json",
                   false,
                   false,
                   {"install ffmpeg", "0: MP4 144p, H.264, no sound", "1: M4A audio, AAC"},
                   {}}),
    [](const ::testing::TestParamInfo<NothingRow>& paramInfo) { return std::string(paramInfo.param.name); });

// The position of an entry in the filter has to lead back to its offer. That is why "*.mp4" stands
// there twice, once for "137+140" and once for "136+140": entries with the same pattern must not
// be folded into one.
TEST(YtDlpChoice, TheFilterHasOneEntryPerOfferInTheirOrder)
{
    // The same input as the row "DashOnlyVideoWithFfmpeg", so the three descriptions here must
    // change together with that row.
    const YtDlpChoice choice(Fixture("service-dash-only.json"), false, true);

    const StreamOffers offers{choice.Offers(), 0, QString()};
    // An entry is a label, '|' and a pattern, and entries are joined by '|'. Three offers
    // therefore give six parts, with no '|' after the last one.
    EXPECT_EQ(offers.Filter(), QStringLiteral("MKV 1080p, VP9 and AAC (*.mkv)|*.mkv|MP4 1080p, H.264 and AAC (plays "
                                              "everywhere) (*.mp4)|*.mp4|MP4 720p, H.264 and AAC (*.mp4)|*.mp4"));
}

// What cannot be saved now says what it is, instead of an offer that would stay at 0 %; a stream
// that has ended is an ordinary video.
TEST(YtDlpChoice, PlaylistsLiveStreamsAndPremieresSayWhatTheyAre)
{
    // Takes the place of the word FORMAT in the answers below. It has both codecs, so it makes an
    // offer by itself, without merging.
    const char* format = R"({"format_id": "18", "url": "https://example.com/v", "ext": "mp4", "vcodec": "avc1",
                             "acodec": "mp4a.40.2", "height": 360})";
    // A null message marks an answer that must be accepted; the other rows hold a part of the
    // expected error.
    const struct {
        const char* answer;
        const char* message;
    } rows[] = {
        {R"({"_type": "playlist", "id": "PL1", "title": "Mixes", "playlist_count": 3,
             "entries": [{"id": "a"}, {"id": "b"}, {"id": "c"}]})",
         R"("Mixes" is a playlist or a channel of 3 videos, not one video. Open one of its videos)"},
        {R"({"_type": "playlist", "id": "UC1", "title": "A channel", "entries": []})",
         R"("A channel" is a playlist or a channel, not one video.)"},
        {R"({"id": "x", "title": "Concert", "live_status": "is_live", "formats": [FORMAT]})",
         R"("Concert" is a live stream: it can be saved once it has ended.)"},
        {R"({"id": "x", "title": "Premiere", "live_status": "is_upcoming"})",
         R"("Premiere" has not begun yet: it can be saved once it has been shown.)"},
        {R"({"id": "x", "title": "Premiere", "live_status": "is_upcoming", "release_timestamp": 1893456000})",
         R"("Premiere" has not begun yet: it starts at )"},
        {R"({"id": "x", "title": "Concert", "live_status": "was_live", "formats": [FORMAT]})", nullptr},
    };
    for (const auto& row : rows) {
        // Answers without the word FORMAT stay as they are.
        const QByteArray answer = QByteArray(row.answer).replace("FORMAT", format);
        SCOPED_TRACE(row.answer);
        // Stands outside the try block: parsing must accept all these answers, and the refusal has
        // to come from YtDlpChoice.
        const YtDlpVideo video = YtDlpVideo::FromJson(answer);
        // The stream that has ended: its single format gives exactly one offer, even with canMerge
        // false.
        if (!row.message) {
            EXPECT_EQ(YtDlpChoice(video, false, false).Offers().size(), 1u);
            continue;
        }
        // The state of the video counts before the kind of file, so the same message must come for
        // video and for audio.
        for (const bool audio : {false, true}) {
            try {
                YtDlpChoice(video, audio, true);
                // ADD_FAILURE lets the loop go on to the remaining rows, where FAIL would end the
                // test.
                ADD_FAILURE() << "offered something";
            } catch (const YtDlpException& error) {
                // Part of the message is enough. The row with a release_timestamp uses this: its
                // text stops after "it starts at ", so the test depends on neither the time zone
                // nor the date format.
                EXPECT_NE(std::string(error.what()).find(row.message), std::string::npos) << error.what();
            }
        }
    }
}

// Codec names come from outside, and a '|' in one would split a filter entry in two and shift the
// entries after it.
TEST(YtDlpChoice, FilterEntriesCarryNoSeparatorFromTheAnswer)
{
    const YtDlpVideo video = YtDlpVideo::FromJson(R"({"id": "x", "title": "t", "formats": [
        {"format_id": "a|b", "url": "https://example.com/v", "ext": "mp4", "vcodec": "weird|codec", "acodec": "aac",
         "height": 360}]})");
    const YtDlpChoice choice(video, false, false);

    ASSERT_EQ(choice.Offers().size(), 1u);
    // "weird|codec" is shown as "weird/codec", which leaves two separators: the one before the
    // pattern and the one that closes the entry. Filter() has no such closing '|' at its end.
    EXPECT_EQ(choice.Offers()[0].FilterEntry(), QStringLiteral("MP4 360p, weird/codec and AAC (*.mp4)|*.mp4|"));
    // The id keeps its '|': it is what the format is chosen by, so a changed id would match no
    // format.
    EXPECT_EQ(choice.Offers()[0].Id, QStringLiteral("a|b"));
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
