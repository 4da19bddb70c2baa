// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>

namespace Quintrel::VideoDownload::Audio::MpegAudioTables {

// Frame header fields (ISO/IEC 11172-3, ISO/IEC 13818-3), in the order they stand.
constexpr int SyncWordBits = 11;
constexpr int VersionIdBits = 2;
constexpr int LayerBits = 2;
constexpr int ProtectionBitBits = 1;
constexpr int BitRateIndexBits = 4;
constexpr int SampleRateIndexBits = 2;
constexpr int PaddingBitBits = 1;
constexpr int PrivateBitBits = 1;
constexpr int ChannelModeBits = 2;

constexpr int SyncWord = 0x7FF;
constexpr int VersionMpeg25 = 0;
constexpr int VersionReserved = 1;
constexpr int VersionMpeg2 = 2;
constexpr int VersionMpeg1 = 3;
constexpr int LayerIII = 1;
constexpr int FreeFormatBitRateIndex = 0;
constexpr int InvalidBitRateIndex = 15;
constexpr int ReservedSampleRateIndex = 3;
constexpr int ChannelModeMono = 3;

// Positions of the header bits that the Xing header frame changes.
constexpr std::uint32_t ProtectionBitMask = 0x00010000; // 1 = no CRC follows the header
constexpr std::uint32_t BitRateIndexMask = 0x0000F000;
constexpr int BitRateIndexShift = 12;
constexpr std::uint32_t PaddingBitMask = 0x00000200;

// Layer III bit rates in kbit/s by bit-rate index; 0 and 15 are never looked up; eight
// indexes a row, so that the columns line up.
// clang-format off
constexpr std::array<int, 16> Mpeg1BitRatesKbps = {0,   32,  40,  48,  56,  64,  80,  96,
                                                   112, 128, 160, 192, 224, 256, 320, 0};
// MPEG-2 and MPEG-2.5 share one row.
constexpr std::array<int, 16> Mpeg2BitRatesKbps = {0,  8,  16, 24,  32,  40,  48,  56,
                                                   64, 80, 96, 112, 128, 144, 160, 0};
// clang-format on

// Sample rates in Hz by sample-rate index; 3 is reserved.
constexpr std::array<int, 4> Mpeg1SampleRates = {44100, 48000, 32000, 0};
constexpr std::array<int, 4> Mpeg2SampleRates = {22050, 24000, 16000, 0};
constexpr std::array<int, 4> Mpeg25SampleRates = {11025, 12000, 8000, 0};

// Frame length in bytes = coefficient * bit rate / sample rate + padding; MPEG-2 and 2.5 frames
// hold half as many samples as MPEG-1 frames.
constexpr int Mpeg1FrameLengthCoefficient = 144;
constexpr int Mpeg2FrameLengthCoefficient = 72;

// Offset of the Xing tag in a frame: the 4 header bytes plus the Layer III side information.
constexpr int XingOffsetMpeg1Mono = 21;
constexpr int XingOffsetMpeg1Stereo = 36;
constexpr int XingOffsetMpeg2Mono = 13;
constexpr int XingOffsetMpeg2Stereo = 21;

// The Xing header frame is one frame of 64 kbit/s without padding.
constexpr int XingFrameBitRate = 64000;
constexpr int Mpeg1BitRateIndex64k = 5;
constexpr int Mpeg2BitRateIndex64k = 8;

constexpr std::uint32_t XingTag = 0x58696E67; // "Xing"
constexpr std::uint32_t XingFlagFrames = 0x1;
constexpr std::uint32_t XingFlagBytes = 0x2;
constexpr std::uint32_t XingFlagTableOfContents = 0x4;
constexpr int XingTableOfContentsEntries = 100;

} // namespace Quintrel::VideoDownload::Audio::MpegAudioTables
