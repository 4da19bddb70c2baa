// SPDX-License-Identifier: MIT

#include "tests/support/ChildProcess.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FlvStreamBuilder.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

using namespace Quintrel::VideoDownload::Testing;
using Bytes = std::vector<std::uint8_t>;

// The exit codes the cases expect. Written also stands for a successful -h or --version, which
// write no file.
constexpr int Written = 0;
constexpr int Failed = 1;
constexpr int UsageError = 2;
constexpr int NoAudio = 3;

// MPEG-1 Layer III, 44100 Hz, joint stereo, no padding; the third byte picks the bit rate.
constexpr std::uint8_t Kbit128 = 0x90;
// The upper four bits are the index of the bit rate, 9 for 128 kbit/s and 10 for 160. The lower
// four are zero: 44100 Hz and no padding.
constexpr std::uint8_t Kbit160 = 0xA0;

// Builds one frame with a valid header and filler as its content. The filler holds no 0xFF, so no
// second frame start appears inside it.
Bytes Mp3Frame(std::uint8_t bitRateByte)
{
    // A frame takes 144 * bit rate / 44100 bytes, rounded down: 417.96 gives 417 and 522.4 gives
    // 522. A byte other than Kbit128 gets the longer length, so a new bit rate needs its own case
    // here.
    const std::size_t length = bitRateByte == Kbit128 ? 417 : 522;
    Bytes frame(length, 0x55);
    frame[0] = 0xFF;
    frame[1] = 0xFB;
    frame[2] = bitRateByte;
    // The top two bits, 01, mean joint stereo.
    frame[3] = 0x64;
    return frame;
}

// An FLV of MP3 frames, one per tag, with video tags between them; `expected` receives the audio.
FlvStreamBuilder Mp3Flv(const std::vector<std::uint8_t>& bitRates, Bytes& expected)
{
    // The audio is appended to `expected`, which is not cleared, so callers pass an empty one.
    FlvStreamBuilder flv;
    std::uint32_t timestamp = 0;
    for (std::uint8_t bitRate : bitRates) {
        const Bytes frame = Mp3Frame(bitRate);
        flv.VideoTag(300, timestamp).AudioTag(FlvStreamBuilder::Mp3, frame, timestamp);
        expected.insert(expected.end(), frame.begin(), frame.end());
        // A frame holds 1152 samples, which last 26.12 ms at 44100 Hz.
        timestamp += 26;
    }
    return flv;
}

// Six equal frames, 2502 bytes of audio. With a constant bit rate the output is exactly these
// frames and no warning is due.
Bytes CbrMp3Flv(Bytes& expected)
{
    return Mp3Flv(std::vector<std::uint8_t>(6, Kbit128), expected).Bytes();
}

// For callers that need only the input file and not the audio in it.
Bytes CbrMp3Flv()
{
    Bytes ignored;
    return CbrMp3Flv(ignored);
}

// AAC LC, 44100 Hz, stereo, then two raw frames.
Bytes AacFlv(Bytes& expected)
{
    FlvStreamBuilder flv;
    // The leading 0 marks a configuration. The bits of 0x12 0x10 are 00010 0100 0010 000: object
    // type 2 (AAC LC), rate index 4 (44100 Hz) and two channels.
    flv.AudioTag(FlvStreamBuilder::Aac, {0x00, 0x12, 0x10}).VideoTag(200);
    for (std::uint8_t fill : {0x11, 0x22}) {
        Bytes chunk(101, fill);
        // The leading 1 marks a raw frame; the other 100 bytes are its content.
        chunk[0] = 0x01;
        flv.AudioTag(FlvStreamBuilder::Aac, chunk).VideoTag(200);
        // The ADTS header the tool must put before each frame. Its length field counts the header
        // too: 7 + 100 = 107, in 13 bits 00 00001101 011, which gives the byte 0x0D and the top
        // three bits of 0x7F.
        expected.insert(expected.end(), {0xFF, 0xF1, 0x50, 0x80, 0x0D, 0x7F, 0xFC});
        // The marker byte belongs to FLV and is not part of the audio.
        expected.insert(expected.end(), chunk.begin() + 1, chunk.end());
    }
    return flv.Bytes();
}

