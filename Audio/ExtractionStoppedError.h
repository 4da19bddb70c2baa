// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>

namespace Quintrel::VideoDownload::Audio {

// The extraction was asked to stop before it was done; nothing of its output is kept.
class ExtractionStoppedError : public std::runtime_error {
public:
    ExtractionStoppedError()
        : std::runtime_error("The audio extraction was stopped.")
    {
    }
};

} // namespace Quintrel::VideoDownload::Audio
