// SPDX-License-Identifier: MIT

#include "RecordingAudioSink.h"

#include <stdexcept>

namespace Quintrel::VideoDownload::Testing {

// Writes each call into the shared log, which a test keeps to look at after the sink is gone.
RecordingAudioSink::RecordingAudioSink(std::shared_ptr<Log> sharedLog, std::optional<std::string> filePath)
    : log(std::move(sharedLog))
    , path(std::move(filePath))
{
}

void RecordingAudioSink::WriteChunk(const std::vector<std::uint8_t>& chunk, std::uint32_t timestamp)
{
    log->chunks.push_back(chunk);
    log->timestamps.push_back(timestamp);
}

void RecordingAudioSink::Finish()
{
    ++log->finishCalls;
    // The call is counted before the check, so with finishFailures at 2 the first and second calls
    // throw and the third succeeds.
    if (log->finishCalls <= log->finishFailures) {
        throw std::runtime_error("The recording sink was told to fail.");
    }
}

std::optional<std::string> RecordingAudioSink::Path() const
{
    return path;
}

} // namespace Quintrel::VideoDownload::Testing
