// SPDX-License-Identifier: MIT

#include "BufferedInputFile.h"

#include "AudioFileError.h"
#include "SystemErrorText.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Quintrel::VideoDownload::Audio {

namespace {

// Reads an ordinary file through a buffer in which bufferStart and bufferEnd enclose the bytes
// fetched but not yet handed out. The inline Read and Skip are served from that range and come to
// ReadAcrossBuffer and SkipAcrossBuffer only when it is too short. Those fetch more through
// ReadFromDescriptor, where a count of zero means the end of the file. The constructor settles the
// kind of file and its length before any data is read.
const char* KindOfFile(mode_t mode)
{
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a pipe";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "a device";
}

} // namespace

BufferedInputFile::BufferedInputFile(std::string filePath)
    : path(std::move(filePath))
    , buffer(BufferSize)
{
    // Without O_NONBLOCK, opening a pipe that nobody writes to waits for ever; the pipe is refused
    // below anyway, and reads from an ordinary file do not heed the flag.
    descriptor = ::open(this->path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        throw AudioFileError("Could not open the file ", this->path, ": " + SystemErrorText::Describe(errno) + ".");
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        // The number is saved because close may change errno. The descriptor is closed by hand
        // because the destructor does not run when a constructor throws.
        const int errorNumber = errno;
        ::close(descriptor);
        Fail(errorNumber);
    }
    // The reader seeks and relies on the length taken here, which only an ordinary file has.
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        throw AudioFileError("Could not read ", this->path,
                             std::string(": it is not an ordinary file but ") + KindOfFile(status.st_mode) + ".");
    }
    length = status.st_size;
}

BufferedInputFile::~BufferedInputFile()
{
    ::close(descriptor);
}

std::int64_t BufferedInputFile::Length() const
{
    return length;
}

void BufferedInputFile::Seek(std::int64_t offset)
{
    if (::lseek(descriptor, static_cast<off_t>(offset), SEEK_SET) < 0) {
        Fail(errno);
    }
    // The buffered bytes belong to the old position; emptying the range makes the next read fetch
    // from the new one.
    bufferStart = bufferEnd = 0;
}

std::size_t BufferedInputFile::ReadAcrossBuffer(std::uint8_t* destination, std::size_t count)
{
    // Buffered bytes come first in the file. If they do not suffice, the buffer is now empty, so
    // the direct read below cannot overtake anything.
    std::size_t delivered = TakeBuffered(destination, count);
    while (delivered < count) {
        const std::size_t missing = count - delivered;
        if (missing >= BufferSize) {
            // Large bodies go straight into the caller's array instead of through the buffer.
            const std::size_t received = ReadFromDescriptor(destination + delivered, missing);
            if (received == 0) {
                break;
            }
            delivered += received;
        } else {
            if (!Refill()) {
                break;
            }
            // A refill may bring fewer bytes than are missing; the loop then goes round again.
            delivered += TakeBuffered(destination + delivered, missing);
        }
    }
    return delivered;
}

std::size_t BufferedInputFile::SkipAcrossBuffer(std::size_t count)
{
    std::size_t skipped = 0;
    while (skipped < count) {
        // Refill overwrites the buffer from its start, so it may run only once everything in it is
        // used up. With 100 bytes buffered, skipping 150 takes steps of 100 and, after a full
        // refill, 50.
        if (bufferStart == bufferEnd && !Refill()) {
            break;
        }
        const std::size_t step = std::min(count - skipped, bufferEnd - bufferStart);
        bufferStart += step;
        skipped += step;
    }
    return skipped;
}

std::size_t BufferedInputFile::TakeBuffered(std::uint8_t* destination, std::size_t count)
{
    const std::size_t taken = std::min(count, bufferEnd - bufferStart);
    std::copy_n(buffer.begin() + static_cast<std::ptrdiff_t>(bufferStart), taken, destination);
    bufferStart += taken;
    return taken;
}

bool BufferedInputFile::Refill()
{
    bufferStart = 0;
    bufferEnd = ReadFromDescriptor(buffer.data(), buffer.size());
    return bufferEnd > 0;
}

std::size_t BufferedInputFile::ReadFromDescriptor(std::uint8_t* destination, std::size_t count)
{
    for (;;) {
        const ssize_t received = ::read(descriptor, destination, count);
        if (received >= 0) {
            return static_cast<std::size_t>(received);
        }
        // A signal that arrived before any data was read is no failure, so the read is repeated.
        if (errno != EINTR) {
            Fail(errno);
        }
    }
}

void BufferedInputFile::Fail(int errorNumber) const
{
    throw AudioFileError("Could not read the file ", path, ": " + SystemErrorText::Describe(errorNumber) + ".");
}

} // namespace Quintrel::VideoDownload::Audio
