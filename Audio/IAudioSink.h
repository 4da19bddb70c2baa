// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quintrel::VideoDownload::Audio {

// Receives the payload of every FLV audio tag, in file order, and completes the output at the end.
// The chunk is the reader's array, valid during the call: the reader fills the same array for
// every tag rather than making one per tag, and a sink that keeps bytes copies them.
class IAudioSink {
public:
    virtual ~IAudioSink() = default;

    virtual void WriteChunk(const std::vector<std::uint8_t>& chunk, std::uint32_t timestamp) = 0;
    virtual void Finish() = 0;
    // The output file, or none for a sink that writes no file.
    virtual std::optional<std::string> Path() const = 0;
};

} // namespace Quintrel::VideoDownload::Audio
