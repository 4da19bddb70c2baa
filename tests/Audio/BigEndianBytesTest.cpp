// SPDX-License-Identifier: MIT

#include "Audio/BigEndianBytes.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Quintrel::VideoDownload::Audio::BigEndianBytes;
using Bytes = std::vector<std::uint8_t>;

// Pins the byte order and bounds of BigEndianBytes: reads of 2, 4 and 8 bytes at an index, and
// Encode, whose argument type sets the number of bytes it returns. Reads that do not fit in the
// array must throw.
TEST(BigEndianBytes, ReadsTheByteAtTheIndexAsTheMostSignificant)
{
    const Bytes bytes{0x46, 0x4C, 0x56, 0x01, 0x05, 0x00, 0x00, 0x00, 0x09, 0xAB};
    EXPECT_EQ(BigEndianBytes::UInt32At(bytes, 0), 0x464C5601u);
    // Bytes 6 to 9, ending exactly at the end of the array.
    EXPECT_EQ(BigEndianBytes::UInt32At(bytes, 6), 0x000009ABu);
    EXPECT_EQ(BigEndianBytes::UInt16At(bytes, 8), 0x09ABu);
    EXPECT_EQ(BigEndianBytes::UInt64At(bytes, 2), 0x56010500000009ABu);
    EXPECT_EQ(BigEndianBytes::UInt64At(Bytes{0xFF, 0, 0, 0, 0, 0, 0, 0x01}, 0), 0xFF00000000000001u);
}

TEST(BigEndianBytes, EncodesMostSignificantByteFirst)
{
    EXPECT_EQ(BigEndianBytes::Encode(std::uint64_t{0x0102030405060708}),
              (Bytes{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}));
    // The casts matter: the same value as 64 bits would give four leading zero bytes.
    EXPECT_EQ(BigEndianBytes::Encode(std::uint32_t{0x58696E67}), (Bytes{'X', 'i', 'n', 'g'}));
    EXPECT_EQ(BigEndianBytes::Encode(std::uint16_t{0xFFF1}), (Bytes{0xFF, 0xF1}));
}

TEST(BigEndianBytes, RefusesToReadPastTheArray)
{
    const Bytes bytes{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_THROW(BigEndianBytes::UInt32At(bytes, 5), std::out_of_range);
    EXPECT_THROW(BigEndianBytes::UInt16At(bytes, 7), std::out_of_range);
    EXPECT_THROW(BigEndianBytes::UInt64At(bytes, 1), std::out_of_range);
    // The largest index: adding the 4 bytes to it wraps round to 3, so a bounds check on that sum
    // would let it pass.
    EXPECT_THROW(BigEndianBytes::UInt32At(bytes, static_cast<std::size_t>(-1)), std::out_of_range);
    EXPECT_THROW(BigEndianBytes::UInt16At(Bytes{}, 0), std::out_of_range);
    EXPECT_EQ(BigEndianBytes::UInt32At(bytes, 4), 0x05060708u);
}
