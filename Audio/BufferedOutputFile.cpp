// SPDX-License-Identifier: MIT

#include "BufferedOutputFile.h"

#include "AudioFileError.h"
#include "EmptiedFile.h"
#include "SystemErrorText.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace Quintrel::VideoDownload::Audio {

// Collects written bytes in memory and hands them to a file descriptor one full buffer at a time.
// Write fills the buffer and Flush empties it, while OverwriteAt flushes first and then patches
// earlier bytes in place. Fail records the first write error, and RequireUsable throws it again on
// later calls, which stops further output. Close must be called to get the last partial buffer
// into the file.
BufferedOutputFile::BufferedOutputFile(std::string filePath)
    : path(std::move(filePath))
    , buffer(BufferSize)
{
    const bool standardOutput = this->path == StandardOutput;
    // Standard output is duplicated, so that closing this object's descriptor leaves the process's
    // own one open.
    descriptor = standardOutput ? ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0) : EmptiedFile::Open(this->path);
    if (descriptor < 0) {
        throw AudioFileError("Could not create the file ", this->path, ": " + SystemErrorText::Describe(errno) + ".");
    }
    // Standard output may be a file opened for appending, or one that held data before: its
    // start is not ours to rewrite.
    canOverwrite = !standardOutput && ::lseek(descriptor, 0, SEEK_CUR) >= 0;
}

BufferedOutputFile::~BufferedOutputFile()
{
    // Close could throw, which a destructor must not, so bytes still buffered here are dropped.
    Abandon();
}

const std::string& BufferedOutputFile::Path() const
{
    return path;
}

bool BufferedOutputFile::CanOverwrite() const
{
    return canOverwrite;
}

void BufferedOutputFile::Write(const std::uint8_t* data, std::size_t count)
{
    RequireUsable();
    while (count > 0) {
        // There is room for at least one byte here, since a full buffer is flushed at once. With 6
        // bytes free, a write of 10 takes 6, flushes, then takes 4.
        const std::size_t taken = std::min(count, BufferSize - buffered);
        std::copy_n(data, taken, buffer.begin() + static_cast<std::ptrdiff_t>(buffered));
        buffered += taken;
        data += taken;
        count -= taken;
        if (buffered == BufferSize) {
            Flush();
        }
    }
}

void BufferedOutputFile::Write(const std::vector<std::uint8_t>& bytes)
{
    Write(bytes.data(), bytes.size());
}

void BufferedOutputFile::OverwriteAt(std::uint64_t offset, const std::vector<std::uint8_t>& bytes)
{
    RequireUsable();
    // The bytes to replace may still be in the buffer; flushed later, they would land after the
    // patch instead of under it.
    Flush();
    WriteAtOffset(bytes.data(), bytes.size(), offset);
}

void BufferedOutputFile::Close()
{
    if (descriptor < 0) {
        return;
    }
    try {
        // Throws an earlier write error again, so that closing cannot look like success after lost
        // data.
        RequireUsable();
        Flush();
    } catch (...) {
        Abandon();
        throw;
    }
    const int result = ::close(descriptor);
    descriptor = -1;
    // Linux releases the descriptor even when close reports an error, so it is never retried.
    if (result != 0 && errno != EINTR) {
        Fail("finish writing", errno);
    }
}

void BufferedOutputFile::Abandon()
{
    if (descriptor >= 0) {
        ::close(descriptor);
        descriptor = -1;
    }
}

void BufferedOutputFile::Flush()
{
    const std::size_t count = buffered;
    // Reset before writing, so that the buffer counts as empty even when the write throws.
    buffered = 0;
    WriteToDescriptor(buffer.data(), count);
}

void BufferedOutputFile::WriteToDescriptor(const std::uint8_t* data, std::size_t count)
{
    while (count > 0) {
        // The system may accept only part of the bytes; the loop goes on with the rest.
        const ssize_t written = ::write(descriptor, data, count);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("write", errno);
        }
        if (written == 0) {
            // Nothing written and no error: the system has no room for more.
            Fail("write", ENOSPC);
        }
        data += written;
        count -= static_cast<std::size_t>(written);
    }
}

void BufferedOutputFile::WriteAtOffset(const std::uint8_t* data, std::size_t count, std::uint64_t offset)
{
    while (count > 0) {
        // pwrite leaves the descriptor's own offset alone, so later flushes continue at the end of
        // the data.
        const ssize_t written = ::pwrite(descriptor, data, count, static_cast<off_t>(offset));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("write", errno);
        }
        if (written == 0) {
            // Nothing written and no error: the system has no room for more.
            Fail("write", ENOSPC);
        }
        data += written;
        offset += static_cast<std::uint64_t>(written);
        count -= static_cast<std::size_t>(written);
    }
}

void BufferedOutputFile::RequireUsable() const
{
    // Tested before the descriptor, so that a file closed after a failure still reports the
    // original error.
    if (failure) {
        throw *failure;
    }
    if (descriptor < 0) {
        throw std::logic_error("The file \"" + path + "\" was written after it had been closed.");
    }
}

void BufferedOutputFile::Fail(const char* action, int errorNumber)
{
    failure = AudioFileError(std::string("Could not ") + action + " the file ", path,
                             ": " + SystemErrorText::Describe(errorNumber) + ".");
    throw *failure;
}

} // namespace Quintrel::VideoDownload::Audio
