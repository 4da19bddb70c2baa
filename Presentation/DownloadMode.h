// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace Quintrel::VideoDownload::Presentation {

// What a download keeps: the video file itself, or only its audio track.
enum class DownloadMode : std::int32_t {
    Video = 0,
    Audio = 1,
};

} // namespace Quintrel::VideoDownload::Presentation