// A good configuration and a raw frame, then a configuration with object type 5 (unsupported).
Bytes BadAacFlv()
{
    // The first frame is good, so audio has already been found when the bad configuration comes.
    // The cases about partial output depend on that order.
    Bytes frame(400, 0x33);
    frame[0] = 0x01;
    return FlvStreamBuilder()
        .AudioTag(FlvStreamBuilder::Aac, {0x00, 0x12, 0x10})
        .AudioTag(FlvStreamBuilder::Aac, frame)
        .AudioTag(FlvStreamBuilder::Aac, {0x00, 0x2A, 0x10})
        .AudioTag(FlvStreamBuilder::Aac, frame)
        .Bytes();
}

// Bit rates whose first change lies well inside the first 64 KiB, so that a file gets a header frame.
std::vector<std::uint8_t> EarlyVariableBitRates()
{
    // The change comes after 20 * 417 = 8340 bytes of audio.
    std::vector<std::uint8_t> bitRates(20, Kbit128);
    bitRates.push_back(Kbit160);
    bitRates.insert(bitRates.end(), 20, Kbit128);
    return bitRates;
}

// Splits without the line breaks. "a\nb\n" gives two lines and an empty text none, so the size is
// the number of messages.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

using Names = std::vector<std::string>;

// One run of the tool. The table fills the members by position, so their order matters.
struct ToolCase {
    const char* name;
    // Writes the files the case needs and returns the tool's arguments.
    std::function<std::vector<std::string>(const TemporaryFolder&)> prepare;
    // Compared before check runs; it also decides which of the shared rules apply.
    int exitCode;
    // Checks the folder and the output, beyond the exit code and the rules every case shares.
    std::function<void(const TemporaryFolder&, const ProcessResult&)> check;
    // Set for a case with relative paths; otherwise the tool keeps the test program's working
    // folder.
    bool runInFolder = false;
};

// GoogleTest finds this by the argument's type; without it a failure would show the struct's raw
// bytes.
void PrintTo(const ToolCase& toolCase, std::ostream* out)
{
    *out << toolCase.name;
}

class FlvaudioTool : public testing::TestWithParam<ToolCase> {};

// Prepares the folder, runs the tool, checks the rules shared by the cases and then calls the
// case's own check. The folder is removed when the test returns, so check must do all its reading
// before that.
TEST_P(FlvaudioTool, ExitsWithItsStatusAndLeavesTheExpectedFiles)
{
    const ToolCase& toolCase = GetParam();
    TemporaryFolder folder;
    // A tool that blocks fails its case after a minute instead of stalling the run.
    std::vector<std::string> argv{"timeout", "60", FLVAUDIO_PATH};
    for (std::string& argument : toolCase.prepare(folder))
        argv.push_back(std::move(argument));

    const ProcessResult result = ChildProcess::Run(argv, toolCase.runInFolder ? std::optional(folder.Path().string())
                                                                              : std::nullopt);

    // When the time limit strikes, timeout itself exits with 124, which no case expects.
    EXPECT_EQ(result.exitCode, toolCase.exitCode) << result.standardError;
    // A run that fails must not print a path or any audio, since a script would take it for a
    // result.
    if (toolCase.exitCode != Written) {
        EXPECT_EQ(result.standardOutput, "");
    }
    // A failure has to give a reason. A success may be silent, but whatever it does say must
    // follow the same form.
    if (toolCase.exitCode != Written || !result.standardError.empty()) {
        ASSERT_FALSE(result.standardError.empty());
        for (const std::string& line : Lines(result.standardError)) {
            // rfind with position 0 tests only the start of the line. Usage lines are the one
            // exception to the "flvaudio: " prefix.
            if (line.rfind("usage: ", 0) != 0) {
                EXPECT_EQ(line.rfind("flvaudio: ", 0), 0u) << line;
            }
        }
    }
    // Reached even when an EXPECT above failed, but not after the failed ASSERT, which leaves the
    // test.
    toolCase.check(folder, result);
}

// Returns the input's full path as the argument list, so that a case only has to insert its
// options before it.
std::vector<std::string> WriteInput(const TemporaryFolder& folder, const std::string& name, const Bytes& bytes)
{
    WriteFileBytes(folder.File(name), bytes);
    return {folder.File(name)};
}

