#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quintrel::VideoDownload::Testing {

// Builds an FLV file in memory, tag by tag, for tests that need exact control over its bytes.
class FlvFileBuilder {
public:
    // Sound-info bytes: the codec in the upper four bits, 44 kHz 16-bit stereo below.
    static constexpr std::uint8_t Mp3SoundInfo = 0x2F;
    static constexpr std::uint8_t AacSoundInfo = 0xAF;
    static constexpr std::uint8_t NellymoserSoundInfo = 0x6F;

    FlvFileBuilder();

    FlvFileBuilder& AudioTag(std::uint8_t soundInfo, const std::vector<std::uint8_t>& chunk,
                             std::uint32_t timestamp = 0);
    // A video tag of the given body size, filled with a pattern.
    FlvFileBuilder& VideoTag(std::size_t bodySize, std::uint32_t timestamp = 0);
    FlvFileBuilder& Tag(std::uint8_t tagType, const std::vector<std::uint8_t>& body,
                        std::uint32_t timestamp);

    const std::vector<std::uint8_t>& Bytes() const;
    void WriteTo(const std::string& path) const;

private:
    void AppendBigEndian(std::uint32_t value, int byteCount);

    std::vector<std::uint8_t> bytes;
};

} // namespace Quintrel::VideoDownload::Testing
