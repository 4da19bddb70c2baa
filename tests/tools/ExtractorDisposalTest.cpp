// SPDX-License-Identifier: MIT

#include "Audio/FlvAudioExtractor.h"
#include "tests/support/FlvStreamBuilder.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

using namespace Quintrel::VideoDownload::Testing;
using Quintrel::VideoDownload::Audio::FlvAudioExtractor;

// A caller may direct the audio to a device (the tool's users write "-o /dev/null" to check a file).
// When that extraction fails, disposing of it must not delete the device node.
TEST(ExtractorDisposal, FailedExtractionKeepsADeviceItWroteTo)
{
    TemporaryFolder folder;
    const std::string device = folder.File("null");
    if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "Making a device node needs root.";
    const std::string input = folder.File("bad.flv");
    std::vector<std::uint8_t> frame(400, 0x33);
    frame[0] = 0x01;
    FlvStreamBuilder()
        .AudioTag(FlvStreamBuilder::Aac, {0x00, 0x12, 0x10})
        .AudioTag(FlvStreamBuilder::Aac, frame)
        .AudioTag(FlvStreamBuilder::Aac, {0x00, 0x2A, 0x10})
        .WriteTo(input);

    FlvAudioExtractor extractor(input);
    EXPECT_THROW(extractor.RunExtraction([&](std::string& destPath) {
        destPath = device;
        return true;
    }),
                 std::exception);
    extractor.Dispose();

    EXPECT_TRUE(std::filesystem::is_character_file(std::filesystem::symlink_status(device)));
}

} // namespace
