// SPDX-License-Identifier: MIT

#include "OutputTarget.h"

#include "AudioFileError.h"
#include "BufferedOutputFile.h"
#include "SiblingFile.h"
#include "SystemErrorText.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace Quintrel::VideoDownload::Audio {

namespace fs = std::filesystem;

namespace {

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int MaxLinksFollowed = 40;

} // namespace

OutputTarget::OutputTarget(const std::string& confirmedPath)
    : target(FileBehind(confirmedPath))
    , written(target)
{
    std::error_code ignored;
    const fs::file_status status = fs::symlink_status(target, ignored);
    if (target == BufferedOutputFile::StandardOutput || (fs::exists(status) && !fs::is_regular_file(status))) {
        return;
    }
    RequireReplaceable(confirmedPath);
    written = SiblingFile::Create(target);
    replacing = true;
}

OutputTarget::~OutputTarget()
{
    if (replacing) {
        ::unlink(written.c_str());
    }
}

const std::string& OutputTarget::Path() const
{
    return written;
}

const std::string& OutputTarget::Target() const
{
    return target;
}

void OutputTarget::Keep()
{
    if (replacing) {
        SiblingFile::Replace(written, target);
        replacing = false;
    }
}

// Never through a link: the link is the user's, and the file it leads to is no partial output.
void OutputTarget::RemovePartial(const std::string& path)
{
    std::error_code ignored;
    if (fs::is_regular_file(fs::symlink_status(path, ignored))) {
        fs::remove(path, ignored);
    }
}

// Devices and pipes are written through their name: the links leading to them, such as those in
// /proc, do not name a file that could be created. Standard output is written through its own
// descriptor, whatever it leads to. A dangling link leads to the file it would create.
std::string OutputTarget::FileBehind(const std::string& path)
{
    if (path == BufferedOutputFile::StandardOutput) {
        return path;
    }
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        return path;
    }
    fs::path current = path;
    for (int followed = 0; followed < MaxLinksFollowed && fs::is_symlink(fs::symlink_status(current, error));
         ++followed) {
        const fs::path target = fs::read_symlink(current, error);
        if (error) {
            break;
        }
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return current.string();
}

// A file that may not be written is not replaced either, as writing over it in place would fail.
void OutputTarget::RequireReplaceable(const std::string& confirmedPath) const
{
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) {
        throw AudioFileError("Could not replace the file ", confirmedPath,
                             ": " + SystemErrorText::Describe(errno) + ".");
    }
}

} // namespace Quintrel::VideoDownload::Audio
