#include "tools/flvaudio/OutputPathPolicy.h"

#include <filesystem>
#include <system_error>

namespace Quintrel::VideoDownload::Tools {

OutputPathPolicy::OutputPathPolicy(std::string inputPath, std::optional<std::string> outputPath,
                                   bool overwrite)
    : inputPath(std::move(inputPath)), outputPath(std::move(outputPath)), overwrite(overwrite)
{
}

bool OutputPathPolicy::Confirm(std::string& destPath)
{
    if (outputPath)
        destPath = *outputPath;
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

const std::optional<std::string>& OutputPathPolicy::Refusal() const
{
    return refusal;
}

std::optional<std::string> OutputPathPolicy::RefusalFor(const std::string& path) const
{
    std::error_code error;
    // A link or a second name of the input counts as the input: writing there would destroy it.
    if (std::filesystem::equivalent(path, inputPath, error))
        return "The output file \"" + path + "\" is the input file itself; name another output with -o.";
    const bool exists = std::filesystem::exists(std::filesystem::symlink_status(path, error));
    if (exists && !overwrite)
        return "The output file \"" + path + "\" exists already; use -f to overwrite it.";
    return std::nullopt;
}

} // namespace Quintrel::VideoDownload::Tools
