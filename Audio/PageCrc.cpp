// SPDX-License-Identifier: MIT

#include "PageCrc.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Quintrel::VideoDownload::Audio {

namespace {

// Works out the checksum one byte at a time from a 256-entry table, in which an entry holds the
// effect of eight single-bit steps. The first call to Compute builds the table and later calls
// share it.
constexpr std::uint32_t Generator = 0x04C11DB7;

std::array<std::uint32_t, 256> BuildTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t remainder = byte << 24;
        for (int bit = 0; bit < 8; ++bit) {
            // For byte 1 the set bit reaches the top after seven shifts, so the eighth drops it
            // and entry 1 is the generator itself.
            remainder = (remainder & 0x80000000u) ? (remainder << 1) ^ Generator : remainder << 1;
        }
        table[byte] = remainder;
    }
    return table;
}

} // namespace

std::uint32_t PageCrc::Compute(const std::vector<std::uint8_t>& bytes, std::size_t start, std::size_t count)
{
    // Testing start first keeps the unsigned subtraction from wrapping, and start + count cannot
    // overflow in the loop below.
    if (start > bytes.size() || bytes.size() - start < count) {
        throw std::out_of_range(std::to_string(count) + " bytes from index " + std::to_string(start)
                                + " run past the end of " + std::to_string(bytes.size()) + " bytes.");
    }
    static const std::array<std::uint32_t, 256> table = BuildTable();
    std::uint32_t crc = 0;
    for (std::size_t i = start; i < start + count; ++i) {
        crc = (crc << 8) ^ table[(crc >> 24) ^ bytes[i]];
    }
    return crc;
}

} // namespace Quintrel::VideoDownload::Audio