// Minor numbers under major number 1, the memory devices of Linux.
constexpr unsigned NullDevice = 3;
constexpr unsigned FullDevice = 7;

// A copy of a memory device (/dev/null, /dev/full) where the test may make one (as root), else a
// folder: neither may be deleted as the partial output of a failed extraction.
std::string MakeDevice(const TemporaryFolder& folder, unsigned minor)
{
    const std::string path = folder.File("device");
    // Without the right to make a node the case still holds: a folder cannot be opened for
    // writing, so the tool has to fail there too.
    if (mknod(path.c_str(), S_IFCHR | 0666, makedev(1, minor)) != 0)
        std::filesystem::create_directory(path);
    return path;
}

void ExpectDeviceKept(const TemporaryFolder& folder, const ProcessResult&)
{
    // Does not follow links, so the entry itself must still be a device or a folder; an ordinary
    // file in its place fails the check.
    const auto status = std::filesystem::symlink_status(folder.File("device"));
    EXPECT_TRUE(std::filesystem::is_character_file(status) || std::filesystem::is_directory(status));
}

// FileNames() sorts, so the expected names must be given in byte order, and a leftover temporary
// file fails the comparison.
void ExpectOnlyFiles(const TemporaryFolder& folder, const Names& names)
{
    EXPECT_EQ(folder.FileNames(), names);
}

void ExpectStandardOutputIs(const ProcessResult& result, const Bytes& audio)
{
    // The output is held as char, so it is converted before it is compared with the bytes.
    EXPECT_EQ(Bytes(result.standardOutput.begin(), result.standardOutput.end()), audio);
}

void ExpectUsageOnStderr(const TemporaryFolder& folder, const ProcessResult& result)
{
    // Serves the cases that write no input, hence the empty folder.
    EXPECT_NE(result.standardError.find("usage: flvaudio [-f] [-o OUTPUT] INPUT.flv"), std::string::npos);
    ExpectOnlyFiles(folder, {});
}

