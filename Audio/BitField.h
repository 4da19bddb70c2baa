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
    static int Read(std::uint64_t& accumulator, int length);

    // Shifts the accumulator left by `length` (1 to 63) and puts the lowest `length` bits of
    // `value` into the freed bits; bits shifted out at the top are lost.
    static void Append(std::uint64_t& accumulator, int length, int value);

    // Reads `length` (1 to 32) bits at the bit offset `offset` and advances it by `length`.
    static int Read(const std::vector<std::uint8_t>& bytes, std::size_t& offset, int length);

    // The `length` bits at the bit offset `offset`, left-aligned in (length + 7) / 8 new bytes with
    // the unused trailing bits cleared.
    static std::vector<std::uint8_t> Slice(const std::vector<std::uint8_t>& bytes, std::size_t offset,
                                           std::size_t length);
};

} // namespace Quintrel::VideoDownload::Audio
