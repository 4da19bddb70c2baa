// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <vector>

namespace Quintrel::VideoDownload::Audio {

// The 100-entry seek table of a Xing header: entry i is the position, in 256ths of the audio byte
// count, of the frame that begins the i-th hundredth of the frames.
class XingTableOfContents {
public:
    // `frameStarts` must not be empty. The index of the frame is computed in double precision, so
    // that entry 29 of exactly 100 frames uses frame 28.
    static std::vector<std::uint8_t> Compute(const std::vector<std::uint32_t>& frameStarts,
                                             std::uint32_t audioByteCount);
};

} // namespace Quintrel::VideoDownload::Audio
