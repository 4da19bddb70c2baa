// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace Quintrel::VideoDownload::Presentation {

// Where downloaded files go: beside their source, or into the folder the user chose.
enum class OutputLocationMode : std::int32_t {
    SourceFolder = 0,
    SpecifiedFolder = 1,
};

} // namespace Quintrel::VideoDownload::Presentation
