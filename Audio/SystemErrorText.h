// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace Quintrel::VideoDownload::Audio {

// The operating system's description of an errno value, as the end of a sentence.
class SystemErrorText {
public:
    static std::string Describe(int errorNumber);
};

} // namespace Quintrel::VideoDownload::Audio
