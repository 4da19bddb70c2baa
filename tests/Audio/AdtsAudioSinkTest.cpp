// SPDX-License-Identifier: MIT

#include "Audio/AdtsAudioSink.h"
#include "Audio/AudioFileError.h"
#include "Audio/BufferedOutputFile.h"
#include "Audio/UnsupportedAacStreamError.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

using namespace Quintrel::VideoDownload::Testing;
using Quintrel::VideoDownload::Audio::AdtsAudioSink;
using Quintrel::VideoDownload::Audio::AudioFileError;
using Quintrel::VideoDownload::Audio::BufferedOutputFile;
using Quintrel::VideoDownload::Audio::UnsupportedAacStreamError;
using Bytes = std::vector<std::uint8_t>;
using Chunks = std::vector<Bytes>;

namespace {

// Appends the parts in the order given; an empty part adds nothing.
Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Byte i is (i * 13 + 7) modulo 256: 7, 20, 33, and after 254 at i = 19 it wraps to 11. As 13 is
// odd, no value repeats within 256 bytes, so a lost, doubled or shifted byte shows in a
// comparison.
Bytes Payload(std::size_t length)
{
    Bytes payload(length);
    for (std::size_t i = 0; i < length; ++i) {
        payload[i] = static_cast<std::uint8_t>(i * 13 + 7);
    }
    return payload;
}

// Packet type 1 and the payload.
Bytes RawFrame(std::size_t payloadLength)
{
    // The type byte does not reach the file, but a seven-byte ADTS header does: RawFrame(100) is a
    // chunk of 101 bytes and makes 107 bytes of file.
    return Join({Bytes{0x01}, Payload(payloadLength)});
}

// Sequence header: object type 2 (AAC LC), 44100 Hz (index 4), two channels.
const Bytes lcStereo44100 = {0x00, 0x12, 0x10};

class AdtsAudioSinkTest : public testing::Test {
protected:
    Bytes Write(const Chunks& chunks)
    {
        AdtsAudioSink sink(path);
        for (const Bytes& chunk : chunks) {
            sink.WriteChunk(chunk, 0);
        }
        // The sink is still alive when the file is read back, so Finish, not the destructor, has
        // to have brought every byte into the file.
        sink.Finish();
        return ReadFileBytes(path);
    }

    // Declared before path, whose initializer asks it for the file name; members are initialized
    // in the order of declaration.
    TemporaryFolder folder;
    std::string path = folder.File("audio.aac");
};

} // namespace

struct FramingCase {
    // Becomes part of the test's name, so it has to be unique within the suite and hold only
    // letters, digits or underscores.
    const char* name;
    Chunks chunks;
    Bytes expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failing case would be shown as a dump of its bytes.
void PrintTo(const FramingCase& c, std::ostream* out)
{
    *out << c.name;
}

class AdtsFraming : public AdtsAudioSinkTest, public testing::WithParamInterface<FramingCase> {};

TEST_P(AdtsFraming, WritesEachRawFrameBehindItsHeader)
{
    EXPECT_EQ(Write(GetParam().chunks), GetParam().expected);
}

// In each expected header the third byte holds profile (object type less 1), frequency index and
// the channels' top bit; the frame length, header included, spans 13 bits of bytes four to six.
// LcStereo44100: profile 1, index 4 and 2 channels give 0x50 0x80; length 107 is 13 * 8 + 3, hence
// 0x0D, then 3 in the top three bits over five ones, 0x7F. In the later header 0x13 0x88 means
// object type 2, index 7, one channel: 0x5C 0x40. The longest frame is 8184 + 7 = 8191, all 13
// bits set.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdtsFraming,
    testing::Values(
        FramingCase{"LcStereo44100",
                    {lcStereo44100, RawFrame(100)},
                    Join({Bytes{0xFF, 0xF1, 0x50, 0x80, 0x0D, 0x7F, 0xFC}, Payload(100)})},
        FramingCase{"EmptyFrameBeforeAnySequenceHeader", {Bytes{0x01}}, {0xFF, 0xF1, 0x00, 0x00, 0x00, 0xFF, 0xFC}},
        FramingCase{"AnyNonZeroPacketTypeIsARawFrame",
                    {lcStereo44100, Join({Bytes{0x02}, Payload(2)})},
                    Join({Bytes{0xFF, 0xF1, 0x50, 0x80, 0x01, 0x3F, 0xFC}, Payload(2)})},
        FramingCase{"EmptyChunkAndShortSequenceHeadersChangeNothing",
                    {Bytes{}, Bytes{0x00}, Bytes{0x00, 0x12}, Bytes{0x01}},
                    {0xFF, 0xF1, 0x00, 0x00, 0x00, 0xFF, 0xFC}},
        // Main profile, 96000 Hz (index 0), channel configuration 0 (defined in the stream).
        FramingCase{"ChannelConfigurationZeroIsAccepted",
                    {Bytes{0x00, 0x08, 0x00}, Bytes{0x01}},
                    {0xFF, 0xF1, 0x00, 0x00, 0x00, 0xFF, 0xFC}},
        // LTP, 7350 Hz (index 12), 5.1 channels (configuration 6): the highest values ADTS carries.
        FramingCase{"HighestAcceptedValues",
                    {Bytes{0x00, 0x26, 0x30}, Bytes{0x01}},
                    {0xFF, 0xF1, 0xF1, 0x80, 0x00, 0xFF, 0xFC}},
        FramingCase{"LaterSequenceHeaderAppliesToLaterFrames",
                    {lcStereo44100, RawFrame(1), Bytes{0x00, 0x13, 0x88}, RawFrame(1)},
                    Join({Bytes{0xFF, 0xF1, 0x50, 0x80, 0x01, 0x1F, 0xFC}, Payload(1),
                          Bytes{0xFF, 0xF1, 0x5C, 0x40, 0x01, 0x1F, 0xFC}, Payload(1)})},
        FramingCase{"LongestFrameAnAdtsHeaderCanHold",
                    {lcStereo44100, RawFrame(8184)},
                    Join({Bytes{0xFF, 0xF1, 0x50, 0x83, 0xFF, 0xFF, 0xFC}, Payload(8184)})}),
    [](const testing::TestParamInfo<FramingCase>& paramInfo) { return paramInfo.param.name; });

