// SPDX-License-Identifier: MIT

#include "Audio/AudioFileError.h"
#include "Audio/BigEndianBytes.h"
#include "Audio/BufferedOutputFile.h"
#include "Audio/Mp3AudioSink.h"
#include "Audio/XingTableOfContents.h"
#include "Deadline.h"
#include "MpegFrameBuilder.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

using namespace Quintrel::VideoDownload::Testing;
using Quintrel::VideoDownload::Audio::AudioFileError;
using Quintrel::VideoDownload::Audio::BufferedOutputFile;
using Quintrel::VideoDownload::Audio::BigEndianBytes;
using Quintrel::VideoDownload::Audio::Mp3AudioSink;
using Quintrel::VideoDownload::Audio::XingTableOfContents;
using Bytes = std::vector<std::uint8_t>;
using Chunks = std::vector<Bytes>;

namespace {

// Feeds Mp3AudioSink streams made by MpegFrameBuilder and checks what comes out against the chunks
// that went in. The main question is when a Xing header frame goes before the audio: a bit rate
// change within the first 64 KiB calls for one, while a later change, or output into a pipe, gives
// one warning instead. The fixture's Write opens a sink, hands it the chunks in order, finishes it
// and reads the file back, because a short stream reaches the file only at Finish. ReadXingHeader
// then takes the added frame apart for comparison.
Bytes Concatenation(const Chunks& chunks)
{
    Bytes all;
    for (const Bytes& chunk : chunks) {
        all.insert(all.end(), chunk.begin(), chunk.end());
    }
    return all;
}

Bytes Join(std::initializer_list<Bytes> parts)
{
    return Concatenation(Chunks(parts));
}

Bytes Frame(int bitRateKbps, MpegFormat format = {})
{
    return MpegFrameBuilder::Frame(bitRateKbps, format);
}

// The count must not exceed the size of the bytes, as the iterator arithmetic is unchecked.
// Prefix(Frame(160), 521) drops just the last byte of a 522-byte frame.
Bytes Prefix(const Bytes& bytes, std::size_t count)
{
    return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
}

// Bytes that are no MPEG frame: they end the scan of their chunk.
Bytes Junk(std::size_t count)
{
    return Bytes(count, 0x00);
}

// The fields of a Xing header frame at the start of a file.
struct XingHeader {
    Bytes frameHeader;
    std::uint32_t tag = 0;
    std::uint32_t flags = 0;
    std::uint32_t frameCount = 0;
    std::uint32_t byteCount = 0;
    Bytes tableOfContents;
    // Covers the frame's bytes outside the fields above: those between the four header bytes and
    // the tag, and those from the end of the table to the end of the frame.
    bool otherBytesAreZero = false;
};

// Length is the size of the whole header frame, and the file must hold at least that much. The
// fields need tagOffset + 116 bytes: four 32-bit numbers and then 100 table bytes. With length 208
// and tagOffset 36 the table spans bytes 52 to 151, and bytes 4 to 35 and 152 to 207 must be zero.
XingHeader ReadXingHeader(const Bytes& file, std::size_t length, std::size_t tagOffset)
{
    XingHeader header;
    header.frameHeader.assign(file.begin(), file.begin() + 4);
    header.tag = BigEndianBytes::UInt32At(file, tagOffset);
    header.flags = BigEndianBytes::UInt32At(file, tagOffset + 4);
    header.frameCount = BigEndianBytes::UInt32At(file, tagOffset + 8);
    header.byteCount = BigEndianBytes::UInt32At(file, tagOffset + 12);
    const auto table = file.begin() + static_cast<std::ptrdiff_t>(tagOffset + 16);
    header.tableOfContents.assign(table, table + 100);
    Bytes rest(file.begin() + 4, file.begin() + static_cast<std::ptrdiff_t>(tagOffset));
    rest.insert(rest.end(), table + 100, file.begin() + static_cast<std::ptrdiff_t>(length));
    header.otherBytesAreZero = rest == Bytes(rest.size(), 0);
    return header;
}

class Mp3AudioSinkTest : public testing::Test {
protected:
    // Each call opens the same path again, so a second call in one test replaces the first one's
    // file, while the warnings of both calls collect in the same vector.
    Bytes Write(const Chunks& chunks)
    {
        Mp3AudioSink sink(path, warnings);
        for (const Bytes& chunk : chunks) {
            sink.WriteChunk(chunk, 0);
        }
        sink.Finish();
        return ReadFileBytes(path);
    }

