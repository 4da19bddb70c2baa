// SPDX-License-Identifier: MIT

#include "VideoStreamFormat.h"

namespace Quintrel::VideoDownload::Core {

VideoStreamFormat::VideoStreamFormat(const QString& streamUrl, std::uint8_t formatCode)
    : url(streamUrl)
{
    SetItag(formatCode);
}

void VideoStreamFormat::SetItag(std::uint8_t value)
{
    itag = value;
    type = TypeOfItag(value);
}

YouTubeVideoType VideoStreamFormat::TypeOfItag(std::uint8_t itag)
{
    switch (itag) {
    case 5:
    case 6:
    case 34:
    case 35:
        return YouTubeVideoType::Flash;
    case 13:
    case 17:
    case 36:
        return YouTubeVideoType::Mobile;
    case 18:
    case 22:
    case 37:
    case 38:
    case 82:
    case 84:
        return YouTubeVideoType::MP4;
    case 43:
    case 45:
    case 46:
        return YouTubeVideoType::WebM;
    default:
        // 44 among them: the service lists it beside the WebM codes, but it is not one of them here.
        return YouTubeVideoType::Unknown;
    }
}

} // namespace Quintrel::VideoDownload::Core
