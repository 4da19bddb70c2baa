// SPDX-License-Identifier: MIT

#pragma once

#include "YouTubeVideoType.h"

#include <QString>

#include <cstdint>

namespace Quintrel::VideoDownload::Core {

// One downloadable stream of a video: its address and its format code, from which its type follows.
class VideoStreamFormat {
public:
    VideoStreamFormat(const QString& streamUrl, std::uint8_t formatCode);

    const QString& Url() const { return url; }
    void SetUrl(const QString& value) { url = value; }

    std::uint8_t Itag() const { return itag; }
    // Stores the code and derives Type from it.
    void SetItag(std::uint8_t value);

    YouTubeVideoType Type() const { return type; }

private:
    static YouTubeVideoType TypeOfItag(std::uint8_t itag);

    QString url;
    std::uint8_t itag = 0;
    YouTubeVideoType type = YouTubeVideoType::Unknown;
};

} // namespace Quintrel::VideoDownload::Core
