// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Quintrel::VideoDownload::Audio {

// An input file read front to back through a 64 KiB buffer of its own, with few, large read calls.
// Reads deliver fewer bytes than asked only at the end of the file. Failures throw AudioFileError
// naming the file.
class BufferedInputFile {
public:
    static constexpr std::size_t BufferSize = 65536;

    // Refuses at once, without waiting, anything but an ordinary file: a folder, pipe or device.
    explicit BufferedInputFile(std::string filePath);
    ~BufferedInputFile();
    BufferedInputFile(const BufferedInputFile&) = delete;
    BufferedInputFile& operator=(const BufferedInputFile&) = delete;

    // The length of the file when it was opened.
    std::int64_t Length() const;
    void Seek(std::int64_t offset);
    // Copies up to `count` bytes into `destination` and returns how many there were.
    std::size_t Read(std::uint8_t* destination, std::size_t count)
    {
        // Most reads are a tag header or a small body that the buffer already holds.
        if (bufferEnd - bufferStart >= count) {
            std::copy_n(buffer.data() + bufferStart, count, destination);
            bufferStart += count;
            return count;
        }
        return ReadAcrossBuffer(destination, count);
    }
    // Reads past up to `count` bytes without keeping them; returns how many there were.
    std::size_t Skip(std::size_t count)
    {
        if (bufferEnd - bufferStart >= count) {
            bufferStart += count;
            return count;
        }
        return SkipAcrossBuffer(count);
    }

private:
    std::size_t ReadAcrossBuffer(std::uint8_t* destination, std::size_t count);
    std::size_t SkipAcrossBuffer(std::size_t count);
    std::size_t TakeBuffered(std::uint8_t* destination, std::size_t count);
    bool Refill();
    std::size_t ReadFromDescriptor(std::uint8_t* destination, std::size_t count);
    [[noreturn]] void Fail(int errorNumber) const;

    std::string path;
    int descriptor = -1;
    std::int64_t length = 0;
    std::vector<std::uint8_t> buffer;
    std::size_t bufferStart = 0;
    std::size_t bufferEnd = 0;
};

} // namespace Quintrel::VideoDownload::Audio
