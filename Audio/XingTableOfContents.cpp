// SPDX-License-Identifier: MIT

#include "XingTableOfContents.h"

#include "MpegAudioTables.h"

#include <cstddef>
#include <stdexcept>

namespace Quintrel::VideoDownload::Audio {

namespace {

std::uint8_t ToEntry(double fractionOf256)
{
    // Only a byte count that wrapped past 4 GiB puts a frame beyond the count (or divides by 0);
    // such an entry is pinned to the end instead of overflowing the byte.
    if (!(fractionOf256 < 256.0)) {
        return 255;
    }
    return static_cast<std::uint8_t>(fractionOf256);
}

} // namespace

std::vector<std::uint8_t> XingTableOfContents::Compute(const std::vector<std::uint32_t>& frameStarts,
                                                       std::uint32_t audioByteCount)
{
    if (frameStarts.empty()) {
        throw std::invalid_argument("A Xing table of contents needs at least one frame.");
    }
    const int entryCount = MpegAudioTables::XingTableOfContentsEntries;
    std::vector<std::uint8_t> table(entryCount);
    for (int i = 0; i < entryCount; ++i) {
        const auto index = static_cast<std::size_t>(static_cast<double>(i) / 100.0
                                                    * static_cast<double>(frameStarts.size()));
        table[i] = ToEntry(static_cast<double>(frameStarts[index]) / static_cast<double>(audioByteCount) * 256.0);
    }
    return table;
}

} // namespace Quintrel::VideoDownload::Audio