    // The folder must be declared before the path, whose initialiser asks it for a file name.
    TemporaryFolder folder;
    std::string path = folder.File("audio.mp3");
    std::vector<std::string> warnings;
};

} // namespace

struct UnchangedCase {
    // Also becomes the last part of the test's name, so it must be unique in its suite and hold
    // only characters that GoogleTest accepts there.
    const char* name;
    Chunks chunks;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be shown as raw bytes.
void PrintTo(const UnchangedCase& c, std::ostream* out)
{
    *out << c.name;
}

class Mp3StreamWithoutHeader : public Mp3AudioSinkTest, public testing::WithParamInterface<UnchangedCase> {};

TEST_P(Mp3StreamWithoutHeader, IsWrittenAsTheConcatenationOfItsChunks)
{
    const Chunks& chunks = GetParam().chunks;
    EXPECT_EQ(Write(chunks), Concatenation(chunks));
    EXPECT_TRUE(warnings.empty());
}

// Each row lacks one condition for a header frame. 400 frames of 417 bytes make 166800 bytes,
// which passes the 64 KiB limit without any change of bit rate. A new sample rate alone does not
// count as a change. A 160 kbit/s frame is 522 bytes long, so its first 521 bytes are no whole
// frame. Bytes that start like a frame header, but are too few or hold impossible fields, are no
// frame either. In the last row the bit rate does change, but the stream already brings its own
// Xing frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, Mp3StreamWithoutHeader,
    testing::Values(UnchangedCase{"ConstantBitRateShort", Chunks(10, Frame(128))},
                    UnchangedCase{"ConstantBitRateLongerThanTheHoldBack", Chunks(400, Frame(128))},
                    UnchangedCase{"ConstantBitRateInOneLargeChunk", {MpegFrameBuilder::Frames(400, 128)}},
                    UnchangedCase{"OnlyTheSampleRateChanges", {Frame(128), Frame(128, {3, 48000, 1}), Frame(128)}},
                    UnchangedCase{"NoFramesAtAll",
                                  {Junk(3), Bytes{}, Bytes{0xFF, 0xFB, 0x90}, Bytes{0xFF, 0xFF, 0xFF, 0xFF}}},
                    UnchangedCase{"ChangeOnlyAfterJunkInTheSameChunk", {Frame(128), Join({Junk(1), Frame(160)})}},
                    UnchangedCase{"ChangeOnlyInAFrameCutByItsChunk", {Frame(128), Prefix(Frame(160), 521)}},
                    UnchangedCase{"FirstFrameCarriesItsOwnXingTag",
                                  {MpegFrameBuilder::XingFrame(128), Frame(128), Frame(160), Frame(192)}}),
    [](const testing::TestParamInfo<UnchangedCase>& paramInfo) { return paramInfo.param.name; });

