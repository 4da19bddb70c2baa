// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <vector>

namespace Quintrel::VideoDownload::Audio {

// Integers to bytes, least significant byte first.
class LittleEndianBytes {
public:
    static std::vector<std::uint8_t> Encode(std::uint64_t value);
    static std::vector<std::uint8_t> Encode(std::uint32_t value);
    static std::vector<std::uint8_t> Encode(std::uint16_t value);
};

} // namespace Quintrel::VideoDownload::Audio
