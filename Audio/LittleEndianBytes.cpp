// SPDX-License-Identifier: MIT

#include "LittleEndianBytes.h"

#include <cstddef>

namespace Quintrel::VideoDownload::Audio {

namespace {

// Splits unsigned integers into bytes, lowest first, by storing the low byte and shifting right by
// 8 for each position, so the 16-bit value 0x1234 becomes 0x34, 0x12; each Encode overload passes
// its type's size as the width.
std::vector<std::uint8_t> Split(std::uint64_t value, std::size_t width)
{
    std::vector<std::uint8_t> bytes(width);
    for (std::size_t i = 0; i < width; ++i, value >>= 8) {
        bytes[i] = static_cast<std::uint8_t>(value);
    }
    return bytes;
}

} // namespace

std::vector<std::uint8_t> LittleEndianBytes::Encode(std::uint64_t value)
{
    return Split(value, 8);
}

std::vector<std::uint8_t> LittleEndianBytes::Encode(std::uint32_t value)
{
    return Split(value, 4);
}

std::vector<std::uint8_t> LittleEndianBytes::Encode(std::uint16_t value)
{
    return Split(value, 2);
}

} // namespace Quintrel::VideoDownload::Audio