TEST_F(Mp3AudioSinkTest, AddsAXingFrameWhenTheBitRateChangesInTheFirst64KiB)
{
    Chunks chunks(20, Frame(128));
    chunks.push_back(Frame(160));
    chunks.insert(chunks.end(), 20, Frame(128));
    // Ties the numbers written out below to the builder: 144 * 128000 / 44100 is 417 after
    // rounding down, which is 4 header bytes and 413 fill bytes.
    ASSERT_EQ(chunks[0], (Join({Bytes{0xFF, 0xFB, 0x90, 0x64}, Bytes(413, 0x55)})));
    const Bytes audio = Concatenation(chunks);

    const Bytes file = Write(chunks);
    // The header frame is a 64 kbit/s frame at 44100 Hz, so it takes 144 * 64000 / 44100 = 208
    // bytes. The size is asserted because ReadXingHeader relies on it.
    ASSERT_EQ(file.size(), 208 + audio.size());
    const XingHeader header = ReadXingHeader(file, 208, 36);
    // The third byte is 0x50 instead of 0x90: bit rate index 5 stands for 64 kbit/s, where index 9
    // stands for 128. The extra parentheses keep the macro from splitting its arguments at the
    // commas in the braces.
    EXPECT_EQ(header.frameHeader, (Bytes{0xFF, 0xFB, 0x50, 0x64}));
    EXPECT_EQ(header.tag, 0x58696E67u);
    // The bits 1, 2 and 4 say that the frame count, the byte count and the table of contents are
    // present.
    EXPECT_EQ(header.flags, 7u);
    EXPECT_EQ(header.frameCount, 41u);
    EXPECT_EQ(header.byteCount, audio.size());
    std::vector<std::uint32_t> starts;
    for (std::uint32_t i = 0; i < 41; ++i) {
        // The long frame has index 20 and starts at 417 * 20 = 8340, so the frame after it starts
        // at 8340 + 522 = 8862. The starts are counted from the first audio byte and leave out the
        // 208 bytes of the header frame.
        starts.push_back(i <= 20 ? 417 * i : 417 * 20 + 522 + 417 * (i - 21));
    }
    EXPECT_EQ(header.tableOfContents, XingTableOfContents::Compute(starts, 417 * 40 + 522));
    EXPECT_TRUE(header.otherBytesAreZero);
    EXPECT_EQ(Bytes(file.begin() + 208, file.end()), audio);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Mp3AudioSinkTest, HeaderIsTheSameWhetherFramesComeOneByOneOrTogether)
{
    Chunks oneByOne(20, Frame(128));
    oneByOne.push_back(Frame(160));
    const Bytes separate = Write(oneByOne);
    // One chunk now holds all 21 frames, so the scan has to step from frame to frame within it
    // instead of finding each at the start of a chunk.
    const Bytes together = Write({Concatenation(oneByOne)});
    EXPECT_EQ(separate, together);
    EXPECT_EQ(separate.size(), 208 + 417 * 20 + 522u);
}

TEST_F(Mp3AudioSinkTest, CountsOnlyWholeFramesButEveryByte)
{
    // Five frames count: the three before the junk, the 160 kbit/s frame and the last one. The
    // frame behind the junk is missed because the junk ends the scan of its chunk, and the two
    // lone bytes and the cut frame are not whole. A new chunk starts a new scan, so the count goes
    // on after each of these.
    const Bytes cutFrame = Prefix(Frame(128), 100);
    const Chunks chunks = {Join({MpegFrameBuilder::Frames(3, 128), Junk(3), Frame(128)}), Bytes{0xFF, 0xFB},
                           Join({Frame(160), cutFrame}), Frame(128)};
    const Bytes file = Write(chunks);
    const XingHeader header = ReadXingHeader(file, 208, 36);
    // All bytes count, whether or not they belong to a counted frame: 1668 + 3 + 2 + 522 + 100 +
    // 417 = 2712.
    const std::uint32_t total = 417 * 4 + 3 + 2 + 522 + 100 + 417;
    EXPECT_EQ(header.frameCount, 5u);
    EXPECT_EQ(header.byteCount, total);
    const std::uint32_t thirdChunk = 417 * 4 + 3 + 2;
    // The third chunk starts at 1668 + 3 + 2 = 1673. The last frame follows the 522 and 100 bytes
    // of that chunk, at 1673 + 622 = 2295.
    EXPECT_EQ(header.tableOfContents, XingTableOfContents::Compute({0, 417, 834, thirdChunk, thirdChunk + 622}, total));
    EXPECT_EQ(Bytes(file.begin() + 208, file.end()), Concatenation(chunks));
}

