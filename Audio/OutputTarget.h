// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>

namespace Quintrel::VideoDownload::Audio {

// The file that a confirmed output path stands for, worked out once: the path itself, or the file
// at the end of its symbolic links. An ordinary file, there or not yet, is written as a new file
// beside it (SiblingFile) that replaces it only once the output is complete, so that a failed
// extraction leaves it as it was. Devices and pipes are written through and never removed.
class OutputTarget {
public:
    // Throws AudioFileError, naming `confirmedPath`, when an existing file may not be replaced or
    // no file can be made beside it.
    explicit OutputTarget(const std::string& confirmedPath);
    // Removes the new file unless Keep() put it in place.
    ~OutputTarget();
    OutputTarget(const OutputTarget&) = delete;
    OutputTarget& operator=(const OutputTarget&) = delete;

    // The file to create and write.
    const std::string& Path() const;
    // The file the output is for: where Path() goes once kept.
    const std::string& Target() const;
    // The new output is complete: it takes the place of the target. Throws AudioFileError naming
    // the target when it cannot.
    void Keep();

    // The file that `path` leads to after its symbolic links; devices, pipes and standard output
    // are their own names.
    static std::string FileBehind(const std::string& path);
    // Deletes a failed extraction's partial output at `path` if that is an ordinary file.
    static void RemovePartial(const std::string& path);

private:
    void RequireReplaceable(const std::string& confirmedPath) const;

    std::string target;
    std::string written;
    bool replacing = false;
};

} // namespace Quintrel::VideoDownload::Audio
