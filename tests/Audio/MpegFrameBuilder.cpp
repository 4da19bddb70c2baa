// SPDX-License-Identifier: MIT

#include "MpegFrameBuilder.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Quintrel::VideoDownload::Testing {

namespace {

// Builds Layer III frames with real header fields and a filler body. Frame sizes its buffer with
// FrameLength and looks up the header's indexes in these tables, where a rate's position is its
// index; XingFrame and Frames build on it. A rate that the chosen MPEG version lacks throws
// std::invalid_argument.
constexpr std::array<int, 16> mpeg1BitRates = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
constexpr std::array<int, 16> mpeg2BitRates = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};

int IndexOf(int value, const int* first, const int* last)
{
    const int* found = std::find(first, last, value);
    // Zero fills the first and last table places, which stand for no fixed rate, so it must not be
    // found as one.
    if (value == 0 || found == last) {
        throw std::invalid_argument("No such MPEG audio table value.");
    }
    return static_cast<int>(found - first);
}

int BitRateIndex(int bitRateKbps, int versionId)
{
    const auto& table = versionId == Mpeg::Version1 ? mpeg1BitRates : mpeg2BitRates;
    return IndexOf(bitRateKbps, table.data(), table.data() + table.size());
}

int SampleRateIndex(int sampleRate, int versionId)
{
    // MPEG-2 halves the MPEG-1 rates and MPEG-2.5 quarters them: 11025 is 44100 / 4 and gets index
    // 0.
    const int divisor = versionId == Mpeg::Version1 ? 1 : versionId == Mpeg::Version2 ? 2 : 4;
    const std::array<int, 3> rates = {44100 / divisor, 48000 / divisor, 32000 / divisor};
    return IndexOf(sampleRate, rates.data(), rates.data() + rates.size());
}

} // namespace

std::vector<std::uint8_t> MpegFrameBuilder::Frame(int bitRateKbps, Format format, bool padding, std::uint8_t fill)
{
    std::vector<std::uint8_t> frame(static_cast<std::size_t>(FrameLength(bitRateKbps, format, padding)), fill);
    frame[0] = 0xFF;
    // Version id 3 gives E0 + 18 + 03 = FB in hex, and id 2 gives F3.
    frame[1] = static_cast<std::uint8_t>(0xE0 | format.versionId << 3 | 1 << 1 | 1); // layer III, no CRC
    // 128 kbit/s at 44100 Hz has indexes 9 and 0, which gives 0x90, or 0x92 with padding.
    frame[2] = static_cast<std::uint8_t>(BitRateIndex(bitRateKbps, format.versionId) << 4
                                         | SampleRateIndex(format.sampleRate, format.versionId) << 2
                                         | (padding ? 1 << 1 : 0));
    // Channel mode 1 gives 0x64, and mode 3, mono, gives 0xE4.
    frame[3] = static_cast<std::uint8_t>(format.channelMode << 6 | 0x24);
    return frame;
}

std::vector<std::uint8_t> MpegFrameBuilder::XingFrame(int bitRateKbps, Format format)
{
    // Filled with zeros, so that nothing but the header and the tag is set.
    std::vector<std::uint8_t> frame = Frame(bitRateKbps, format, false, 0);
    const std::size_t tag = static_cast<std::size_t>(XingTagOffset(format));
    const std::uint8_t letters[] = {'X', 'i', 'n', 'g'};
    std::copy(std::begin(letters), std::end(letters), frame.begin() + static_cast<std::ptrdiff_t>(tag));
    return frame;
}

int MpegFrameBuilder::FrameLength(int bitRateKbps, Format format, bool padding)
{
    // A frame's 1152 or 576 samples divided by 8 bits per byte. The division rounds down: 144 *
    // 128000 / 44100 gives 417.
    const int coefficient = format.versionId == Mpeg::Version1 ? 144 : 72;
    return coefficient * bitRateKbps * 1000 / format.sampleRate + (padding ? 1 : 0);
}

// The 4 header bytes plus 32 or 17 bytes of side information for MPEG-1, and 17 or 9 for the later
// versions; mono has the smaller one.
int MpegFrameBuilder::XingTagOffset(Format format)
{
    const bool mono = format.channelMode == Mpeg::Mono;
    if (format.versionId == Mpeg::Version1) {
        return mono ? 21 : 36;
    }
    return mono ? 13 : 21;
}

// The frames lie end to end without gaps, and a count of zero gives an empty result.
std::vector<std::uint8_t> MpegFrameBuilder::Frames(int count, int bitRateKbps, Format format)
{
    std::vector<std::uint8_t> frames;
    for (int i = 0; i < count; ++i) {
        const std::vector<std::uint8_t> frame = Frame(bitRateKbps, format);
        frames.insert(frames.end(), frame.begin(), frame.end());
    }
    return frames;
}

} // namespace Quintrel::VideoDownload::Testing
