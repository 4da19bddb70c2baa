// SPDX-License-Identifier: MIT

#include "Core/Sources/Classic/VideoStreamFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace Quintrel::VideoDownload::Core {
namespace {

// Checks that a VideoStreamFormat takes its video type from the numeric format code, both on
// construction and when the code is set later. The parameterised test builds one format for each
// row of a table and reads type and code back, while a separate test changes the code of a single
// object several times.
struct ItagCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    std::string name;
    std::uint8_t itag;
    YouTubeVideoType type;
};

class VideoStreamFormatType : public ::testing::TestWithParam<ItagCase> {};

TEST_P(VideoStreamFormatType, FollowsTheFormatCode)
{
    const VideoStreamFormat format(QStringLiteral("http://streams.youtube.com/videoplayback"), GetParam().itag);
    EXPECT_EQ(format.Type(), GetParam().type);
    EXPECT_EQ(format.Itag(), GetParam().itag);
}

// Rows that expect Unknown guard against a mapping by ranges: 44 lies between the WebM codes 43
// and 45, 7 directly after the Flash code 6, and 0 and 255 are the ends of std::uint8_t.
INSTANTIATE_TEST_SUITE_P(
    Itags, VideoStreamFormatType,
    ::testing::Values(
        ItagCase{"Flash5", 5, YouTubeVideoType::Flash}, ItagCase{"Flash6", 6, YouTubeVideoType::Flash},
        ItagCase{"Flash34", 34, YouTubeVideoType::Flash}, ItagCase{"Flash35", 35, YouTubeVideoType::Flash},
        ItagCase{"Mobile13", 13, YouTubeVideoType::Mobile}, ItagCase{"Mobile17", 17, YouTubeVideoType::Mobile},
        ItagCase{"Mobile36", 36, YouTubeVideoType::Mobile}, ItagCase{"Mp4_18", 18, YouTubeVideoType::MP4},
        ItagCase{"Mp4_22", 22, YouTubeVideoType::MP4}, ItagCase{"Mp4_37", 37, YouTubeVideoType::MP4},
        ItagCase{"Mp4_38", 38, YouTubeVideoType::MP4}, ItagCase{"Mp4_82", 82, YouTubeVideoType::MP4},
        ItagCase{"Mp4_84", 84, YouTubeVideoType::MP4}, ItagCase{"WebM43", 43, YouTubeVideoType::WebM},
        ItagCase{"WebM45", 45, YouTubeVideoType::WebM}, ItagCase{"WebM46", 46, YouTubeVideoType::WebM},
        ItagCase{"UnknownBesideTheWebMCodes44", 44, YouTubeVideoType::Unknown},
        ItagCase{"Unknown39", 39, YouTubeVideoType::Unknown}, ItagCase{"Unknown42", 42, YouTubeVideoType::Unknown},
        ItagCase{"Unknown83", 83, YouTubeVideoType::Unknown}, ItagCase{"UnlistedZero", 0, YouTubeVideoType::Unknown},
        ItagCase{"UnlistedBetween", 7, YouTubeVideoType::Unknown},
        ItagCase{"UnlistedLargest", 255, YouTubeVideoType::Unknown}),
    [](const ::testing::TestParamInfo<ItagCase>& paramInfo) { return paramInfo.param.name; });

TEST(VideoStreamFormat, SettingTheFormatCodeDerivesTheTypeAgain)
{
    // The object goes from Flash to MP4, Unknown and back to Flash, so a type left over from the
    // code before would show at each step.
    VideoStreamFormat format(QStringLiteral("http://streams.youtube.com/a"), 5);
    format.SetItag(18);
    EXPECT_EQ(format.Type(), YouTubeVideoType::MP4);
    format.SetItag(44);
    EXPECT_EQ(format.Type(), YouTubeVideoType::Unknown);
    format.SetItag(35);
    EXPECT_EQ(format.Type(), YouTubeVideoType::Flash);
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
