// SPDX-License-Identifier: MIT

#include "Audio/ByteCopy.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Quintrel::VideoDownload::Audio::ByteCopy;
using Bytes = std::vector<std::uint8_t>;

// Checks through CopyInto that a copy lands at its offset without resizing the target, and that a
// misfit throws and leaves the target unchanged.
TEST(ByteCopy, PlacesTheWholeSourceAtTheOffset)
{
    Bytes target(6, 0xEE);
    ByteCopy::CopyInto(target, 1, Bytes{1, 2, 3});
    EXPECT_EQ(target, (Bytes{0xEE, 1, 2, 3, 0xEE, 0xEE}));
    ByteCopy::CopyInto(target, 4, Bytes{4, 5});
    EXPECT_EQ(target, (Bytes{0xEE, 1, 2, 3, 4, 5}));
    ByteCopy::CopyInto(target, 6, Bytes{});
    EXPECT_EQ(target.size(), 6u);
}

TEST(ByteCopy, RefusesASourceThatDoesNotFitAndWritesNothing)
{
    Bytes target(4, 0xEE);
    EXPECT_THROW(ByteCopy::CopyInto(target, 2, Bytes{1, 2, 3}), std::out_of_range);
    EXPECT_THROW(ByteCopy::CopyInto(target, 5, Bytes{}), std::out_of_range);
    // The largest offset plus 2 wraps round to 1, so a bounds check that adds offset and length
    // would let this through.
    EXPECT_THROW(ByteCopy::CopyInto(target, static_cast<std::size_t>(-1), Bytes{1, 2}), std::out_of_range);
    EXPECT_EQ(target, Bytes(4, 0xEE));
}
