// SPDX-License-Identifier: MIT

#pragma once

#include "IAudioSink.h"

namespace Quintrel::VideoDownload::Audio {

// Discards everything: stands in when the codec is not supported or no output was wanted.
class NullAudioSink final : public IAudioSink {
public:
    void WriteChunk(const std::vector<std::uint8_t>& chunk, std::uint32_t timestamp) override;
    void Finish() override;
    std::optional<std::string> Path() const override;
};

} // namespace Quintrel::VideoDownload::Audio
