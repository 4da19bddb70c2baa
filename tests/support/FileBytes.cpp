// SPDX-License-Identifier: MIT

#include "tests/support/FileBytes.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Quintrel::VideoDownload::Testing {

// Reads and writes whole files in binary mode, so that no byte is translated, and throws an error
// naming the path on failure.
std::vector<std::uint8_t> ReadFileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot read " + path + ".");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open or write leaves the stream in a failed state that shows here too, along with
    // buffered bytes that could not be stored.
    if (!file.flush())
        throw std::runtime_error("Cannot write " + path + ".");
}

} // namespace Quintrel::VideoDownload::Testing
