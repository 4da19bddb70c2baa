// SPDX-License-Identifier: MIT

#include "BigEndianBytes.h"

#include <stdexcept>
#include <string>

namespace Quintrel::VideoDownload::Audio {

namespace {

// Converts between integers and big-endian bytes. The reading methods share Combine and the Encode
// overloads share Split, each passing its own width in bytes, so the narrowing casts lose nothing.
std::uint64_t Combine(const std::vector<std::uint8_t>& bytes, std::size_t index, std::size_t width)
{
    // Testing the index first keeps the subtraction from wrapping, and index + width, which could
    // overflow, is never formed.
    if (index > bytes.size() || bytes.size() - index < width) {
        throw std::out_of_range(std::to_string(width) + " bytes at index " + std::to_string(index)
                                + " run past the end of " + std::to_string(bytes.size()) + " bytes.");
    }
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        // The bytes 0x12 0x10 give 0x12 and then 0x1210.
        value = (value << 8) | bytes[index + i];
    }
    return value;
}

std::vector<std::uint8_t> Split(std::uint64_t value, std::size_t width)
{
    std::vector<std::uint8_t> bytes(width);
    // Fills from the last byte back, taking the lowest eight bits each time. The test lowers i
    // before the body runs, so the unsigned index reaches 0 and stops there.
    for (std::size_t i = width; i-- > 0; value >>= 8) {
        bytes[i] = static_cast<std::uint8_t>(value);
    }
    return bytes;
}

} // namespace

std::uint64_t BigEndianBytes::UInt64At(const std::vector<std::uint8_t>& bytes, std::size_t index)
{
    return Combine(bytes, index, 8);
}

std::uint32_t BigEndianBytes::UInt32At(const std::vector<std::uint8_t>& bytes, std::size_t index)
{
    return static_cast<std::uint32_t>(Combine(bytes, index, 4));
}

std::uint16_t BigEndianBytes::UInt16At(const std::vector<std::uint8_t>& bytes, std::size_t index)
{
    return static_cast<std::uint16_t>(Combine(bytes, index, 2));
}

std::vector<std::uint8_t> BigEndianBytes::Encode(std::uint64_t value)
{
    return Split(value, 8);
}

std::vector<std::uint8_t> BigEndianBytes::Encode(std::uint32_t value)
{
    return Split(value, 4);
}

std::vector<std::uint8_t> BigEndianBytes::Encode(std::uint16_t value)
{
    return Split(value, 2);
}

} // namespace Quintrel::VideoDownload::Audio
