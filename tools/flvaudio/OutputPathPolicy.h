// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>

namespace Quintrel::VideoDownload::Tools {

// Decides, as the extractor's output-path callback, where the audio goes: the proposed path or the
// one given with -o, where "-" is standard output; never over an existing file without -f, and never
// over the input itself. A declined path leaves the reason in Refusal().
class OutputPathPolicy {
public:
    OutputPathPolicy(std::string flvFilePath, std::optional<std::string> requestedOutputPath, bool mayOverwrite);

    bool Confirm(std::string& destPath);

    // The path handed to the extractor, once confirmed.
    const std::optional<std::string>& ConfirmedPath() const;
    // The confirmed path is the file or pipe that standard output goes to.
    bool ToStandardOutput() const;
    const std::optional<std::string>& Refusal() const;

private:
    static bool IsStandardOutput(const std::string& path);
    std::optional<std::string> RefusalFor(const std::string& path) const;

    std::string inputPath;
    std::optional<std::string> outputPath;
    bool overwrite;
    std::optional<std::string> confirmedPath;
    bool toStandardOutput = false;
    std::optional<std::string> refusal;
};

} // namespace Quintrel::VideoDownload::Tools
