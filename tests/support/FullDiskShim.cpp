// SPDX-License-Identifier: MIT

// Loaded into a test's child process with LD_PRELOAD: every write into a file below the folder
// that VD_FULL_DISK_FOLDER names fails with ENOSPC, as it does on a full disk. Tests cannot fill a
// disk of their own without mounting one, and filling a real one is neither quick nor certain.

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

bool OnFullDisk(int descriptor)
{
    const char* folder = std::getenv("VD_FULL_DISK_FOLDER");
    if (folder == nullptr || *folder == '\0') {
        return false;
    }
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char file[PATH_MAX];
    const ssize_t length = ::readlink(link, file, sizeof file - 1);
    if (length <= 0) {
        return false;
    }
    const std::string prefix = std::string(folder) + "/";
    return std::string(file, static_cast<std::size_t>(length)).rfind(prefix, 0) == 0;
}

template <typename Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

// Tells a test program that it runs with the shim.
__attribute__((visibility("default"))) int VdFullDiskShimLoaded = 1;

__attribute__((visibility("default"))) ssize_t write(int descriptor, const void* data, size_t count)
{
    if (OnFullDisk(descriptor)) {
        errno = ENOSPC;
        return -1;
    }
    static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
    return next(descriptor, data, count);
}

__attribute__((visibility("default"))) ssize_t pwrite(int descriptor, const void* data, size_t count, off_t offset)
{
    if (OnFullDisk(descriptor)) {
        errno = ENOSPC;
        return -1;
    }
    static const auto next = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return next(descriptor, data, count, offset);
}

__attribute__((visibility("default"))) ssize_t pwrite64(int descriptor, const void* data, size_t count, off64_t offset)
{
    if (OnFullDisk(descriptor)) {
        errno = ENOSPC;
        return -1;
    }
    static const auto next = Next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    return next(descriptor, data, count, offset);
}

__attribute__((visibility("default"))) ssize_t writev(int descriptor, const struct iovec* vectors, int count)
{
    if (OnFullDisk(descriptor)) {
        errno = ENOSPC;
        return -1;
    }
    static const auto next = Next<ssize_t (*)(int, const struct iovec*, int)>("writev");
    return next(descriptor, vectors, count);
}

} // extern "C"
