// SPDX-License-Identifier: MIT

#include "EmptiedFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Quintrel::VideoDownload::Audio {

// Opens the file first and looks at it afterwards through the descriptor, so that only a regular
// file with content is truncated; pipes and devices are left as they are.
int EmptiedFile::Open(const std::string& path)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        return -1;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0
        && ::ftruncate(descriptor, 0) != 0) {
        // close may change errno, which the caller reads to describe the failure.
        const int errorNumber = errno;
        ::close(descriptor);
        errno = errorNumber;
        return -1;
    }
    return descriptor;
}

} // namespace Quintrel::VideoDownload::Audio