struct ConfigurationErrorCase {
    const char* name;
    Bytes sequenceHeader;
    // The comma ends the number, so that a longer number beginning with the same digits does not
    // match.
    const char* expectedText;
};

void PrintTo(const ConfigurationErrorCase& c, std::ostream* out)
{
    *out << c.name;
}

class AdtsConfigurationError : public AdtsAudioSinkTest, public testing::WithParamInterface<ConfigurationErrorCase> {};

TEST_P(AdtsConfigurationError, StopsWithAMessageNamingTheValue)
{
    const ConfigurationErrorCase& c = GetParam();
    AdtsAudioSink sink(path);
    sink.WriteChunk(Join({lcStereo44100}), 0);
    sink.WriteChunk(RawFrame(10), 0);
    try {
        sink.WriteChunk(c.sequenceHeader, 0);
        FAIL() << "no error";
    } catch (const UnsupportedAacStreamError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(c.expectedText), std::string::npos) << message;
        EXPECT_NE(message.find("\"" + path + "\""), std::string::npos) << message;
    }
    // The refused header must leave the sink able to finish normally.
    sink.Finish();
    // 7 header bytes and the 10 of the payload written before the error.
    EXPECT_EQ(std::filesystem::file_size(path), 17u) << "nothing more was written";
}

// The two bytes after the packet type hold five bits of object type, four of frequency index and
// four of channel configuration. 0x16 0x90 is 00010 1101 0010: type 2, index 13, 2 channels.
// ExplicitSamplingFrequency has 15 in both later fields, so it also shows that the frequency is
// tested before the channels.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdtsConfigurationError,
    testing::Values(
        // Object type 5 (SBR) would be profile 4; the profile is tested before the other fields.
        ConfigurationErrorCase{"ObjectTypeFive", {0x00, 0x2F, 0xF8}, "audio object type 5,"},
        ConfigurationErrorCase{"ObjectTypeZero", {0x00, 0x02, 0x10}, "audio object type 0,"},
        ConfigurationErrorCase{"EscapedObjectType", {0x00, 0xF8, 0x00}, "audio object type 31,"},
        ConfigurationErrorCase{"SamplingFrequencyIndexThirteen", {0x00, 0x16, 0x90}, "sampling frequency index 13,"},
        ConfigurationErrorCase{"ExplicitSamplingFrequency", {0x00, 0x17, 0xF8}, "sampling frequency index 15,"},
        ConfigurationErrorCase{"ChannelConfigurationSeven", {0x00, 0x12, 0x38}, "channel configuration 7,"}),
    [](const testing::TestParamInfo<ConfigurationErrorCase>& paramInfo) { return paramInfo.param.name; });

TEST_F(AdtsAudioSinkTest, RefusesAFrameTooLongForAnAdtsHeader)
{
    AdtsAudioSink sink(path);
    sink.WriteChunk(lcStereo44100, 0);
    try {
        // 8185 + 7 is 8192, one more than 13 bits can hold.
        sink.WriteChunk(RawFrame(8185), 0);
        FAIL() << "a frame length that does not fit 13 bits was written";
    } catch (const UnsupportedAacStreamError& error) {
        EXPECT_NE(std::string(error.what()).find("8185 bytes"), std::string::npos) << error.what();
    }
    sink.Finish();
    // A sequence header alone writes nothing, so an empty file shows that the refused frame left
    // no header behind either.
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

TEST_F(AdtsAudioSinkTest, EmptiesAnExistingFileAndReportsItsPath)
{
    WriteFileBytes(path, Bytes(100, 0xAA));
    AdtsAudioSink sink(path);
    // Opening the sink empties the file, before any chunk arrives.
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    sink.Finish();
    // Finishing twice is allowed and changes nothing.
    sink.Finish();
    EXPECT_EQ(sink.Path(), path);
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

TEST(AdtsAudioSinkErrors, ReportsFileErrorsNamingTheFile)
{
    TemporaryFolder folder;
    // The folder in this path does not exist, so the constructor already fails to open the file.
    const std::string missing = folder.File("no such folder/audio.aac");
    try {
        AdtsAudioSink sink(missing);
        FAIL() << "no error";
    } catch (const AudioFileError& error) {
        EXPECT_NE(std::string(error.what()).find(missing), std::string::npos) << error.what();
    }

    // On Linux this device opens normally, but every write to it fails as on a full disk.
    AdtsAudioSink full("/dev/full");
    const auto writeMoreThanTheBuffer = [&full] {
        // The payloads alone add up to more than BufferSize, so a write has to reach the device
        // inside WriteChunk. Frames of 8000 bytes stay below the ADTS limit, which would raise a
        // different error.
        for (std::size_t written = 0; written <= BufferedOutputFile::BufferSize; written += 8000) {
            full.WriteChunk(RawFrame(8000), 0);
        }
    };
    EXPECT_THROW(writeMoreThanTheBuffer(), AudioFileError);
    // The first Finish reports the failure again although WriteChunk has already thrown; the next
    // one has nothing left to report.
    EXPECT_THROW(full.Finish(), AudioFileError);
    EXPECT_NO_THROW(full.Finish());
}