struct HoldBackCase {
    // Counts the first frame and the junk behind it, so it must be at least 417; the subtraction
    // in the test is unsigned.
    std::size_t bytesBeforeTheChange;
    bool headerAdded;
};

void PrintTo(const HoldBackCase& c, std::ostream* out)
{
    *out << c.bytesBeforeTheChange << " bytes before the change";
}

class Mp3HoldBack : public Mp3AudioSinkTest, public testing::WithParamInterface<HoldBackCase> {};

TEST_P(Mp3HoldBack, DecidesBetweenHeaderAndLateWarningAt64KiB)
{
    const HoldBackCase& c = GetParam();
    // The junk sets the position of the change without adding frames: for 65535 it is 65118 bytes
    // long, and the 160 kbit/s frame starts at offset 65535, the last one that still gets a
    // header. The two frames at the end change the bit rate twice more, to show that a late change
    // warns only once.
    const Chunks chunks = {Frame(128), Junk(c.bytesBeforeTheChange - 417), Frame(160), Frame(128), Frame(192)};
    const Bytes file = Write(chunks);
    const Bytes audio = Concatenation(chunks);
    if (c.headerAdded) {
        ASSERT_EQ(file.size(), 208 + audio.size());
        EXPECT_EQ(Bytes(file.begin(), file.begin() + 4), (Bytes{0xFF, 0xFB, 0x50, 0x64}));
        EXPECT_EQ(Bytes(file.begin() + 208, file.end()), audio);
        EXPECT_TRUE(warnings.empty());
    } else {
        EXPECT_EQ(file, audio);
        ASSERT_EQ(warnings.size(), 1u) << "only the first change warns";
        EXPECT_NE(warnings[0].find("\"" + path + "\""), std::string::npos) << warnings[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Mp3HoldBack,
                         testing::Values(HoldBackCase{1000, true}, HoldBackCase{65535, true},
                                         HoldBackCase{65536, false}, HoldBackCase{200000, false}));

struct GuardCase {
    const char* name;
    // The four header bytes of something that is no Layer III frame, and the length that the
    // frame-length formula would give it if it were taken as one.
    Bytes header;
    std::size_t lengthIfTaken;
};

void PrintTo(const GuardCase& c, std::ostream* out)
{
    *out << c.name;
}

// The bad header goes into a chunk of its own with a good frame behind it, so a wrongly accepted
// header shows up as a header frame that should not be there.
class Mp3FrameGuard : public Mp3AudioSinkTest, public testing::WithParamInterface<GuardCase> {};

// Taken as a frame, each bad header would either stop the scan from advancing, divide by a zero
// sample rate, or lead the scan on to the 160 kbit/s frame behind it and so add a header frame.
TEST_P(Mp3FrameGuard, EndsTheScanOfItsChunkBeforeALaterBitRateChange)
{
    const GuardCase& c = GetParam();
    // The filler places the 160 kbit/s frame exactly where a scan that accepted the bad header
    // would look next. For the reserved version that is 72 * 80000 / 11025 = 522 bytes on, for the
    // other rows 417.
    Bytes bad(c.lengthIfTaken, 0x55);
    std::copy(c.header.begin(), c.header.end(), bad.begin());
    const Chunks chunks = {Frame(128), Join({bad, Frame(160)}), Frame(128)};

    // Short, because a scan that does not advance keeps adding frame starts.
    const Deadline deadline(5);
    EXPECT_EQ(Write(chunks), Concatenation(chunks));
    EXPECT_TRUE(warnings.empty());
}

// MPEG-1 Layer III at 44100 Hz is FF FB 90 64; each row spoils one field of it.
INSTANTIATE_TEST_SUITE_P(Cases, Mp3FrameGuard,
                         testing::Values(GuardCase{"FreeFormatBitRate", {0xFF, 0xFB, 0x00, 0x64}, 417},
                                         GuardCase{"BitRateIndex15", {0xFF, 0xFB, 0xF0, 0x64}, 417},
                                         GuardCase{"SampleRateIndex3", {0xFF, 0xFB, 0x9C, 0x64}, 417},
                                         // Version id 1 would read the MPEG-2 bit rates and the MPEG-2.5 sample rates.
                                         GuardCase{"ReservedVersion", {0xFF, 0xEB, 0x90, 0x64}, 72 * 80000 / 11025},
                                         GuardCase{"LayerII", {0xFF, 0xFD, 0x90, 0x64}, 417}),
                         [](const testing::TestParamInfo<GuardCase>& paramInfo) { return paramInfo.param.name; });

TEST_F(Mp3AudioSinkTest, IntoAPipeWritesNoHeaderFrameAndWarnsOnceThatItIsMissing)
{
    const std::string pipe = folder.File("player");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The reading end has to be open first, since opening a pipe for writing waits for a reader.
    // O_NONBLOCK lets this open return although no writer exists yet.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // Small enough for the pipe's buffer, so that nothing needs to read while the sink writes.
    Chunks chunks(20, Frame(128));
    chunks.push_back(Frame(160));
    chunks.insert(chunks.end(), {Frame(192), Frame(128)});
    {
        Mp3AudioSink sink(pipe, warnings);
        for (const Bytes& chunk : chunks) {
            sink.WriteChunk(chunk, 0);
        }
        EXPECT_NO_THROW(sink.Finish());
    }
    // Larger than the 8340 + 522 + 626 + 417 = 9905 bytes written, so one read can take
    // everything.
    Bytes received(65536);
    const ssize_t count = read(reader, received.data(), received.size());
    close(reader);
    // A failed read gives -1. Taken as 0 it leaves an empty vector, and the comparison below
    // reports the failure instead of resize getting a huge size.
    received.resize(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));

    EXPECT_EQ(received, Concatenation(chunks));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"" + pipe + "\""), std::string::npos) << warnings[0];
}

