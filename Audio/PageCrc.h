// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Quintrel::VideoDownload::Audio {

// CRC-32 with the generator 0x04C11DB7, most significant bit first, no reflection, initial value 0
// and no final XOR (the checksum of Ogg pages).
class PageCrc {
public:
    // Over `count` bytes from `start`; throws std::out_of_range when they run past the array.
    static std::uint32_t Compute(const std::vector<std::uint8_t>& bytes, std::size_t start, std::size_t count);
};

} // namespace Quintrel::VideoDownload::Audio
