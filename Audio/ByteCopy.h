// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Quintrel::VideoDownload::Audio {

// Places one byte array inside another.
class ByteCopy {
public:
    // Copies all of `source` into `target` from `offset` on; throws std::out_of_range, writing
    // nothing, when the target has no room for it.
    static void CopyInto(std::vector<std::uint8_t>& target, std::size_t offset,
                         const std::vector<std::uint8_t>& source);
};

} // namespace Quintrel::VideoDownload::Audio
