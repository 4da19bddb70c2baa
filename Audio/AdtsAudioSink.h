// SPDX-License-Identifier: MIT

#pragma once

#include "BufferedOutputFile.h"
#include "IAudioSink.h"

namespace Quintrel::VideoDownload::Audio {

// Writes FLV AAC audio as an ADTS stream: the sequence header sets the configuration, and every
// raw frame is written behind a 7-byte ADTS header. A configuration ADTS cannot express, or a frame
// too long for ADTS, throws UnsupportedAacStreamError.
class AdtsAudioSink final : public IAudioSink {
public:
    // Creates (or empties) the output file.
    explicit AdtsAudioSink(std::string path);

    void WriteChunk(const std::vector<std::uint8_t>& chunk, std::uint32_t timestamp) override;
    void Finish() override;
    std::optional<std::string> Path() const override;

private:
    void ReadSequenceHeader(const std::vector<std::uint8_t>& chunk);
    void WriteFrame(const std::vector<std::uint8_t>& chunk);
    std::uint64_t BuildHeader(std::size_t payloadLength) const;
    std::string OutputName() const;

    std::string outputPath;
    BufferedOutputFile output;
    int profileCode = 0;
    int frequencyIndex = 0;
    int channelConfiguration = 0;
};

} // namespace Quintrel::VideoDownload::Audio
