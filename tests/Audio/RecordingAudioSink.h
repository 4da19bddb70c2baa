// SPDX-License-Identifier: MIT

#pragma once

#include "Audio/IAudioSink.h"

#include <memory>

namespace Quintrel::VideoDownload::Testing {

// Records what the reader hands a sink, in a log that outlives the sink, and can be told to fail.
class RecordingAudioSink final : public Audio::IAudioSink {
public:
    struct Log {
        std::vector<std::vector<std::uint8_t>> chunks;
        std::vector<std::uint32_t> timestamps;
        int finishCalls = 0;
        // Finish throws on this many calls before it succeeds.
        int finishFailures = 0;
    };

    RecordingAudioSink(std::shared_ptr<Log> sharedLog, std::optional<std::string> filePath);

    void WriteChunk(const std::vector<std::uint8_t>& chunk, std::uint32_t timestamp) override;
    void Finish() override;
    std::optional<std::string> Path() const override;

private:
    std::shared_ptr<Log> log;
    std::optional<std::string> path;
};

} // namespace Quintrel::VideoDownload::Testing
