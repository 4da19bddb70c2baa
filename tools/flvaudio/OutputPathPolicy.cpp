// SPDX-License-Identifier: MIT

#include "tools/flvaudio/OutputPathPolicy.h"

#include "Audio/BufferedOutputFile.h"

#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Quintrel::VideoDownload::Tools {

namespace {

const std::string StandardOutputName = "-";

} // namespace

OutputPathPolicy::OutputPathPolicy(std::string flvFilePath, std::optional<std::string> requestedOutputPath,
                                   bool mayOverwrite)
    : inputPath(std::move(flvFilePath))
    , outputPath(std::move(requestedOutputPath))
    , overwrite(mayOverwrite)
{
}

bool OutputPathPolicy::Confirm(std::string& destPath)
{
    if (outputPath)
        destPath = *outputPath == StandardOutputName ? Audio::BufferedOutputFile::StandardOutput : *outputPath;
    // Decided before the output is created, so that the success line never goes into the audio.
    toStandardOutput = IsStandardOutput(destPath);
    refusal = RefusalFor(destPath);
    if (refusal)
        return false;
    confirmedPath = destPath;
    return true;
}

const std::optional<std::string>& OutputPathPolicy::ConfirmedPath() const
{
    return confirmedPath;
}

bool OutputPathPolicy::ToStandardOutput() const
{
    return toStandardOutput;
}

const std::optional<std::string>& OutputPathPolicy::Refusal() const
{
    return refusal;
}

// By device and inode, since std::filesystem::equivalent refuses to compare pipes.
bool OutputPathPolicy::IsStandardOutput(const std::string& path)
{
    struct stat output {};
    struct stat standardOutput {};
    return ::stat(path.c_str(), &output) == 0 && ::fstat(STDOUT_FILENO, &standardOutput) == 0
           && output.st_dev == standardOutput.st_dev && output.st_ino == standardOutput.st_ino;
}

std::optional<std::string> OutputPathPolicy::RefusalFor(const std::string& path) const
{
    std::error_code error;
    // A link or a second name of the input counts as the input: writing there would destroy it.
    if (std::filesystem::equivalent(path, inputPath, error))
        return "The output file \"" + path + "\" is the input file itself; name another output with -o.";
    const bool exists = std::filesystem::exists(std::filesystem::symlink_status(path, error));
    if (exists && !overwrite && outputPath != StandardOutputName)
        return "The output file \"" + path + "\" exists already; use -f to overwrite it.";
    return std::nullopt;
}

} // namespace Quintrel::VideoDownload::Tools
