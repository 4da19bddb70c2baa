// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Quintrel::VideoDownload::Testing {

// What a finished program left: its exit code (or minus the signal that ended it) and its output.
struct ProcessResult {
    int exitCode = -1;
    std::string standardOutput;
    std::string standardError;
};

// Runs a program with an argument vector, never through a shell, so that paths with spaces or
// quotes reach it unchanged.
class ChildProcess {
public:
    // argv[0] is the program: a path, or a name looked up on PATH.
    static ProcessResult Run(const std::vector<std::string>& argv,
                             const std::optional<std::string>& workingFolder = std::nullopt);

    // The full path of a program on PATH, or none.
    static std::optional<std::string> FindOnPath(const std::string& name);
};

} // namespace Quintrel::VideoDownload::Testing