TEST_F(Mp3AudioSinkTest, WarnsOnceWhenARealStreamChangesItsBitRateAfter64KiB)
{
    // 160 frames of 417 bytes are 66720 bytes, just past the 65536 that are held back, so the
    // change to 160 kbit/s comes too late for a header frame.
    Chunks chunks(160, Frame(128));
    chunks.insert(chunks.end(), {Frame(160), Frame(128), Frame(192), Frame(128)});
    EXPECT_EQ(Write(chunks), Concatenation(chunks));
    EXPECT_EQ(warnings.size(), 1u);
}

struct FormatCase {
    const char* name;
    MpegFormat format;
    int firstBitRate;
    int secondBitRate;
    // The length of a 64 kbit/s frame in this format: 144 * 64000 / rate for MPEG-1 and 72 * 64000
    // / rate for the lower versions, rounded down. At 48000 Hz this gives 192, at 11025 Hz 417.
    std::size_t headerLength;
    // The four header bytes plus the side information, which takes 32 bytes for MPEG-1 with two
    // channels, 17 for MPEG-1 mono and for lower versions with two channels, and 9 for lower
    // versions in mono.
    std::size_t tagOffset;
    Bytes headerBytes;
};

void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << c.name;
}

class Mp3HeaderFrameFormat : public Mp3AudioSinkTest, public testing::WithParamInterface<FormatCase> {};

TEST_P(Mp3HeaderFrameFormat, IsOne64kbitFrameOfTheFirstFramesFormat)
{
    const FormatCase& c = GetParam();
    // The first frame has a CRC and padding, which the header frame must not copy.
    Bytes first = MpegFrameBuilder::Frame(c.firstBitRate, c.format, true);
    // Clears the protection bit, which announces a CRC. The expected header bytes have this bit
    // set again.
    first[1] &= 0xFE;
    const Chunks chunks = {first, MpegFrameBuilder::Frame(c.secondBitRate, c.format)};

    const Bytes file = Write(chunks);
    ASSERT_EQ(file.size(), c.headerLength + first.size() + chunks[1].size());
    const XingHeader header = ReadXingHeader(file, c.headerLength, c.tagOffset);
    EXPECT_EQ(header.frameHeader, c.headerBytes);
    EXPECT_EQ(header.tag, 0x58696E67u);
    EXPECT_EQ(header.frameCount, 2u);
    EXPECT_EQ(header.byteCount, first.size() + chunks[1].size());
    EXPECT_TRUE(header.otherBytesAreZero);
}

