// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace Quintrel::VideoDownload::Core {

// The kind of a stream, derived from its format code (itag).
enum class YouTubeVideoType : std::int32_t {
    Mobile = 0,
    Flash = 1,
    MP4 = 2,
    WebM = 3,
    Unknown = 4,
};

} // namespace Quintrel::VideoDownload::Core
