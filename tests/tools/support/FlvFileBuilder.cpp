/*
 * Assembles an FLV byte stream in one growing vector: the constructor lays down the file header,
 * and each tag call appends one complete tag behind it. The audio and video calls only prepare a
 * body and pass it to the general tag method, whose returned reference lets calls chain. Tags
 * therefore stand in call order.
 */
#include "tests/tools/support/FlvFileBuilder.h"

#include "tests/tools/support/FileBytes.h"

namespace Quintrel::VideoDownload::Testing {

namespace {
constexpr std::uint8_t AudioTagType = 8;
constexpr std::uint8_t VideoTagType = 9;
constexpr std::uint8_t AudioAndVideoFlags = 0x05;
constexpr std::uint32_t HeaderSize = 9;
constexpr std::uint32_t TagHeaderSize = 11;
} // namespace

FlvFileBuilder::FlvFileBuilder()
{
    bytes = {'F', 'L', 'V', 0x01, AudioAndVideoFlags};
    AppendBigEndian(HeaderSize, 4);
    // The size field of a preceding tag, zero because none precedes the first.
    AppendBigEndian(0, 4);
}

FlvFileBuilder& FlvFileBuilder::AudioTag(std::uint8_t soundInfo, const std::vector<std::uint8_t>& chunk,
                                         std::uint32_t timestamp)
{
    std::vector<std::uint8_t> body{soundInfo};
    body.insert(body.end(), chunk.begin(), chunk.end());
    return Tag(AudioTagType, body, timestamp);
}

FlvFileBuilder& FlvFileBuilder::VideoTag(std::size_t bodySize, std::uint32_t timestamp)
{
    std::vector<std::uint8_t> body(bodySize);
    // The pattern runs 1, 8, 15 and repeats only after 256 bytes.
    for (std::size_t i = 0; i < bodySize; ++i)
        body[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return Tag(VideoTagType, body, timestamp);
}

FlvFileBuilder& FlvFileBuilder::Tag(std::uint8_t tagType, const std::vector<std::uint8_t>& body,
                                    std::uint32_t timestamp)
{
    bytes.push_back(tagType);
    AppendBigEndian(static_cast<std::uint32_t>(body.size()), 3);
    AppendBigEndian(timestamp & 0xFFFFFF, 3);
    // The top timestamp byte follows the lower three, so 0x01020304 is stored as 02 03 04 01.
    bytes.push_back(static_cast<std::uint8_t>(timestamp >> 24));
    AppendBigEndian(0, 3);
    bytes.insert(bytes.end(), body.begin(), body.end());
    // Counts tag header and body but not this field: a 5-byte body gives 16.
    AppendBigEndian(static_cast<std::uint32_t>(TagHeaderSize + body.size()), 4);
    return *this;
}

const std::vector<std::uint8_t>& FlvFileBuilder::Bytes() const
{
    return bytes;
}

void FlvFileBuilder::WriteTo(const std::string& path) const
{
    WriteFileBytes(path, bytes);
}

void FlvFileBuilder::AppendBigEndian(std::uint32_t value, int byteCount)
{
    // Three bytes take shifts 16, 8 and 0; higher bits of the value are dropped.
    for (int shift = 8 * (byteCount - 1); shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

} // namespace Quintrel::VideoDownload::Testing
