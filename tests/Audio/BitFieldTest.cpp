// SPDX-License-Identifier: MIT

#include "Audio/BitField.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

using Quintrel::VideoDownload::Audio::BitField;
using Bytes = std::vector<std::uint8_t>;

// Exercises BitField on its two kinds of source. On a 64-bit accumulator, Read takes bits from the
// top and shifts the rest up, while Append shifts the value up and adds bits at the bottom. On a
// byte array, Read takes a number at a bit offset and advances it, and Slice copies a run of bits
// into a new array. Tables cover the array results, and single tests the accumulator and the
// refused ranges.
TEST(BitFieldAccumulator, ReadsConsecutiveFieldsFromTheTop)
{
    std::uint64_t accumulator = 0xFFFB906400000000;
    EXPECT_EQ(BitField::Read(accumulator, 11), 2047);
    // The remaining bits have moved up by 11, with zeros following from below.
    EXPECT_EQ(accumulator, 0xDC83200000000000);
    // These follow the 11 bits already read: 11 01 1 1001 00 0 0 01, which gives 3, 1, 1, 9, 0, 0,
    // 0, 1.
    const int widths[] = {2, 2, 1, 4, 2, 1, 1, 2};
    const int expected[] = {3, 1, 1, 9, 0, 0, 0, 1};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(BitField::Read(accumulator, widths[i]), expected[i]) << "field " << i + 1;
    }
}

TEST(BitFieldAccumulator, ThirtyTwoBitsWithTheTopBitSetReadAsNegative)
{
    std::uint64_t accumulator = 0x80000001FFFFFFFF;
    // The result is an int, so callers that read 32 bits must cast it to unsigned to get the plain
    // value.
    EXPECT_EQ(BitField::Read(accumulator, 32), static_cast<int>(0x80000001u));
    EXPECT_EQ(BitField::Read(accumulator, 32), -1);
    EXPECT_EQ(accumulator, 0u);
}

TEST(BitFieldAccumulator, AppendKeepsOnlyTheLowestBitsOfTheValue)
{
    std::uint64_t accumulator = 0;
    BitField::Append(accumulator, 12, 0xFFF);
    BitField::Append(accumulator, 1, 0);
    EXPECT_EQ(accumulator, 0x1FFEu);

    accumulator = 0;
    // Only the low 4 bits count: -1 gives F and 0x123 gives 3. Unmasked high bits would spoil the
    // fields appended before.
    BitField::Append(accumulator, 4, -1);
    BitField::Append(accumulator, 4, 0x123);
    EXPECT_EQ(accumulator, 0xF3u);

    accumulator = 0xABCD000000000000;
    BitField::Append(accumulator, 16, 0x1234);
    EXPECT_EQ(accumulator, 0x0000000000001234u) << "bits shifted out at the top are lost";
}

TEST(BitFieldAccumulator, RejectsLengthsOutsideTheirRange)
{
    std::uint64_t accumulator = ~std::uint64_t{0};
    EXPECT_THROW(BitField::Read(accumulator, 0), std::invalid_argument);
    EXPECT_THROW(BitField::Read(accumulator, 33), std::invalid_argument);
    EXPECT_THROW(BitField::Append(accumulator, 0, 1), std::invalid_argument);
    EXPECT_THROW(BitField::Append(accumulator, 64, 1), std::invalid_argument);
    // The refused calls must leave the accumulator as it was.
    EXPECT_EQ(accumulator, ~std::uint64_t{0});
}

struct ArrayReadCase {
    const char* name;
    Bytes bytes;
    // Counted in bits from the top bit of the first byte.
    std::size_t offset;
    int length;
    int expected;
};

void PrintTo(const ArrayReadCase& c, std::ostream* out)
{
    *out << c.name;
}

class BitFieldArrayRead : public testing::TestWithParam<ArrayReadCase> {};

TEST_P(BitFieldArrayRead, ReadsTheFieldAndAdvancesTheOffset)
{
    const ArrayReadCase& c = GetParam();
    std::size_t offset = c.offset;
    EXPECT_EQ(BitField::Read(c.bytes, offset, c.length), c.expected);
    EXPECT_EQ(offset, c.offset + static_cast<std::size_t>(c.length));
}

