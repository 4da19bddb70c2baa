// SPDX-License-Identifier: MIT

#pragma once

#include <QLatin1StringView>

// The fixed texts of the video service's page addresses and get_video_info answers.
namespace Quintrel::VideoDownload::Core::VideoServiceTexts {

// The key of the video id in a page address's query.
inline constexpr QLatin1StringView VideoIdKey("v");
// Keys of the get_video_info answer.
inline constexpr QLatin1StringView TitleKey("title");
inline constexpr QLatin1StringView StreamMapKey("url_encoded_fmt_stream_map");
inline constexpr QLatin1StringView StatusKey("status");
inline constexpr QLatin1StringView ReasonKey("reason");
// The status of an answer for a video that cannot be had; its reason is a sentence for the user.
inline constexpr QLatin1StringView FailedStatus("fail");
// The key of the format code in a stream address's query.
inline constexpr QLatin1StringView FormatCodeKey("itag");
// A stream entry carries its signature as "sig"; the stream address wants it as "signature".
inline constexpr QLatin1StringView SignatureFragment("sig=");
inline constexpr QLatin1StringView SignatureReplacement("signature=");

} // namespace Quintrel::VideoDownload::Core::VideoServiceTexts
