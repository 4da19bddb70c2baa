// SPDX-License-Identifier: MIT

#include "tests/support/FlvStreamBuilder.h"

#include "tests/support/FileBytes.h"

namespace Quintrel::VideoDownload::Testing {

// Grows a byte vector at its end: the constructor or WithDataOffset lays down the header, and each
// tag method adds one tag and returns the builder for chaining. AudioTag, VideoTag and
// EmptyAudioTag only make a body and hand it to Tag. Multi-byte fields go through Append, highest
// byte first.
FlvStreamBuilder::FlvStreamBuilder()
{
    bytes = {'F', 'L', 'V', 0x01, 0x05};
    Append(9, 4);
    Append(0, 4);
}

FlvStreamBuilder FlvStreamBuilder::WithDataOffset(std::uint32_t dataOffset, std::uint8_t gapFill)
{
    FlvStreamBuilder builder;
    // Keeps the signature, version and flags, and drops the offset and tag size that the
    // constructor wrote.
    builder.bytes.resize(5);
    builder.Append(dataOffset, 4);
    // Nine bytes stand here, so an offset of 13 adds four fill bytes; one below 9 would cut into
    // the header.
    builder.bytes.resize(dataOffset, gapFill);
    builder.Append(0, 4);
    return builder;
}

FlvStreamBuilder& FlvStreamBuilder::Tag(std::uint8_t tagType, const std::vector<std::uint8_t>& body,
                                        std::uint32_t timestamp, std::uint32_t streamId)
{
    bytes.push_back(tagType);
    Append(static_cast<std::uint32_t>(body.size()), 3);
    Append(timestamp & 0xFFFFFF, 3);
    // The top byte of the timestamp follows the lower three: 0x01020304 is stored as 02 03 04 01.
    Append(timestamp >> 24, 1);
    Append(streamId, 3);
    bytes.insert(bytes.end(), body.begin(), body.end());
    // The tag header takes 11 bytes (1 + 3 + 3 + 1 + 3), so a body of 5 gives 16.
    Append(static_cast<std::uint32_t>(11 + body.size()), 4);
    return *this;
}

FlvStreamBuilder& FlvStreamBuilder::AudioTag(std::uint8_t soundInfo, const std::vector<std::uint8_t>& chunk,
                                             std::uint32_t timestamp)
{
    std::vector<std::uint8_t> body{soundInfo};
    body.insert(body.end(), chunk.begin(), chunk.end());
    return Tag(AudioTagType, body, timestamp);
}

FlvStreamBuilder& FlvStreamBuilder::VideoTag(std::size_t bodySize, std::uint32_t timestamp)
{
    std::vector<std::uint8_t> body(bodySize);
    for (std::size_t i = 0; i < bodySize; ++i) {
        body[i] = static_cast<std::uint8_t>(i * 7 + 1);
    }
    return Tag(VideoTagType, body, timestamp);
}

FlvStreamBuilder& FlvStreamBuilder::EmptyAudioTag()
{
    return Tag(AudioTagType, {});
}

FlvStreamBuilder& FlvStreamBuilder::Raw(const std::vector<std::uint8_t>& raw)
{
    bytes.insert(bytes.end(), raw.begin(), raw.end());
    return *this;
}

std::vector<std::uint8_t> FlvStreamBuilder::Bytes() const
{
    return bytes;
}

std::vector<std::uint8_t> FlvStreamBuilder::BytesWithoutLast(std::size_t count) const
{
    // count must not exceed the number of bytes built so far.
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(count));
}

void FlvStreamBuilder::WriteTo(const std::string& path) const
{
    WriteFileBytes(path, bytes);
}

void FlvStreamBuilder::Append(std::uint32_t value, int byteCount)
{
    for (int shift = 8 * (byteCount - 1); shift >= 0; shift -= 8) {
        // The cast keeps the lowest eight bits after the shift: 0x123 in three bytes becomes 00 01
        // 23.
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

} // namespace Quintrel::VideoDownload::Testing
