// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Quintrel::VideoDownload::Testing {

// Builds the bytes of an FLV file tag by tag, with control over every field the reader looks at.
class FlvStreamBuilder {
public:
    static constexpr std::uint8_t AudioTagType = 8;
    static constexpr std::uint8_t VideoTagType = 9;
    static constexpr std::uint8_t ScriptTagType = 18;
    // Sound-info bytes: the FLV sound format in the upper four bits, 44 kHz 16-bit stereo below.
    static constexpr std::uint8_t Mp3 = 0x2F;
    static constexpr std::uint8_t Aac = 0xAF;
    static constexpr std::uint8_t Nellymoser = 0x6F;

    // The header with data offset 9, followed by previous tag size 0.
    FlvStreamBuilder();

    // A header whose data offset lies further on; the bytes up to it are `gapFill`.
    static FlvStreamBuilder WithDataOffset(std::uint32_t dataOffset, std::uint8_t gapFill);

    // A tag of the given type and body, followed by its previous-tag-size field.
    FlvStreamBuilder& Tag(std::uint8_t tagType, const std::vector<std::uint8_t>& body, std::uint32_t timestamp = 0,
                          std::uint32_t streamId = 0);
    // An audio tag whose body is the sound-info byte followed by the chunk.
    FlvStreamBuilder& AudioTag(std::uint8_t soundInfo, const std::vector<std::uint8_t>& chunk,
                               std::uint32_t timestamp = 0);
    // A video tag of the given body size, filled with a pattern.
    FlvStreamBuilder& VideoTag(std::size_t bodySize, std::uint32_t timestamp = 0);
    // An audio tag with data size 0.
    FlvStreamBuilder& EmptyAudioTag();
    FlvStreamBuilder& Raw(const std::vector<std::uint8_t>& raw);

    std::vector<std::uint8_t> Bytes() const;
    // The bytes without their last `count`.
    std::vector<std::uint8_t> BytesWithoutLast(std::size_t count) const;
    void WriteTo(const std::string& path) const;

private:
    void Append(std::uint32_t value, int byteCount);

    std::vector<std::uint8_t> bytes;
};

} // namespace Quintrel::VideoDownload::Testing
