// SPDX-License-Identifier: MIT

#include "Audio/FlvAudioExtractor.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

// The extractor against ffmpeg: ffmpeg encodes short FLV files with interleaved video, and its own
// stream copy of their audio is the reference our output must match.

namespace {

using namespace Quintrel::VideoDownload::Testing;
using Quintrel::VideoDownload::Audio::FlvAudioExtractor;
using Bytes = std::vector<std::uint8_t>;

// One row of the case table at a time runs through a single parameterised test. The fixture finds
// the tools, MakeFlv encodes the source, Extract runs the extractor and records what it did, and
// the row's Expect value picks the checks. An unsupported codec ends with its warning and an
// untouched folder; the other codecs are compared byte for byte with StreamCopy's file. A VBR MP3
// may be longer by one leading Xing frame, and its probed duration must then agree with a count of
// its packets.
enum class Expect { AdtsCopy, Mp3CopyWithoutHeader, Mp3CopyWithHeader, NoAudioWithWarning };

// The table fills these fields by position, so a new field belongs at the end with a default, or
// each row must change.
struct InteropCase {
    const char* name;
    // MakeFlv inserts these as they stand, so an option and its value are separate elements.
    std::vector<std::string> audioCodec;
    int sampleRate;
    int channels;
    Expect expect;
    // An encoder the Debian ffmpeg may lack; the case is skipped without it.
    const char* optionalEncoder = nullptr;
    // Text the warning of an unsupported codec must hold.
    const char* warningHolds = "";
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failure
// messages; otherwise it would dump the object's raw bytes.
void PrintTo(const InteropCase& interopCase, std::ostream* out)
{
    *out << interopCase.name;
}

// Half a second of tone, half a second of noise: enough change for a VBR encoder to vary its rate.
std::string AudioSource(int sampleRate, int channels, double seconds)
{
    // The escaped commas keep ffmpeg's filter parser from ending the filter there. At t = 0.25 the
    // expression gives the 440 Hz sine; at t = 1.75, mod gives 0.75 and it gives noise, with
    // random's 0 to 1 stretched to -1 to 1.
    const std::string channel = "if(lt(mod(t\\,1)\\,0.5)\\,sin(440*2*PI*t)\\,random(0)*2-1)";
    std::string expression = channel;
    // aevalsrc takes one expression per channel, separated by "|", so mono skips this loop and
    // stereo passes through it once.
    for (int i = 1; i < channels; ++i)
        expression += "|" + channel;
    return "aevalsrc=" + expression + ":s=" + std::to_string(sampleRate) + ":d=" + std::to_string(seconds);
}

class InteropFfmpeg : public testing::TestWithParam<InteropCase> {
protected:
    // A missing tool fails the test instead of skipping it: after a fatal failure in SetUp,
    // GoogleTest doesn't run the test body.
    void SetUp() override
    {
        ffmpeg = ChildProcess::FindOnPath("ffmpeg").value_or("");
        ffprobe = ChildProcess::FindOnPath("ffprobe").value_or("");
        ASSERT_FALSE(ffmpeg.empty()) << "ffmpeg is not on PATH; ./test installs it (Debian package ffmpeg).";
        ASSERT_FALSE(ffprobe.empty()) << "ffprobe is not on PATH; ./test installs it (Debian package ffmpeg).";
    }

    // Returns void because ASSERT macros need it. A failed assertion leaves just this method, so a
    // caller that must stop as well wraps its call in ASSERT_NO_FATAL_FAILURE.
    void RunOrFail(std::vector<std::string> argv)
    {
        const ProcessResult result = ChildProcess::Run(argv);
        ASSERT_EQ(result.exitCode, 0) << argv.front() << " failed: " << result.standardError;
        lastOutput = result.standardOutput;
    }

    bool HasEncoder(const std::string& encoder)
    {
        // The spaces around the name make it match as a whole word, so a longer encoder name that
        // contains it doesn't count.
        const ProcessResult result = ChildProcess::Run({ffmpeg, "-hide_banner", "-encoders"});
        return result.standardOutput.find(" " + encoder + " ") != std::string::npos;
    }

    void MakeFlv(const InteropCase& c, const std::string& path)
    {
        // The test picture has no end of its own; -shortest below stops the file when the two
        // seconds of audio run out.
        std::vector<std::string> argv{ffmpeg, "-v",    "error", "-y",
                                      "-f",   "lavfi", "-i",    AudioSource(c.sampleRate, c.channels, 2.0),
                                      "-f",   "lavfi", "-i",    "testsrc=size=64x48:rate=15",
                                      "-map", "0:a",   "-map",  "1:v"};
        // ffmpeg applies options to the next file named, so the codec options must come after both
        // inputs and before the output path.
        argv.insert(argv.end(), c.audioCodec.begin(), c.audioCodec.end());
        argv.insert(argv.end(), {"-ar", std::to_string(c.sampleRate), "-c:v", "flv1", "-shortest", path});
        RunOrFail(argv);
    }

