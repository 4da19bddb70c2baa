// SPDX-License-Identifier: MIT

#include "Core/Sources/YtDlp/YtDlpException.h"
#include "Core/Sources/YtDlp/YtDlpVideo.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QFile>

namespace Quintrel::VideoDownload::Core {
namespace {

using Track = YtDlpFormat::Track;

// Feeds JSON to YtDlpVideo::FromJson, from short literals or from files in the test data folder,
// and checks the title, the formats and what each format says of itself. Tests that need a
// realistic answer load it through Fixture; the others spell out just the fields they are about.
YtDlpVideo Fixture(const char* name)
{
    QFile file(QStringLiteral(TEST_DATA_DIR "/ytdlp/") + QLatin1String(name));
    // ASSERT cannot be used in a function that returns a value. If the file does not open, the
    // empty text makes FromJson throw.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return YtDlpVideo::FromJson(file.readAll());
}

TEST(YtDlpVideo, TitlesAreCleanedAsEveryTitleIs)
{
    const struct {
        const char* json;
        const char* title;
    } rows[] = {
        {R"({"id": "abc", "title": "Tones \u200b/ colour bars\u0007"})", "Tones - colour bars"},
        {R"({"id": "abc", "title": " \u0001\u200b "})", "abc"},
        {R"({"id": "abc", "title": ".."})", "abc"},
        {R"({"id": "abc"})", "abc"},
        {R"({"id": 42, "title": null})", "42"},
        {R"({"id": "a/b"})", "a-b"},
        {R"({})", "video"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(YtDlpVideo::FromJson(row.json).Title(), QString::fromUtf8(row.title)) << row.json;
}

TEST(YtDlpVideo, AnythingButAJsonObjectIsNoVideo)
{
    // "null" is what yt-dlp prints when a lookup fails.
    for (const char* text : {"null", "[]", "\"video\"", "{\"id\": ", "", "<html></html>"})
        EXPECT_THROW(YtDlpVideo::FromJson(text), YtDlpException) << text;
}

TEST(YtDlpVideo, KeepsTheAnswerAndEveryFormatInOrder)
{
    const YtDlpVideo video = Fixture("service-formats.json");

    ASSERT_EQ(video.Formats().size(), 18u);
    EXPECT_EQ(video.Formats().front().Id, QStringLiteral("sb0"));
    EXPECT_EQ(video.Formats().back().Id, QStringLiteral("rtmp-1080"));
    EXPECT_TRUE(video.Json().contains("\"sErViCe0001\""));
    // Ends the test when the format is missing, since the next line goes through the pointer.
    ASSERT_NE(video.Format(QStringLiteral("251-drc")), nullptr);
    EXPECT_EQ(video.Format(QStringLiteral("251-drc"))->AudioBitrate, 135.0);
    EXPECT_EQ(video.Format(QStringLiteral("none-such")), nullptr);
}

TEST(YtDlpVideo, AFormatAtTheTopWithoutAListIsTheOneFormat)
{
    // There is no "formats" key here, so the format's fields are read from the top object itself.
    const YtDlpVideo video = YtDlpVideo::FromJson(
        R"({"id": "x", "format_id": "mp4", "url": "http://127.0.0.1:1/v.mp4", "ext": "mp4", "vcodec": null})");

    ASSERT_EQ(video.Formats().size(), 1u);
    EXPECT_EQ(video.Formats()[0].Id, QStringLiteral("mp4"));
}

TEST(YtDlpFormat, ReadsTracksSizesAndWhatCannotBeDownloaded)
{
    const YtDlpVideo video = Fixture("service-formats.json");
    // Looks up without a check for null, so the id must be one the fixture file holds.
    const auto format = [&](const char* id) { return *video.Format(QLatin1String(id)); };

    // "none" is an absent track; null or missing is unknown.
    EXPECT_EQ(format("140").Video(), Track::Absent);
    EXPECT_EQ(format("140").Audio(), Track::Present);
    EXPECT_TRUE(format("140").IsAudioOnly());
    EXPECT_TRUE(format("137").IsVideoOnly());
    EXPECT_TRUE(format("18").IsMuxed());
    // Copied, because the video it comes from is a temporary that is gone after this statement.
    const YtDlpFormat direct = Fixture("generic-flv.json").Formats().at(0);
    EXPECT_EQ(direct.Video(), Track::Unknown);
    EXPECT_EQ(direct.Audio(), Track::Unknown);
    // Two unknown tracks count as muxed, so a plain file whose codecs are not stated is still
    // taken as complete.
    EXPECT_TRUE(direct.IsMuxed());
    EXPECT_TRUE(direct.IsDownloadable());

    EXPECT_EQ(format("140").Size, 3190000);
    EXPECT_EQ(format("251").Size, 3310000) << "the estimate where no exact size is given";
    EXPECT_EQ(format("18").Size, std::nullopt);

    EXPECT_FALSE(format("sb0").IsDownloadable());
    EXPECT_TRUE(format("sb0").IsStoryboard);
    EXPECT_FALSE(format("drm-1080").IsDownloadable());
    EXPECT_FALSE(format("rtmp-1080").IsDownloadable());
    EXPECT_TRUE(format("95").IsDownloadable()) << "HLS comes from an https address";
}

TEST(YtDlpFormat, AnyDrmMarkButFalseCountsAsProtected)
{
    const struct {
        const char* value;
        bool protectedByDrm;
    } rows[] = {{"true", true}, {"\"maybe\"", true}, {"false", false}, {"null", false}, {"\"\"", false}};
    for (const auto& row : rows) {
        // The value is pasted in as raw JSON, which is why the strings in the rows carry their own
        // quotes: "maybe" marks the format as protected, an empty string does not.
        const QByteArray json = QByteArrayLiteral(R"({"formats": [{"format_id": "1", "url": "https://a.example/v",
            "vcodec": "avc1", "acodec": "mp4a.40.2", "has_drm": )")
                                + row.value + "}]}";
        EXPECT_EQ(YtDlpVideo::FromJson(json).Formats().at(0).HasDrm, row.protectedByDrm) << row.value;
    }
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
