// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Quintrel::VideoDownload::Audio {

// Integers to and from bytes, most significant byte first.
class BigEndianBytes {
public:
    // Each reads from `index` on and throws std::out_of_range when the bytes run past the array.
    static std::uint64_t UInt64At(const std::vector<std::uint8_t>& bytes, std::size_t index);
    static std::uint32_t UInt32At(const std::vector<std::uint8_t>& bytes, std::size_t index);
    static std::uint16_t UInt16At(const std::vector<std::uint8_t>& bytes, std::size_t index);

    static std::vector<std::uint8_t> Encode(std::uint64_t value);
    static std::vector<std::uint8_t> Encode(std::uint32_t value);
    static std::vector<std::uint8_t> Encode(std::uint16_t value);
};

} // namespace Quintrel::VideoDownload::Audio
