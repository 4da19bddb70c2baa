#include "OutputTarget.h"

#include "AudioFileError.h"
#include "BufferedOutputFile.h"
#include "SystemErrorText.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <stdlib.h>
#include <system_error>
#include <unistd.h>

namespace Quintrel::VideoDownload::Audio {

namespace fs = std::filesystem;

namespace {

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int MaxLinksFollowed = 40;

} // namespace

OutputTarget::OutputTarget(const std::string& confirmedPath) : path(Resolve(confirmedPath))
{
    std::error_code ignored;
    if (fs::is_regular_file(fs::symlink_status(path, ignored))) {
        MoveAside(confirmedPath);
    }
}

OutputTarget::~OutputTarget()
{
    if (movedAsidePath) {
        std::rename(movedAsidePath->c_str(), path.c_str());
    }
}

const std::string& OutputTarget::Path() const
{
    return path;
}

void OutputTarget::Keep()
{
    if (movedAsidePath) {
        std::error_code ignored;
        fs::remove(*movedAsidePath, ignored);
        movedAsidePath.reset();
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
std::string OutputTarget::Resolve(const std::string& path)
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
// The aside name is made unique by mkstemp, whose empty file the rename then replaces.
void OutputTarget::MoveAside(const std::string& confirmedPath)
{
    const fs::path file = path;
    std::string aside = (file.parent_path() / ("." + file.filename().string() + ".replaced-XXXXXX")).string();
    int descriptor = -1;
    if (::access(path.c_str(), W_OK) != 0 || (descriptor = ::mkstemp(aside.data())) < 0
        || ::close(descriptor) != 0 || std::rename(path.c_str(), aside.c_str()) != 0) {
        const int errorNumber = errno;
        if (descriptor >= 0) {
            ::unlink(aside.c_str());
        }
        throw AudioFileError("Could not replace the file \"" + confirmedPath
                             + "\": " + SystemErrorText::Describe(errorNumber) + ".");
    }
    movedAsidePath = std::move(aside);
}

} // namespace Quintrel::VideoDownload::Audio
