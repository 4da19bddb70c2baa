#pragma once

#include <optional>
#include <string>

namespace Quintrel::VideoDownload::Audio {

// The file that a confirmed output path stands for, worked out once: the path itself, or the file
// at the end of its symbolic links. An ordinary file already there is moved aside until the new
// output is complete, so that a failed extraction puts it back instead of leaving it emptied or
// half-written. Links, devices and pipes are written through and never removed.
class OutputTarget {
public:
    // Throws AudioFileError, naming `confirmedPath`, when an existing file cannot be moved aside.
    explicit OutputTarget(const std::string& confirmedPath);
    // Puts the moved-aside file back unless Keep() was called.
    ~OutputTarget();
    OutputTarget(const OutputTarget&) = delete;
    OutputTarget& operator=(const OutputTarget&) = delete;

    // The file to create and write.
    const std::string& Path() const;
    // The new output is complete: the file it replaces goes for good.
    void Keep();

    // Deletes a failed extraction's partial output at `path` if that is an ordinary file.
    static void RemovePartial(const std::string& path);

private:
    static std::string Resolve(const std::string& path);
    void MoveAside(const std::string& confirmedPath);

    std::string path;
    std::optional<std::string> movedAsidePath;
};

} // namespace Quintrel::VideoDownload::Audio
