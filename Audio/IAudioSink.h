// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quintrel::VideoDownload::Audio {

// Receives the payload of every FLV audio tag, in file order, and completes the output at the end.
// WriteChunk takes the chunk by value so that the reader can move its array in without a copy.
class IAudioSink {
public:
    virtual ~IAudioSink() = default;

    virtual void WriteChunk(std::vector<std::uint8_t> chunk, std::uint32_t timestamp) = 0;
    virtual void Finish() = 0;
    // The output file, or none for a sink that writes no file.
    virtual std::optional<std::string> Path() const = 0;
};

} // namespace Quintrel::VideoDownload::Audio
