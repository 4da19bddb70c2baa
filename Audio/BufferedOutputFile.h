// SPDX-License-Identifier: MIT

#pragma once

#include "AudioFileError.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quintrel::VideoDownload::Audio {

// An output file written through a 1 MiB buffer of its own, in whole buffers at offsets that are
// multiples of it (page-cache pages are then filled whole, which costs the kernel far less than
// ragged writes). Every failure throws AudioFileError naming the file; after a failed write
// nothing more is written, so the file never has a gap in the middle of its data. The destructor
// closes a file that is still open without reporting.
class BufferedOutputFile {
public:
    static constexpr std::size_t BufferSize = std::size_t{1024} * 1024;
    // Names the process's own standard output, which is written where the caller's redirection
    // put it (appending after ">>"): never reopened, emptied or rewritten at its start.
    static constexpr const char* StandardOutput = "/dev/stdout";

    // Creates the file, or empties an existing one that has content.
    explicit BufferedOutputFile(std::string filePath);
    ~BufferedOutputFile();
    BufferedOutputFile(const BufferedOutputFile&) = delete;
    BufferedOutputFile& operator=(const BufferedOutputFile&) = delete;

    const std::string& Path() const;
    // False for standard output, a pipe or a terminal, where OverwriteAt cannot reach bytes
    // written earlier.
    bool CanOverwrite() const;
    void Write(const std::uint8_t* data, std::size_t count);
    void Write(const std::vector<std::uint8_t>& bytes);
    // Writes everything buffered, then replaces the bytes at `offset` without moving the end.
    void OverwriteAt(std::uint64_t offset, const std::vector<std::uint8_t>& bytes);
    // Writes everything buffered and closes the file; the file is closed afterwards even when this
    // throws. Does nothing on a closed file.
    void Close();
    // Closes the file without writing what is buffered and without reporting; for giving up after
    // a failure that has been reported already.
    void Abandon();

private:
    void Flush();
    void WriteToDescriptor(const std::uint8_t* data, std::size_t count);
    void WriteAtOffset(const std::uint8_t* data, std::size_t count, std::uint64_t offset);
    void RequireUsable() const;
    [[noreturn]] void Fail(const char* action, int errorNumber);

    std::string path;
    int descriptor = -1;
    bool canOverwrite = false;
    std::vector<std::uint8_t> buffer;
    std::size_t buffered = 0;
    std::optional<AudioFileError> failure;
};

} // namespace Quintrel::VideoDownload::Audio
