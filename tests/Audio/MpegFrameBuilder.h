// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <vector>

namespace Quintrel::VideoDownload::Testing {

// The version ids and channel modes of MPEG audio frame headers.
namespace Mpeg {
constexpr int Version25 = 0;
constexpr int Version2 = 2;
constexpr int Version1 = 3;
constexpr int JointStereo = 1;
constexpr int Mono = 3;
} // namespace Mpeg

// What, besides the bit rate, a Layer III frame of a test stream is.
struct MpegFormat {
    int versionId = Mpeg::Version1;
    int sampleRate = 44100;
    int channelMode = Mpeg::JointStereo;
};

// Makes valid MPEG audio Layer III frames for the MP3 sink's tests.
class MpegFrameBuilder {
public:
    using Format = MpegFormat;

    // One frame: the header (no CRC, private bit 0, mode extension and emphasis as in FF FB 90 64),
    // then `fill` bytes up to the frame's length.
    static std::vector<std::uint8_t> Frame(int bitRateKbps, Format format = {}, bool padding = false,
                                           std::uint8_t fill = 0x55);
    // A frame of the same shape that carries the Xing tag where a Xing header frame has it.
    static std::vector<std::uint8_t> XingFrame(int bitRateKbps, Format format = {});
    // `count` frames of one bit rate, back to back.
    static std::vector<std::uint8_t> Frames(int count, int bitRateKbps, Format format = {});

private:
    // Frame length in bytes, from the standards' formula.
    static int FrameLength(int bitRateKbps, Format format, bool padding);
    static int XingTagOffset(Format format);
};

} // namespace Quintrel::VideoDownload::Testing
