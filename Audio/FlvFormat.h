// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>

namespace Quintrel::VideoDownload::Audio::FlvFormat {

// The letters F, L, V and version 1, read as one big-endian value at offset 0.
constexpr std::uint32_t Signature = 0x464C5601;
// Bytes of the previous-tag-size field that follows the header and every tag.
constexpr std::int64_t PreviousTagSizeWidth = 4;
// Tag type (1), data size (3), timestamp (3), timestamp extension (1), stream id (3).
constexpr std::size_t TagHeaderSize = 11;
constexpr std::size_t TagTypeOffset = 0;
constexpr std::size_t DataSizeOffset = 1;
// The lower 24 bits of the timestamp, in milliseconds.
constexpr std::size_t TimestampOffset = 4;
constexpr std::size_t TimestampExtensionOffset = 7;
// The timestamp extension byte holds bits 31 to 24 of the timestamp.
constexpr int TimestampExtensionShift = 24;

constexpr std::uint32_t TagTypeAudio = 8;

// The upper four bits of an audio tag's first body byte are its sound format.
constexpr int SoundFormatShift = 4;

namespace SoundFormat {
constexpr std::uint32_t LinearPcmPlatformEndian = 0;
constexpr std::uint32_t Adpcm = 1;
constexpr std::uint32_t Mp3 = 2;
constexpr std::uint32_t LinearPcmLittleEndian = 3;
constexpr std::uint32_t Nellymoser16kHzMono = 4;
constexpr std::uint32_t Nellymoser8kHzMono = 5;
constexpr std::uint32_t Nellymoser = 6;
constexpr std::uint32_t G711ALaw = 7;
constexpr std::uint32_t G711MuLaw = 8;
constexpr std::uint32_t Reserved = 9;
constexpr std::uint32_t Aac = 10;
constexpr std::uint32_t Speex = 11;
constexpr std::uint32_t Mp3At8kHz = 14;
constexpr std::uint32_t DeviceSpecific = 15;
} // namespace SoundFormat

} // namespace Quintrel::VideoDownload::Audio::FlvFormat
