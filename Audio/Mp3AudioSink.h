// SPDX-License-Identifier: MIT

#pragma once

#include "BufferedOutputFile.h"
#include "IAudioSink.h"

namespace Quintrel::VideoDownload::Audio {

// Writes MP3 audio unchanged, and puts a Xing VBR header frame in front when the bit rate changes
// within the first 64 KiB. To do that without moving data it holds the first 64 KiB back; the
// header frame is written as zeros at once and filled in by Finish. A bit-rate change noticed later
// only adds a warning to the shared list, and so does any change when the output is a pipe.
class Mp3AudioSink final : public IAudioSink {
public:
    // Creates (or empties) the output file; appends its warnings to `collectedWarnings`.
    Mp3AudioSink(std::string path, std::vector<std::string>& collectedWarnings);

    void WriteChunk(const std::vector<std::uint8_t>& chunk, std::uint32_t timestamp) override;
    void Finish() override;
    std::optional<std::string> Path() const override;

private:
    struct FrameHeader {
        int syncWord;
        int versionId;
        int layer;
        int bitRateIndex;
        int sampleRateIndex;
        int paddingBit;
        int channelMode;
    };

    void WritePending();
    void ScanFrames(const std::vector<std::uint8_t>& chunk);
    bool IsXingFrame(const std::vector<std::uint8_t>& chunk, std::size_t offset, const FrameHeader& header) const;
    void NoteAudioFrame(const FrameHeader& header, std::uint32_t rawHeader, int bitRate, int sampleRate);
    void NoteBitRateChange();
    void Warn(const std::string& reason);
    void EmitXingFrame(bool final);
    std::vector<std::uint8_t> BuildXingFrame() const;
    std::uint32_t XingFrameHeader() const;
    static FrameHeader ReadFrameHeader(std::uint32_t rawHeader);
    static bool IsLayerIIIHeader(const FrameHeader& header);
    static int FrameLength(int versionId, int bitRate, int sampleRate, int paddingBit);
    static int XingTagOffset(int versionId, int channelMode);

    std::string outputPath;
    BufferedOutputFile output;
    std::vector<std::string>& warningTexts;
    std::vector<std::vector<std::uint8_t>> pendingChunks;
    std::vector<std::uint32_t> frameStarts;
    std::uint32_t audioByteCount = 0;
    bool bitRateVaries = false;
    bool holdOutput = true;
    bool streamHasXingFrame = false;
    bool placeholderWritten = false;
    bool finished = false;
    int referenceBitRate = 0;
    int referenceVersionId = 0;
    int referenceSampleRate = 0;
    int referenceChannelMode = 0;
    std::uint32_t referenceHeader = 0;
};

} // namespace Quintrel::VideoDownload::Audio
