// SPDX-License-Identifier: MIT

#include "ByteCopy.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Quintrel::VideoDownload::Audio {

// Overwrites part of an existing array with the whole of another, without ever growing the target.
void ByteCopy::CopyInto(std::vector<std::uint8_t>& target, std::size_t offset, const std::vector<std::uint8_t>& source)
{
    // Testing the offset first keeps the subtraction from wrapping. At offset 8 of 10 bytes, two
    // bytes fit and three throw.
    if (offset > target.size() || target.size() - offset < source.size()) {
        throw std::out_of_range(std::to_string(source.size()) + " bytes do not fit at offset " + std::to_string(offset)
                                + " into " + std::to_string(target.size()) + " bytes.");
    }
    std::copy(source.begin(), source.end(), target.begin() + static_cast<std::ptrdiff_t>(offset));
}

} // namespace Quintrel::VideoDownload::Audio
