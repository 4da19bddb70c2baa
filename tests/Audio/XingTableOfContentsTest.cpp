// SPDX-License-Identifier: MIT

#include "Audio/XingTableOfContents.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Quintrel::VideoDownload::Audio::XingTableOfContents;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Checks the 100-entry seek table computed from frame start offsets and a byte count: which frame
// a hundredth picks, how its offset becomes one byte, and what a count that is too small or an
// empty frame list does.
std::vector<std::uint32_t> EvenlySpaced(std::size_t count, std::uint32_t spacing)
{
    std::vector<std::uint32_t> starts(count);
    for (std::size_t i = 0; i < count; ++i) {
        starts[i] = static_cast<std::uint32_t>(i) * spacing;
    }
    return starts;
}

} // namespace

TEST(XingTableOfContents, PicksTheFrameOfEachHundredthInDoublePrecision)
{
    // With exactly 100 frames, i / 100.0 * 100 falls just below i for 29, 57 and 58.
    const std::vector<std::uint32_t> starts = EvenlySpaced(100, 1000);
    const Bytes table = XingTableOfContents::Compute(starts, 100000);
    ASSERT_EQ(table.size(), 100u);
    for (std::uint32_t i = 0; i < 100; ++i) {
        // Cutting a product just below 29 gives 28, so entry 29 is 28000 * 256 / 100000 = 71;
        // frame 29 would give 74.
        const std::uint32_t frame = (i == 29 || i == 57 || i == 58) ? i - 1 : i;
        EXPECT_EQ(table[i], starts[frame] * 256 / 100000) << "entry " << i;
    }
}

TEST(XingTableOfContents, GivesPositionsIn256thsOfTheByteCount)
{
    const Bytes table = XingTableOfContents::Compute(EvenlySpaced(1000, 418), 418000);
    // Entry 1 is frame 10 at byte 4180: 4180 * 256 / 418000 is 2.56, cut to 2.
    EXPECT_EQ(Bytes(table.begin(), table.begin() + 10), (Bytes{0, 2, 5, 7, 10, 12, 15, 17, 20, 23}));
    EXPECT_EQ(table[99], 253);
    for (std::size_t i = 1; i < table.size(); ++i) {
        EXPECT_LE(table[i - 1], table[i]);
    }
    EXPECT_EQ(XingTableOfContents::Compute({0}, 417), Bytes(100, 0));
}

TEST(XingTableOfContents, PinsFramesBeyondAWrappedByteCountToTheLastPosition)
{
    // A byte count past 4 GiB wraps; its entries must stay bytes instead of overflowing.
    const Bytes table = XingTableOfContents::Compute({0, 0xFFFFFF00}, 0x100);
    // Two frames split the table in half: entries 0 to 49 pick frame 0, the rest frame 1.
    EXPECT_EQ(Bytes(table.begin(), table.begin() + 50), Bytes(50, 0));
    EXPECT_EQ(Bytes(table.begin() + 50, table.end()), Bytes(50, 255));
    // With a count of zero even offset 0 gets the last position.
    EXPECT_EQ(XingTableOfContents::Compute({0}, 0), Bytes(100, 255));
    EXPECT_THROW(XingTableOfContents::Compute({}, 100), std::invalid_argument);
}
