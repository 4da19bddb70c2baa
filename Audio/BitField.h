// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Quintrel::VideoDownload::Audio {

// Bit fields counted from the most significant bit: in a 64-bit accumulator whose top bits are read
// first and whose bottom receives appended bits, or at a bit offset into a byte array (bit offset 0
// is the top bit of byte 0).
class BitField {
public:
    // Takes the top `length` (1 to 32) bits out of the accumulator, which shifts left by as much.
    // 32 bits with the top bit set come back as a negative int.
    static int Read(std::uint64_t& accumulator, int length)
    {
        RequireLength(length, 32);
        const auto field = static_cast<std::uint32_t>(accumulator >> (64 - length));
        accumulator <<= length;
        return static_cast<int>(field);
    }

    // Shifts the accumulator left by `length` (1 to 63) and puts the lowest `length` bits of
    // `value` into the freed bits; bits shifted out at the top are lost.
    static void Append(std::uint64_t& accumulator, int length, int value)
    {
        RequireLength(length, 63);
        const std::uint64_t mask = (std::uint64_t{1} << length) - 1;
        // Widened with its sign, so that a negative value still contributes only its lowest bits.
        const auto widened = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
        accumulator = (accumulator << length) | (widened & mask);
    }

    // Reads `length` (1 to 32) bits at the bit offset `offset` and advances it by `length`.
    static int Read(const std::vector<std::uint8_t>& bytes, std::size_t& offset, int length);

    // The `length` bits at the bit offset `offset`, left-aligned in (length + 7) / 8 new bytes with
    // the unused trailing bits cleared.
    static std::vector<std::uint8_t> Slice(const std::vector<std::uint8_t>& bytes, std::size_t offset,
                                           std::size_t length);

private:
    // Inline, because the frame scanner and the ADTS writer read and append fields per frame.
    static void RequireLength(int length, int maximum)
    {
        if (length < 1 || length > maximum) {
            ThrowLengthOutOfRange(length, maximum);
        }
    }
    [[noreturn]] static void ThrowLengthOutOfRange(int length, int maximum);
};

} // namespace Quintrel::VideoDownload::Audio