// Each name becomes part of a test's name, so it must be unique and consist of letters, digits or
// underscores. The lambdas capture nothing; a check that needs the expected audio builds the same
// input again.
const ToolCase toolCases[] = {
    {"Mp3GoesBesideTheInput", [](const TemporaryFolder& folder) { return WriteInput(folder, "song.flv", CbrMp3Flv()); },
     Written,
     [](const TemporaryFolder& folder, const ProcessResult& result) {
         Bytes expected;
         // Called only to fill `expected`; the FLV it returns is dropped.
         CbrMp3Flv(expected);
         // On success the tool prints the path it wrote, on a line of its own.
         EXPECT_EQ(result.standardOutput, folder.File("song.mp3") + "\n");
         EXPECT_EQ(result.standardError, "");
         EXPECT_EQ(ReadFileBytes(folder.File("song.mp3")), expected);
         ExpectOnlyFiles(folder, {"song.flv", "song.mp3"});
     }},
    {"AacGoesBesideTheInputAsAdts",
     [](const TemporaryFolder& folder) {
         Bytes ignored;
         // The second dot shows that only the last extension is replaced: "clip.v2.flv" becomes
         // "clip.v2.aac".
         return WriteInput(folder, "clip.v2.flv", AacFlv(ignored));
     },
     Written,
     [](const TemporaryFolder& folder, const ProcessResult& result) {
         Bytes expected;
         AacFlv(expected);
         EXPECT_EQ(result.standardOutput, folder.File("clip.v2.aac") + "\n");
         EXPECT_EQ(ReadFileBytes(folder.File("clip.v2.aac")), expected);
         ExpectOnlyFiles(folder, {"clip.v2.aac", "clip.v2.flv"});
     }},
    {"RelativeInputWritesIntoTheWorkingFolder",
     [](const TemporaryFolder& folder) {
         // The full path that WriteInput returns is dropped, because this case passes the bare
         // name.
         WriteInput(folder, "song.flv", CbrMp3Flv());
         return std::vector<std::string>{"song.flv"};
     },
     Written,
     [](const TemporaryFolder& folder, const ProcessResult& result) {
         // The printed path is as relative as the input's was.
         EXPECT_EQ(result.standardOutput, "song.mp3\n");
         ExpectOnlyFiles(folder, {"song.flv", "song.mp3"});
     },
     true},
    {"OutputOptionReplacesTheProposedPath",
     [](const TemporaryFolder& folder) {
         auto args = WriteInput(folder, "song.flv", CbrMp3Flv());
         // The quotes and the space show that the name reaches the file system and the printed
         // line unchanged.
         args.insert(args.begin(), {"-o", folder.File("other \"name\".mp3")});
         return args;
     },
     Written,
     [](const TemporaryFolder& folder, const ProcessResult& result) {
         Bytes expected;
         CbrMp3Flv(expected);
         EXPECT_EQ(result.standardOutput, folder.File("other \"name\".mp3") + "\n");
         EXPECT_EQ(ReadFileBytes(folder.File("other \"name\".mp3")), expected);
         ExpectOnlyFiles(folder, {"other \"name\".mp3", "song.flv"});
     }},
    {"ExistingOutputIsKeptWithoutForce",
     [](const TemporaryFolder& folder) {
         // Placed where the tool would write by default, so the run meets an existing file.
         WriteFileBytes(folder.File("song.mp3"), {'k', 'e', 'e', 'p'});
         return WriteInput(folder, "song.flv", CbrMp3Flv());
     },
     Failed,
     [](const TemporaryFolder& folder, const ProcessResult& result) {
         EXPECT_EQ(ReadFileBytes(folder.File("song.mp3")), (Bytes{'k', 'e', 'e', 'p'}));
         // The message must mention the option that would allow overwriting.
         EXPECT_NE(result.standardError.find("-f"), std::string::npos) << result.standardError;
         EXPECT_EQ(Lines(result.standardError).size(), 1u);
     }},
    {"ExistingOutputIsOverwrittenWithForce",
     [](const TemporaryFolder& folder) {
         WriteFileBytes(folder.File("song.mp3"), {'o', 'l', 'd'});
         auto args = WriteInput(folder, "song.flv", CbrMp3Flv());
         // The only difference from the case before, apart from the old content.
         args.insert(args.begin(), "-f");
         return args;
     },
     Written,
     [](const TemporaryFolder& folder, const ProcessResult&) {
         Bytes expected;
         CbrMp3Flv(expected);
         EXPECT_EQ(ReadFileBytes(folder.File("song.mp3")), expected);
     }},
    {"InputNamedLikeItsOutputIsRefusedEvenWithForce",
     [](const TemporaryFolder& folder) {
         // FLV content under an .mp3 name: replacing the extension leads back to the input itself.
         auto args = WriteInput(folder, "song.mp3", CbrMp3Flv());
         args.insert(args.begin(), "-f");
         return args;
     },
     Failed,
     [](const TemporaryFolder& folder, const ProcessResult&) {
         // The builder gives the same bytes each time, so a fresh copy shows whether the input was
         // touched.
         EXPECT_EQ(ReadFileBytes(folder.File("song.mp3")), CbrMp3Flv());
         ExpectOnlyFiles(folder, {"song.mp3"});
     }},
    {"OutputOptionNamingTheInputIsRefused",
     [](const TemporaryFolder& folder) {
         auto args = WriteInput(folder, "song.flv", CbrMp3Flv());
         // With -f given, the refusal cannot come from the rule about existing files.
         args.insert(args.begin(), {"-f", "-o", folder.File("song.flv")});
         return args;
     },
     Failed,
     [](const TemporaryFolder& folder, const ProcessResult&) {
         EXPECT_EQ(ReadFileBytes(folder.File("song.flv")), CbrMp3Flv());
         ExpectOnlyFiles(folder, {"song.flv"});
     }},
    {"OutputThroughALinkToTheInputIsRefused",
     [](const TemporaryFolder& folder) {
         auto args = WriteInput(folder, "song.flv", CbrMp3Flv());
         // The two paths differ as text, so comparing strings is not enough: the tool has to
         // notice that both lead to one file.
         std::filesystem::create_symlink(folder.File("song.flv"), folder.File("link.mp3"));
         args.insert(args.begin(), {"-f", "-o", folder.File("link.mp3")});
         return args;
     },
     Failed,
     [](const TemporaryFolder& folder, const ProcessResult&) {
         EXPECT_EQ(ReadFileBytes(folder.File("song.flv")), CbrMp3Flv());
     }},
    {"OutputSentToADeviceOutlivesAFailedExtraction",
     [](const TemporaryFolder& folder) {
         auto args = WriteInput(folder, "bad.flv", BadAacFlv());
         // -f keeps the rule about existing files out of the way, so that the extraction itself is
         // what fails.
         args.insert(args.begin(), {"-f", "-o", MakeDevice(folder, NullDevice)});
         return args;
     },
     Failed, ExpectDeviceKept},
    {"WriteErrorOnAFullDeviceFails",
     [](const TemporaryFolder& folder) {
         auto args = WriteInput(folder, "song.flv", CbrMp3Flv());
         // Writes to a full device fail with "no space left", so good input ends in an error
         // during writing.
         args.insert(args.begin(), {"-f", "-o", MakeDevice(folder, FullDevice)});
         return args;
     },
     Failed, ExpectDeviceKept},
    {"FailureThroughALinkKeepsTheLinkAndItsTarget",
     [](const TemporaryFolder& folder) {
         WriteFileBytes(folder.File("real.aac"), {'k', 'e', 'e', 'p'});
         // Here the link leads to another file and not to the input, so the tool has to start the
         // extraction.
         std::filesystem::create_symlink(folder.File("real.aac"), folder.File("link.aac"));
         auto args = WriteInput(folder, "bad.flv", BadAacFlv());
         args.insert(args.begin(), {"-f", "-o", folder.File("link.aac")});
         return args;
     },
     Failed,
     [](const TemporaryFolder& folder, const ProcessResult&) {
         EXPECT_TRUE(std::filesystem::is_symlink(folder.File("link.aac")));
         // The old bytes must survive, so the target may not be emptied before the extraction has
         // succeeded.
         EXPECT_EQ(ReadFileBytes(folder.File("real.aac")), (Bytes{'k', 'e', 'e', 'p'}));
         ExpectOnlyFiles(folder, {"bad.flv", "link.aac", "real.aac"});
     }},
    {"OutputThroughALinkWritesItsTarget",
     [](const TemporaryFolder& folder) {
         WriteFileBytes(folder.File("real.mp3"), {'o', 'l', 'd'});
         // A relative target is resolved from the link's folder, not from the working folder of
         // the tool.
         std::filesystem::create_symlink("real.mp3", folder.File("link.mp3"));
         auto args = WriteInput(folder, "song.flv", CbrMp3Flv());
         args.insert(args.begin(), {"-f", "-o", folder.File("link.mp3")});
         return args;
     },
     Written,
     [](const TemporaryFolder& folder, const ProcessResult& result) {
         Bytes expected;
         CbrMp3Flv(expected);
         // The path printed is the one the user gave, not the one the link leads to.
         EXPECT_EQ(result.standardOutput, folder.File("link.mp3") + "\n");
         // The link must still be a link with the same text; renaming a finished file over it
         // would replace it.
         EXPECT_EQ(std::filesystem::read_symlink(folder.File("link.mp3")), "real.mp3");
         EXPECT_EQ(ReadFileBytes(folder.File("real.mp3")), expected);
         ExpectOnlyFiles(folder, {"link.mp3", "real.mp3", "song.flv"});
     }},
    {"FailureKeepsTheFileItWasToReplace",
     [](const TemporaryFolder& folder) {
         // "bad.aac" is the path the tool proposes for "bad.flv", so -f would let a successful run
         // replace it.
         WriteFileBytes(folder.File("bad.aac"), {'o', 'l', 'd'});
         auto args = WriteInput(folder, "bad.flv", BadAacFlv());
         args.insert(args.begin(), "-f");
         return args;
     },
     Failed,
     [](const TemporaryFolder& folder, const ProcessResult&) {
         EXPECT_EQ(ReadFileBytes(folder.File("bad.aac")), (Bytes{'o', 'l', 'd'}));
         // No temporary file may stay behind either.
         ExpectOnlyFiles(folder, {"bad.aac", "bad.flv"});
     }},
    {"DashWritesOnlyTheAudioToStandardOutput",
     [](const TemporaryFolder& folder) {
         Bytes ignored;
         auto args = WriteInput(folder, "clip.flv", AacFlv(ignored));
         args.insert(args.begin(), {"-o", "-"});
         return args;
     },
     Written,
     [](const TemporaryFolder& folder, const ProcessResult& result) {
         Bytes expected;
         AacFlv(expected);
         // An exact comparison: the line with the path that other runs print would corrupt the
         // audio here.
         ExpectStandardOutputIs(result, expected);
         EXPECT_EQ(result.standardError, "");
         ExpectOnlyFiles(folder, {"clip.flv"});
     }},
    {"DevStdoutGetsOnlyTheAudio",
     [](const TemporaryFolder& folder) {
         auto args = WriteInput(folder, "song.flv", CbrMp3Flv());
         // This path exists already, so -f is given as for any existing output.
         args.insert(args.begin(), {"-f", "-o", "/dev/stdout"});
         return args;
     },
     Written,
     [](const TemporaryFolder& folder, const ProcessResult& result) {
         Bytes expected;
         CbrMp3Flv(expected);
         ExpectStandardOutputIs(result, expected);
         EXPECT_EQ(result.standardError, "");
         ExpectOnlyFiles(folder, {"song.flv"});
     }},
    {"VariableBitRateMp3IntoAPipeIsCompleteWithOneWarning",
     [](const TemporaryFolder& folder) {
         Bytes ignored;
         auto args = WriteInput(folder, "vbr.flv", Mp3Flv(EarlyVariableBitRates(), ignored).Bytes());
         args.insert(args.begin(), {"-o", "-"});
         return args;
     },
     Written,
     [](const TemporaryFolder&, const ProcessResult& result) {
         Bytes expected;
         // Holds just the frames of the input. A header frame at the start could only be completed
         // by going back, which a pipe does not allow.
         Mp3Flv(EarlyVariableBitRates(), expected);
         ExpectStandardOutputIs(result, expected);
         const auto lines = Lines(result.standardError);
         // ASSERT, because the next line reads the first element.
         ASSERT_EQ(lines.size(), 1u) << result.standardError;
         EXPECT_EQ(lines[0].rfind("flvaudio: warning: ", 0), 0u);
     }},
    {"PipeAsInputIsRefusedWithoutWaitingForAWriter",
     [](const TemporaryFolder& folder) {
         // Opening a FIFO for reading blocks until a writer comes, and none does here. The tool
         // has to look at the file's type first, or the time limit ends the case.
         if (mkfifo(folder.File("stream.flv").c_str(), 0600) != 0)
             throw std::runtime_error("Cannot make a FIFO for a test.");
         return std::vector<std::string>{folder.File("stream.flv")};
     },
     Failed,
     [](const TemporaryFolder& folder, const ProcessResult& result) {
         EXPECT_NE(result.standardError.find("\"" + folder.File("stream.flv") + "\""), std::string::npos)
             << result.standardError;
         EXPECT_NE(result.standardError.find("not an ordinary file"), std::string::npos) << result.standardError;
         // The FIFO is still there and no output was made beside it.
         ExpectOnlyFiles(folder, {"stream.flv"});
     }},
    {"OutputInAMissingFolderFails",
     [](const TemporaryFolder& folder) {
         auto args = WriteInput(folder, "song.flv", CbrMp3Flv());
         // The tool is expected to fail and not to create the folder.
         args.insert(args.begin(), {"-o", folder.File("missing/song.mp3")});
         return args;
     },
     Failed, [](const TemporaryFolder& folder, const ProcessResult&) { ExpectOnlyFiles(folder, {"song.flv"}); }},
    {"VideoOnlyFileHasNoAudio",
     [](const TemporaryFolder& folder) {
         return WriteInput(folder, "video.flv", FlvStreamBuilder().VideoTag(500).VideoTag(500).Bytes());
     },
     NoAudio,
     [](const TemporaryFolder& folder, const ProcessResult& result) {
         // Finding no audio is reported in one line, with an exit code apart from that of a
         // failure.
         EXPECT_EQ(Lines(result.standardError).size(), 1u);
         ExpectOnlyFiles(folder, {"video.flv"});
     }},
    {"UnsupportedCodecIsNamedInOneWarning",
     [](const TemporaryFolder& folder) {
         // Two tags of the same codec, to show that the warning is not repeated for each tag.
         return WriteInput(folder, "nelly.flv",
                           FlvStreamBuilder()
                               .AudioTag(FlvStreamBuilder::Nellymoser, Bytes(64, 1))
                               .AudioTag(FlvStreamBuilder::Nellymoser, Bytes(64, 2))
                               .Bytes());
     },
     NoAudio,
     [](const TemporaryFolder& folder, const ProcessResult& result) {
         const auto lines = Lines(result.standardError);
         // The warning about the codec comes first, then one more line for the run that found no
         // audio.
         ASSERT_EQ(lines.size(), 2u) << result.standardError;
         EXPECT_EQ(lines[0].rfind("flvaudio: warning: ", 0), 0u);
         EXPECT_NE(lines[0].find("Nellymoser"), std::string::npos);
         ExpectOnlyFiles(folder, {"nelly.flv"});
     }},
    {"LateVariableBitRateIsWrittenWithAWarning",
     [](const TemporaryFolder& folder) {
         // 160 * 417 = 66720 bytes of audio precede the change, more than 64 KiB (65536), in
         // contrast to EarlyVariableBitRates().
         std::vector<std::uint8_t> bitRates(160, Kbit128);
         bitRates.push_back(Kbit160);
         Bytes ignored;
         return WriteInput(folder, "long.flv", Mp3Flv(bitRates, ignored).Bytes());
     },
     Written,
     [](const TemporaryFolder& folder, const ProcessResult& result) {
         std::vector<std::uint8_t> bitRates(160, Kbit128);
         bitRates.push_back(Kbit160);
         Bytes expected;
         Mp3Flv(bitRates, expected);
         // The file holds the plain frames without a header frame, which is what the warning is
         // about.
         EXPECT_EQ(ReadFileBytes(folder.File("long.mp3")), expected);
         EXPECT_EQ(result.standardOutput, folder.File("long.mp3") + "\n");
         const auto lines = Lines(result.standardError);
         ASSERT_EQ(lines.size(), 1u);
         EXPECT_EQ(lines[0].rfind("flvaudio: warning: ", 0), 0u);
     }},
    {"NotAnFlvFileFails",
     [](const TemporaryFolder& folder) {
         // The signature is right, but the version byte is 2 instead of 1, and the data ends after
         // 6 of the header's 9 bytes.
         return WriteInput(folder, "text.flv", {'F', 'L', 'V', 0x02, 0, 0});
     },
     Failed,
     [](const TemporaryFolder& folder, const ProcessResult& result) {
         // The message must name the file, so that a user who handles several can tell which one
         // failed.
         EXPECT_NE(result.standardError.find("text.flv"), std::string::npos) << result.standardError;
         ExpectOnlyFiles(folder, {"text.flv"});
     }},
    {"MissingInputFails",
     [](const TemporaryFolder& folder) { return std::vector<std::string>{folder.File("absent.flv")}; }, Failed,
     [](const TemporaryFolder& folder, const ProcessResult& result) {
         EXPECT_NE(result.standardError.find("absent.flv"), std::string::npos) << result.standardError;
         ExpectOnlyFiles(folder, {});
     }},
    {"BadAacConfigurationLeavesNoPartialOutput",
     [](const TemporaryFolder& folder) { return WriteInput(folder, "bad.flv", BadAacFlv()); }, Failed,
     [](const TemporaryFolder& folder, const ProcessResult&) { ExpectOnlyFiles(folder, {"bad.flv"}); }},
    {"HelpIsPrinted", [](const TemporaryFolder&) { return std::vector<std::string>{"-h"}; }, Written,
     [](const TemporaryFolder&, const ProcessResult& result) {
         // Help that was asked for goes to standard output; the usage errors below print theirs to
         // standard error.
         EXPECT_EQ(result.standardOutput.rfind("usage: flvaudio [-f] [-o OUTPUT] INPUT.flv\n", 0), 0u);
         EXPECT_EQ(result.standardError, "");
     }},
    {"VersionIsPrinted", [](const TemporaryFolder&) { return std::vector<std::string>{"--version"}; }, Written,
     [](const TemporaryFolder&, const ProcessResult& result) {
         // The compiler joins the three literals, so the test and the tool must be built with the
         // same version text.
         EXPECT_EQ(result.standardOutput, "flvaudio " VIDEODOWNLOAD_VERSION "\n");
         EXPECT_EQ(result.standardError, "");
     }},
    {"NoInputIsAUsageError", [](const TemporaryFolder&) { return std::vector<std::string>{"-f"}; }, UsageError,
     ExpectUsageOnStderr},
    {"TwoInputsAreAUsageError",
     [](const TemporaryFolder& folder) {
         // The file exists and is given twice, so only the number of inputs can be wrong.
         WriteInput(folder, "a.flv", CbrMp3Flv());
         return std::vector<std::string>{folder.File("a.flv"), folder.File("a.flv")};
     },
     UsageError,
     [](const TemporaryFolder& folder, const ProcessResult& result) {
         // ExpectUsageOnStderr does not fit here, since the folder holds the input.
         EXPECT_NE(result.standardError.find("usage: "), std::string::npos);
         ExpectOnlyFiles(folder, {"a.flv"});
     }},
    {"OutputOptionWithoutValueIsAUsageError",
     [](const TemporaryFolder&) {
         // "song.flv" does not exist. Exit code 2 instead of 1 shows that the arguments are
         // checked before the input is opened.
         return std::vector<std::string>{"song.flv", "-o"};
     },
     UsageError, ExpectUsageOnStderr},
    {"UnknownOptionIsAUsageError",
     [](const TemporaryFolder&) {
         return std::vector<std::string>{"-x", "song.flv"};
     },
     UsageError, ExpectUsageOnStderr},
};

