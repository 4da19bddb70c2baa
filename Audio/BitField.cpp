// SPDX-License-Identifier: MIT

#include "BitField.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Quintrel::VideoDownload::Audio {

namespace {

// Index of the last byte touched by `length` bits at `offset`; throws when it lies past the array.
std::size_t LastByteOf(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t length)
{
    // Offset 6 with 5 bits gives 0 + (6 + 4) / 8 = 1, so the field ends in byte 1. The length must
    // be at least 1, or length - 1 could wrap; both callers check that first.
    const std::size_t lastByte = offset / 8 + (offset % 8 + length - 1) / 8;
    if (lastByte >= bytes.size()) {
        throw std::out_of_range("A bit field at bit offset " + std::to_string(offset) + " of " + std::to_string(length)
                                + " bits runs past the end of " + std::to_string(bytes.size()) + " bytes.");
    }
    return lastByte;
}

} // namespace

void BitField::ThrowLengthOutOfRange(int length, int maximum)
{
    throw std::invalid_argument("A bit-field length of " + std::to_string(length) + " is outside the range 1 to "
                                + std::to_string(maximum) + ".");
}

int BitField::Read(const std::vector<std::uint8_t>& bytes, std::size_t& offset, int length)
{
    RequireLength(length, 32);
    const std::size_t firstByte = offset / 8;
    // This throws before the offset is advanced, so a failed read leaves the caller's position
    // alone.
    const std::size_t lastByte = LastByteOf(bytes, offset, static_cast<std::size_t>(length));
    const int skip = static_cast<int>(offset % 8);

    std::uint64_t accumulator = 0;
    // At most 7 skipped and 32 wanted bits are needed, 39 in all, so five bytes are the most that
    // get loaded.
    const std::size_t loaded = std::min<std::size_t>(lastByte - firstByte + 1, 8);
    for (std::size_t i = 0; i < loaded; ++i) {
        accumulator |= std::uint64_t{bytes[firstByte + i]} << (56 - 8 * i);
    }
    // Drops the bits ahead of the field. A skip of 0 has to be left out, because Read rejects a
    // length of 0.
    if (skip != 0) {
        Read(accumulator, skip);
    }
    offset += static_cast<std::size_t>(length);
    return Read(accumulator, length);
}

std::vector<std::uint8_t> BitField::Slice(const std::vector<std::uint8_t>& bytes, std::size_t offset,
                                          std::size_t length)
{
    if (length < 1) {
        throw std::invalid_argument("A bit slice must be at least 1 bit long.");
    }
    const std::size_t firstByte = offset / 8;
    const std::size_t lastByte = LastByteOf(bytes, offset, length);
    const unsigned shift = offset % 8;
    std::vector<std::uint8_t> slice((length + 7) / 8);

    if (shift == 0) {
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(firstByte), slice.size(), slice.begin());
    } else {
        std::size_t i = 0;
        // Each new byte joins the low bits of one source byte to the high bits of the next. For 12
        // bits at offset 4, the bytes 0xAB 0xCD give 0xBC here and 0xD0 below.
        for (; i < lastByte - firstByte; ++i) {
            slice[i] = static_cast<std::uint8_t>((bytes[firstByte + i] << shift)
                                                 | (bytes[firstByte + i + 1] >> (8 - shift)));
        }
        // The last source byte may be used up already: 8 bits at offset 4 span two bytes but fill
        // only one.
        if (i < slice.size()) {
            slice[i] = static_cast<std::uint8_t>(bytes[firstByte + i] << shift);
        }
    }
    // Clears what was copied beyond the requested bits: 12 bits in two bytes leave 4 unused, so
    // the mask is 0xF0.
    const std::size_t unusedBits = 8 * slice.size() - length;
    slice.back() &= static_cast<std::uint8_t>(0xFF << unusedBits);
    return slice;
}

} // namespace Quintrel::VideoDownload::Audio
