// SPDX-License-Identifier: MIT

#pragma once

#include "tools/flvaudio/ToolOptions.h"

#include <string>
#include <vector>

namespace Quintrel::VideoDownload::Tools {

// Turns the arguments behind the program name into ToolOptions; throws UsageError.
class CommandLine {
public:
    static ToolOptions Parse(const std::vector<std::string>& arguments);
    static const char* UsageLine();
};

} // namespace Quintrel::VideoDownload::Tools
