// SPDX-License-Identifier: MIT

#include "Audio/LittleEndianBytes.h"

#include <gtest/gtest.h>

using Quintrel::VideoDownload::Audio::LittleEndianBytes;
using Bytes = std::vector<std::uint8_t>;

// Pins the byte order for three integer widths, lowest byte first: the 32-bit value 0x464C5601
// must come out as 01 56 4C 46.
TEST(LittleEndianBytes, EncodesLeastSignificantByteFirst)
{
    EXPECT_EQ(LittleEndianBytes::Encode(std::uint64_t{0x0102030405060708}),
              (Bytes{0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}));
    EXPECT_EQ(LittleEndianBytes::Encode(std::uint32_t{0x464C5601}), (Bytes{0x01, 0x56, 0x4C, 0x46}));
    EXPECT_EQ(LittleEndianBytes::Encode(std::uint16_t{0xFFF1}), (Bytes{0xF1, 0xFF}));
}