    void StreamCopy(const std::string& flv, const std::string& format, const std::string& out)
    {
        std::vector<std::string> argv{ffmpeg, "-v", "error", "-y", "-i", flv, "-vn", "-c:a", "copy", "-f", format};
        // By default the mp3 muxer adds its own Xing frame and ID3v2 tag. The reference must hold
        // the bare audio frames, or the comparison would fail on ffmpeg's additions.
        if (format == "mp3")
            argv.insert(argv.end(), {"-write_xing", "0", "-id3v2_version", "0"});
        argv.push_back(out);
        RunOrFail(argv);
    }

    // ffprobe's duration of an MP3 file, which it takes from a Xing header frame when there is one.
    double ProbedDuration(const std::string& path)
    {
        // The csv writer with p=0 leaves out the section name, so the output is a bare number that
        // stod can parse.
        RunOrFail({ffprobe, "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", path});
        return std::stod(lastOutput);
    }

    // The duration the frames really hold: their count times the samples of one frame.
    double TrueDuration(const std::string& path, int sampleRate)
    {
        RunOrFail({ffprobe, "-v", "error", "-count_packets", "-select_streams", "a", "-show_entries",
                   "stream=nb_read_packets", "-of", "csv=p=0", path});
        // An MPEG-1 Layer III frame holds 1152 samples, and the lower sample rates of MPEG-2 and
        // 2.5 hold 576. For example, 77 packets at 22050 Hz give 77 * 576 / 22050, about 2.01
        // seconds.
        const int samplesPerFrame = sampleRate >= 32000 ? 1152 : 576;
        return std::stod(lastOutput) * samplesPerFrame / sampleRate;
    }

    std::string ffmpeg;
    std::string ffprobe;
    // Standard output of the latest command that exited with 0, read by the two duration methods
    // right after their RunOrFail.
    std::string lastOutput;
};

// Redirects the output into the test's folder under a fixed name, keeping the proposed extension.
struct ExtractionResult {
    std::vector<std::string> warnings;
    bool hasAudioOutput = false;
    // Stays 0 when the extractor never asks for an output path, which is what an unsupported codec
    // must lead to.
    int callbackCalls = 0;
    std::string outputPath;
};

ExtractionResult Extract(const std::string& flv, const TemporaryFolder& folder)
{
    ExtractionResult result;
    FlvAudioExtractor extractor(flv);
    extractor.RunExtraction([&](std::string& destPath) {
        ++result.callbackCalls;
        // The extension is the extractor's own choice and is checked later: a proposed path ending
        // in .mp3 becomes ours.mp3.
        result.outputPath = folder.File("ours" + std::filesystem::path(destPath).extension().string());
        // The parameter is a reference, and this assignment is how the new path gets back to the
        // extractor.
        destPath = result.outputPath;
        return true;
    });
    extractor.Dispose();
    // Read after Dispose, so that anything it still changes is included, and copied because the
    // extractor ends with this function.
    result.warnings = extractor.WarningTexts();
    result.hasAudioOutput = extractor.HasAudioOutput();
    return result;
}

bool StartsWithXingFrame(const Bytes& ours, const Bytes& reference)
{
    // Also guards the unsigned subtraction below, which would wrap for a shorter output, and
    // ensures that ours[0] exists.
    if (ours.size() <= reference.size())
        return false;
    const std::size_t headerLength = ours.size() - reference.size();
    // Just the surplus bytes are searched, so the letters turning up in the audio can't pass for a
    // header. That the rest equals the reference is left to the caller.
    const std::string header(ours.begin(), ours.begin() + static_cast<std::ptrdiff_t>(headerLength));
    return ours[0] == 0xFF && header.find("Xing") != std::string::npos;
}

TEST_P(InteropFfmpeg, ExtractedAudioMatchesFfmpegsStreamCopy)
{
    const InteropCase& c = GetParam();
    // A null optionalEncoder means the case must run, so a missing encoder then shows up as a
    // failure of MakeFlv.
    if (c.optionalEncoder && !HasEncoder(c.optionalEncoder))
        GTEST_SKIP() << "This ffmpeg has no " << c.optionalEncoder << " encoder.";
    TemporaryFolder folder;
    const std::string flv = folder.File("source.flv");
    ASSERT_NO_FATAL_FAILURE(MakeFlv(c, flv));

    const ExtractionResult result = Extract(flv, folder);

    if (c.expect == Expect::NoAudioWithWarning) {
        // Fatal, because the next line reads the first element.
        ASSERT_EQ(result.warnings.size(), 1u);
        EXPECT_NE(result.warnings[0].find(c.warningHolds), std::string::npos) << result.warnings[0];
        EXPECT_FALSE(result.hasAudioOutput);
        EXPECT_EQ(result.callbackCalls, 0);
        // Comparing the whole listing also catches an empty or partial output file under some
        // other name.
        EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"source.flv"});
        return;
    }
    ASSERT_TRUE(result.hasAudioOutput);
    const bool adts = c.expect == Expect::AdtsCopy;
    EXPECT_EQ(std::filesystem::path(result.outputPath).extension(), adts ? ".aac" : ".mp3");
    const std::string reference = folder.File(adts ? "reference.aac" : "reference.mp3");
    ASSERT_NO_FATAL_FAILURE(StreamCopy(flv, adts ? "adts" : "mp3", reference));
    const Bytes ours = ReadFileBytes(result.outputPath);
    const Bytes theirs = ReadFileBytes(reference);

