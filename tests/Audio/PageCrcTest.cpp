// SPDX-License-Identifier: MIT

#include "Audio/PageCrc.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using Quintrel::VideoDownload::Audio::PageCrc;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Checks a CRC over part of a byte array against fixed values, including an empty range and ranges
// that leave the array.
Bytes Text(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

} // namespace

TEST(PageCrc, MatchesTheCheckValueOfTheUnreflectedCrcWithInitialZero)
{
    EXPECT_EQ(PageCrc::Compute(Text("123456789"), 0, 9), 0x89A1897Fu);
}

TEST(PageCrc, CoversOnlyTheGivenRange)
{
    EXPECT_EQ(PageCrc::Compute(Text("xx123456789yy"), 2, 9), 0x89A1897Fu);
    // Nothing is read, so the initial zero comes back.
    EXPECT_EQ(PageCrc::Compute(Text("abc"), 1, 0), 0u);
    EXPECT_EQ(PageCrc::Compute(Bytes{0x01}, 0, 1), 0x04C11DB7u);
}

TEST(PageCrc, RefusesARangePastTheArray)
{
    EXPECT_THROW(PageCrc::Compute(Text("123"), 1, 3), std::out_of_range);
    EXPECT_THROW(PageCrc::Compute(Text("123"), 4, 0), std::out_of_range);
    // 1 plus this length wraps to 0, so a bound check that adds the two would let it through.
    EXPECT_THROW(PageCrc::Compute(Text("123"), 1, static_cast<std::size_t>(-1)), std::out_of_range);
}