TEST_P(Mp3HeaderFrameFormat, RecognisesAXingTagAtTheFormatsOffset)
{
    // The bit rate does change in this stream, so only finding the tag at the right offset keeps
    // the sink from adding a second header frame.
    const FormatCase& c = GetParam();
    const Chunks chunks = {MpegFrameBuilder::XingFrame(c.firstBitRate, c.format),
                           MpegFrameBuilder::Frame(c.firstBitRate, c.format),
                           MpegFrameBuilder::Frame(c.secondBitRate, c.format)};
    EXPECT_EQ(Write(chunks), Concatenation(chunks));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Mp3HeaderFrameFormat,
    testing::Values(FormatCase{"Mpeg1At44100JointStereo", {3, 44100, 1}, 128, 160, 208, 36, {0xFF, 0xFB, 0x50, 0x64}},
                    FormatCase{"Mpeg1At48000Mono", {3, 48000, 3}, 128, 160, 192, 21, {0xFF, 0xFB, 0x54, 0xE4}},
                    FormatCase{"Mpeg1At32000Stereo", {3, 32000, 0}, 128, 160, 288, 36, {0xFF, 0xFB, 0x58, 0x24}},
                    FormatCase{"Mpeg2At22050Mono", {2, 22050, 3}, 64, 80, 208, 13, {0xFF, 0xF3, 0x80, 0xE4}},
                    FormatCase{"Mpeg2At24000JointStereo", {2, 24000, 1}, 64, 80, 192, 21, {0xFF, 0xF3, 0x84, 0x64}},
                    FormatCase{"Mpeg2At16000Mono", {2, 16000, 3}, 64, 80, 288, 13, {0xFF, 0xF3, 0x88, 0xE4}},
                    FormatCase{"Mpeg25At11025JointStereo", {0, 11025, 1}, 64, 80, 417, 21, {0xFF, 0xE3, 0x80, 0x64}},
                    FormatCase{"Mpeg25At12000Mono", {0, 12000, 3}, 64, 80, 384, 13, {0xFF, 0xE3, 0x84, 0xE4}},
                    FormatCase{"Mpeg25At8000DualChannel", {0, 8000, 2}, 64, 80, 576, 21, {0xFF, 0xE3, 0x88, 0xA4}}),
    [](const testing::TestParamInfo<FormatCase>& paramInfo) { return paramInfo.param.name; });

TEST_F(Mp3AudioSinkTest, OnlyTheFirstFrameOfTheStreamIsTakenAsAXingFrame)
{
    // The Xing frame comes second here, so it counts as plain audio. Its 160 kbit/s differ from
    // the 128 before it, and that adds the 208-byte header frame.
    const Chunks chunks = {Junk(10), Frame(128), MpegFrameBuilder::XingFrame(160)};
    EXPECT_EQ(Write(chunks).size(), 208 + 10 + 417 + 522u);
}

TEST_F(Mp3AudioSinkTest, AXingTagThatWouldRunPastItsChunkIsNotLookedFor)
{
    // A 24-byte frame (MPEG-2, 8 kbit/s, 24000 Hz) ends before the four tag bytes at offset 21 do.
    Bytes shortFrame = MpegFrameBuilder::Frame(8, {2, 24000, 1});
    ASSERT_EQ(shortFrame.size(), 24u);
    shortFrame[21] = 'X';
    shortFrame[22] = 'i';
    shortFrame[23] = 'n';
    // The missing g opens the next chunk, so the tag is complete only across the chunk border. The
    // 16 kbit/s frame then supplies the bit rate change that makes the sink add its 192-byte
    // header.
    const Chunks chunks = {shortFrame, Join({Bytes{'g'}, Junk(3)}), MpegFrameBuilder::Frame(16, {2, 24000, 1})};
    const Bytes file = Write(chunks);
    EXPECT_EQ(file.size(), 192 + Concatenation(chunks).size()) << "the short frame is the first audio frame";
}