    if (c.expect != Expect::Mp3CopyWithHeader) {
        // Compared inside EXPECT_TRUE so that a mismatch prints the two sizes and not the contents
        // of both files.
        EXPECT_TRUE(ours == theirs) << "ours " << ours.size() << " bytes, ffmpeg's " << theirs.size();
        EXPECT_TRUE(result.warnings.empty());
        return;
    }
    // Must be fatal: it establishes that ours is the longer one, which keeps the iterator
    // arithmetic below in range.
    ASSERT_TRUE(StartsWithXingFrame(ours, theirs)) << "ours " << ours.size() << " bytes, ffmpeg's " << theirs.size();
    EXPECT_TRUE(std::equal(theirs.begin(), theirs.end(), ours.end() - static_cast<std::ptrdiff_t>(theirs.size())));
    // Counted on the reference, which has no header frame that could be taken for audio.
    const double trueDuration = TrueDuration(reference, c.sampleRate);
    // One percent of two seconds is 0.02 s, less than one 1152-sample frame at 44100 Hz (0.026 s),
    // so a duration that is off by a single frame already fails.
    EXPECT_NEAR(ProbedDuration(result.outputPath), trueDuration, trueDuration / 100);
}

// The three MP3 sample rates cover MPEG-1, MPEG-2 and MPEG-2.5. A fixed -b:a gives a constant bit
// rate that needs no header, while -q:a gives a variable one.
const InteropCase interopCases[] = {
    {"Mp3Cbr44100", {"-c:a", "libmp3lame", "-b:a", "128k"}, 44100, 2, Expect::Mp3CopyWithoutHeader},
    {"Mp3Cbr22050", {"-c:a", "libmp3lame", "-b:a", "64k"}, 22050, 1, Expect::Mp3CopyWithoutHeader},
    {"Mp3Cbr11025", {"-c:a", "libmp3lame", "-b:a", "32k"}, 11025, 1, Expect::Mp3CopyWithoutHeader},
    {"Mp3Vbr44100", {"-c:a", "libmp3lame", "-q:a", "4"}, 44100, 2, Expect::Mp3CopyWithHeader},
    {"Mp3Vbr22050", {"-c:a", "libmp3lame", "-q:a", "4"}, 22050, 1, Expect::Mp3CopyWithHeader},
    {"Mp3Vbr11025", {"-c:a", "libmp3lame", "-q:a", "4"}, 11025, 1, Expect::Mp3CopyWithHeader},
    {"AacStereo44100", {"-c:a", "aac", "-b:a", "96k"}, 44100, 2, Expect::AdtsCopy},
    {"AacMono22050", {"-c:a", "aac", "-b:a", "48k"}, 22050, 1, Expect::AdtsCopy},
    {"Nellymoser", {"-c:a", "nellymoser"}, 22050, 1, Expect::NoAudioWithWarning, nullptr, "Nellymoser"},
    {"AdpcmSwf", {"-c:a", "adpcm_swf"}, 22050, 1, Expect::NoAudioWithWarning},
    {"Speex", {"-c:a", "libspeex"}, 16000, 1, Expect::NoAudioWithWarning, "libspeex", "11"},
    {"PcmLittleEndian", {"-c:a", "pcm_s16le"}, 22050, 1, Expect::NoAudioWithWarning},
};

// The row names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Codecs, InteropFfmpeg, testing::ValuesIn(interopCases),
                         [](const testing::TestParamInfo<InteropCase>& paramInfo) { return paramInfo.param.name; });

} // namespace