// AcrossTwoBytes skips the 4 bits of the digit 1 and takes the next 12, 0x234.
// ThirtyTwoBitsOverFiveBytes starts in the middle of a byte, so its 32 bits touch five bytes, more
// than a 32-bit buffer could gather before shifting.
INSTANTIATE_TEST_SUITE_P(
    Cases, BitFieldArrayRead,
    testing::Values(ArrayReadCase{"WholeFirstByte", {0x12, 0x34}, 0, 8, 0x12},
                    ArrayReadCase{"AcrossTwoBytes", {0x12, 0x34, 0x56}, 4, 12, 0x234},
                    ArrayReadCase{"EndsOnTheLastBitOfTheArray", {0x12, 0x34, 0x56}, 20, 4, 0x6},
                    ArrayReadCase{"SingleBitInsideAByte", {0x10}, 3, 1, 1},
                    ArrayReadCase{"ThirtyTwoBitsOverFiveBytes", {0xF1, 0x23, 0x45, 0x67, 0x8F}, 4, 32, 0x12345678},
                    ArrayReadCase{"ThirtyTwoBitsWithTopBitSet", {0xFF, 0xFF, 0xFF, 0xFE}, 0, 32, -2}),
    [](const testing::TestParamInfo<ArrayReadCase>& paramInfo) { return paramInfo.param.name; });

TEST(BitFieldArrayReadRange, ThrowsWithoutReadingPastTheArrayOrMovingTheOffset)
{
    const Bytes bytes{0x12, 0x34};
    std::size_t offset = 9;
    // 9 + 8 = 17 passes the 16 bits of the array by one.
    EXPECT_THROW(BitField::Read(bytes, offset, 8), std::out_of_range);
    EXPECT_EQ(offset, 9u);
    offset = 16;
    EXPECT_THROW(BitField::Read(bytes, offset, 1), std::out_of_range);
    // The assignment in the argument resets the offset and still passes the variable itself, which
    // Read needs as a reference.
    EXPECT_THROW(BitField::Read(Bytes{}, offset = 0, 1), std::out_of_range);
    EXPECT_THROW(BitField::Read(bytes, offset = 0, 0), std::invalid_argument);
    EXPECT_THROW(BitField::Read(bytes, offset = 0, 33), std::invalid_argument);
}

struct SliceCase {
    const char* name;
    Bytes bytes;
    // Both offset and length are in bits; the result has as many bytes as the length needs,
    // rounded up.
    std::size_t offset;
    std::size_t length;
    Bytes expected;
};

void PrintTo(const SliceCase& c, std::ostream* out)
{
    *out << c.name;
}

class BitFieldSlice : public testing::TestWithParam<SliceCase> {};

TEST_P(BitFieldSlice, LeftAlignsTheBitsAndClearsTheRest)
{
    const SliceCase& c = GetParam();
    EXPECT_EQ(BitField::Slice(c.bytes, c.offset, c.length), c.expected);
}

// In ShiftedAcrossBytes, 12 bits from bit 4 are 0x234, stored from the top as 0x23 0x40 with the
// last 4 bits zero. The offsets 8 start on a byte, where no shift is needed but a partial last
// byte must still be cleared, as 0xFF 0xF0 shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, BitFieldSlice,
    testing::Values(SliceCase{"ShiftedAcrossBytes", {0x12, 0x34, 0x56}, 4, 12, {0x23, 0x40}},
                    SliceCase{"ShiftedToTheLastBit", {0x12, 0x34, 0x56}, 12, 12, {0x45, 0x60}},
                    SliceCase{"ShiftedWithinOneByte", {0x12}, 4, 4, {0x20}},
                    SliceCase{"ShiftedOverThreeSourceBytesIntoTwo", {0x0F, 0xFF, 0xF0}, 4, 16, {0xFF, 0xFF}},
                    SliceCase{"WholeBytes", {0x12, 0x34, 0x56}, 8, 16, {0x34, 0x56}},
                    SliceCase{"ByteAlignedClearsOnlyTrailingBits", {0xFF, 0xFF, 0xFF}, 8, 12, {0xFF, 0xF0}},
                    SliceCase{"OneBit", {0x10}, 3, 1, {0x80}}),
    [](const testing::TestParamInfo<SliceCase>& paramInfo) { return paramInfo.param.name; });

TEST(BitFieldSliceRange, ThrowsWhenTheRunLeavesTheArray)
{
    const Bytes bytes{0x12, 0x34};
    // 4 + 13 = 17 bits is one too many; the last check takes 12 from the same offset and ends
    // exactly at bit 16.
    EXPECT_THROW(BitField::Slice(bytes, 4, 13), std::out_of_range);
    EXPECT_THROW(BitField::Slice(bytes, 16, 1), std::out_of_range);
    EXPECT_THROW(BitField::Slice(bytes, 0, 0), std::invalid_argument);
    EXPECT_EQ(BitField::Slice(bytes, 4, 12), (Bytes{0x23, 0x40}));
}