TEST_F(Mp3AudioSinkTest, HoldsAShortStreamUntilFinishAndStreamsALongOne)
{
    Mp3AudioSink sink(path, warnings);
    EXPECT_TRUE(std::filesystem::exists(path));
    // 100 frames are 41700 bytes, below the 64 KiB limit, so the sink may still need to put a
    // header in front and the file has to stay empty.
    for (int i = 0; i < 100; ++i) {
        sink.WriteChunk(Frame(128), 0);
    }
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    // Well beyond two write buffers.
    const std::size_t frames = 3 * BufferedOutputFile::BufferSize / 417;
    for (std::size_t i = 100; i < frames; ++i) {
        sink.WriteChunk(Frame(128), 0);
    }
    // What is on disk lags behind by at most the write buffer.
    EXPECT_GE(std::filesystem::file_size(path), 417u * frames - BufferedOutputFile::BufferSize);
    sink.Finish();
    EXPECT_EQ(std::filesystem::file_size(path), 417u * frames);
    EXPECT_EQ(sink.Path(), path);
}

TEST_F(Mp3AudioSinkTest, EmptiesAnExistingFileAndFinishesOnlyOnce)
{
    WriteFileBytes(path, Bytes(5000, 0xAA));
    Mp3AudioSink sink(path, warnings);
    // The old content is gone as soon as the sink is made, before any chunk arrives.
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    sink.WriteChunk(Frame(128), 0);
    sink.Finish();
    // A second call must neither throw nor write the held bytes again.
    sink.Finish();
    EXPECT_EQ(ReadFileBytes(path), Frame(128));
}

TEST(Mp3AudioSinkErrors, ReportsAFileThatCannotBeCreated)
{
    std::vector<std::string> warnings;
    TemporaryFolder folder;
    // The folder in this path is never made, so the file cannot be created.
    const std::string path = folder.File("missing folder/audio.mp3");
    try {
        Mp3AudioSink sink(path, warnings);
        FAIL() << "no error";
    } catch (const AudioFileError& error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
}

TEST(Mp3AudioSinkErrors, ReportsAFailingWriteInWriteChunkAndInFinish)
{
    std::vector<std::string> warnings;
    {
        Mp3AudioSink sink("/dev/full", warnings);
        // Opening /dev/full succeeds and only writing to it fails. One frame is still held back
        // here, so the error cannot show before Finish.
        sink.WriteChunk(Frame(128), 0);
        try {
            sink.Finish();
            FAIL() << "a full disk was reported as success";
        } catch (const AudioFileError& error) {
            EXPECT_NE(std::string(error.what()).find("\"/dev/full\""), std::string::npos) << error.what();
        }
        EXPECT_NO_THROW(sink.Finish()) << "the file is closed after the reported failure";
    }
    {
        Mp3AudioSink sink("/dev/full", warnings);
        // More than the write buffer holds, in one chunk.
        const int frames = static_cast<int>(BufferedOutputFile::BufferSize / 417) + 10;
        // Rounding down loses at most 416 bytes and the ten extra frames add 4170, so the chunk
        // exceeds the write buffer by more than 3700 bytes.
        EXPECT_THROW(sink.WriteChunk(MpegFrameBuilder::Frames(frames, 128), 0), AudioFileError);
        // The error already thrown by WriteChunk does not settle the matter: Finish has to report
        // it once more, and only the call after that is quiet.
        EXPECT_THROW(sink.Finish(), AudioFileError) << "the output is incomplete";
        EXPECT_NO_THROW(sink.Finish());
    }
}