// The case's name replaces the index in the test's name, so that a single case can be picked with
// a filter.
INSTANTIATE_TEST_SUITE_P(Cases, FlvaudioTool, testing::ValuesIn(toolCases),
                         [](const testing::TestParamInfo<ToolCase>& paramInfo) { return paramInfo.param.name; });

// Where standard output goes is the shell's redirection: after ">>" the audio follows what the file
// held, after ">" it starts the emptied file. Either way the tool writes through the descriptor it
// was given and never rewrites the start, so a variable bit rate gives a warning, not a header.
TEST(FlvaudioStandardOutput, RedirectedIntoAFileWritesOnlyWhereTheShellPointsIt)
{
    struct Redirection {
        const char* name;
        const char* operatorText;
        // What the file holds ahead of the audio once the shell has opened it: the old bytes after
        // ">>", nothing after ">".
        Bytes before;
    };
    for (const Redirection& redirection :
         {Redirection{"append", ">>", {'k', 'e', 'e', 'p'}}, Redirection{"replace", ">", {}}}) {
        // Names the redirection in each failure message of this round.
        SCOPED_TRACE(redirection.name);
        TemporaryFolder folder;
        Bytes audio;
        const auto input = WriteInput(folder, "vbr.flv", Mp3Flv(EarlyVariableBitRates(), audio).Bytes());
        // Both rounds start from the same four bytes; only the operator decides whether they stay.
        WriteFileBytes(folder.File("all.mp3"), {'k', 'e', 'e', 'p'});
        // The paths are passed as $0, $1 and $2, so their quote and space need no escaping. exec
        // puts timeout in the shell's place, so its exit code is the one received.
        const std::string script = std::string("exec timeout 60 \"$0\" -o - \"$1\" ") + redirection.operatorText
                                   + " \"$2\"";

        const ProcessResult result = ChildProcess::Run(
            {"/bin/sh", "-c", script, FLVAUDIO_PATH, input[0], folder.File("all.mp3")});

        EXPECT_EQ(result.exitCode, Written) << result.standardError;
        Bytes expected = redirection.before;
        expected.insert(expected.end(), audio.begin(), audio.end());
        // For ">>" this is "keep" followed by all frames. A tool that went back to the start of
        // the file would overwrite those four bytes.
        EXPECT_EQ(ReadFileBytes(folder.File("all.mp3")), expected);
        // The one line is the warning about the variable bit rate.
        EXPECT_EQ(Lines(result.standardError).size(), 1u) << result.standardError;
        ExpectOnlyFiles(folder, {"all.mp3", "vbr.flv"});
    }
}

} // namespace
