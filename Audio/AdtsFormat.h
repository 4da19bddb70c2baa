// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>

namespace Quintrel::VideoDownload::Audio::AdtsFormat {

// First byte of an FLV AAC chunk: 0 is the AudioSpecificConfig, anything else a raw frame.
constexpr std::uint8_t PacketTypeSequenceHeader = 0;
// Packet type and the two AudioSpecificConfig bytes that are read.
constexpr std::size_t SequenceHeaderMinimumLength = 3;

// AudioSpecificConfig fields (ISO/IEC 14496-3) in its first 16 bits.
constexpr int AudioObjectTypeBits = 5;
constexpr int SamplingFrequencyIndexBits = 4;
constexpr int ChannelConfigurationBits = 4;

// ADTS carries object types 1 to 4 (Main, LC, SSR, LTP) as profile 0 to 3.
constexpr int HighestProfile = 3;
// Indexes 13 and 14 are reserved, 15 means an explicit frequency, which ADTS cannot carry.
constexpr int HighestSamplingFrequencyIndex = 12;
// Configuration 7 is not defined for ADTS.
constexpr int HighestChannelConfiguration = 6;

// The fixed and variable header (ISO/IEC 13818-7) without CRC.
constexpr std::size_t HeaderLength = 7;
constexpr int SyncWord = 0xFFF;
constexpr int IdMpeg4 = 0;
constexpr int ProtectionAbsent = 1;
constexpr int BufferFullnessVariableRate = 0x7FF;
// The 13-bit aac_frame_length counts the header too.
constexpr std::size_t MaximumFrameLength = 0x1FFF;
constexpr std::size_t MaximumPayloadLength = MaximumFrameLength - HeaderLength;

} // namespace Quintrel::VideoDownload::Audio::AdtsFormat
