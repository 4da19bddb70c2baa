// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>

namespace Quintrel::VideoDownload::Tools {

// What the command line asked for.
struct ToolOptions {
    std::string inputPath;
    std::optional<std::string> outputPath;
    bool overwrite = false;
    bool showHelp = false;
    bool showVersion = false;
};

} // namespace Quintrel::VideoDownload::Tools
