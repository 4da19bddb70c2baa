// SPDX-License-Identifier: MIT

#include "Audio/AudioFileError.h"
#include "Audio/ExtractionStoppedError.h"
#include "Audio/FlvAudioExtractor.h"
#include "Audio/NotAnFlvFileError.h"
#include "Audio/UnsupportedAacStreamError.h"
#include "tests/support/FlvStreamBuilder.h"
#include "Deadline.h"
#include "RecordingAudioSink.h"

#include "tests/support/FileBytes.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <stdexcept>

using namespace Quintrel::VideoDownload::Testing;
using namespace Quintrel::VideoDownload::Audio;
using Bytes = std::vector<std::uint8_t>;
using Chunks = std::vector<Bytes>;

namespace {

// The bytes repeat after 251 positions and the seed shifts where the cycle starts: seed 1 gives
// 17, 48, 79 and so on. Seeds below 251 give distinct fillings, so a chunk that is lost, swapped
// or shifted shows up in a comparison. A shorter pattern is a prefix of a longer one with the same
// seed, and no byte exceeds 250.
Bytes Pattern(std::size_t length, unsigned seed)
{
    Bytes bytes(length);
    for (std::size_t i = 0; i < length; ++i) {
        bytes[i] = static_cast<std::uint8_t>((i * 31 + seed * 17) % 251);
    }
    return bytes;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Puts a recording sink in place of the sink the extractor would choose.
class RecordingExtractor : public FlvAudioExtractor {
public:
    RecordingExtractor(const std::string& flvFilePath, std::optional<std::string> sinkFilePath = std::nullopt)
        : FlvAudioExtractor(flvFilePath)
        , sinkPath(std::move(sinkFilePath))
    {
    }

    // Shared with the sink that CreateSink makes, so a test can read what was recorded whether or
    // not the extractor still holds that sink. It exists from construction on, which lets a test
    // set finishFailures before the extraction starts.
    std::shared_ptr<RecordingAudioSink::Log> log = std::make_shared<RecordingAudioSink::Log>();
    // Gets one entry per CreateSink call, so its length also shows how often the extractor chose a
    // sink.
    std::vector<std::uint32_t> soundInfos;

private:
    // Called by the base class during extraction. It returns a sink for whatever sound info it is
    // given, so codecs that the real choice refuses can be recorded too.
    std::unique_ptr<IAudioSink> CreateSink(std::uint32_t soundInfo) override
    {
        soundInfos.push_back(soundInfo);
        return std::make_unique<RecordingAudioSink>(log, sinkPath);
    }

    // The path handed to the recording sink as its output. The two tests about a failing finish
    // set it so that disposal has a file to delete; without a value the sink gets no path.
    std::optional<std::string> sinkPath;
};

class FlvAudioExtractorTest : public testing::Test {
protected:
    // The name matters as well as the bytes, because the extractor derives its proposed output
    // path from it. The file lands in the test's own folder, so it appears in every later listing
    // of that folder.
    std::string WriteSource(const Bytes& bytes, const std::string& name = "video.flv")
    {
        const std::string path = folder.File(name);
        WriteFileBytes(path, bytes);
        return path;
    }

    // Runs a recording extraction and returns the chunks the sink received.
    Chunks Record(const Bytes& flv)
    {
        RecordingExtractor extractor(WriteSource(flv));
        extractor.RunExtraction(Accept());
        // Checked while the extractor is still alive and undisposed, so the one finish must come
        // from RunExtraction itself.
        EXPECT_EQ(extractor.log->finishCalls, 1);
        EXPECT_TRUE(extractor.WarningTexts().empty());
        return extractor.log->chunks;
    }

    // Leaves the proposed path as it is and agrees to it. Like the two callbacks below, it
    // captures the fixture and notes the proposal first, so the size of proposals tells how often
    // the extractor asked.
    OutputPathCallback Accept()
    {
        return [this](std::string& path) {
            proposals.push_back(path);
            return true;
        };
    }

    // Notes the proposal before refusing it, so a test can check the proposed path without any
    // output being written.
    OutputPathCallback Decline()
    {
        return [this](std::string& path) {
            proposals.push_back(path);
            return false;
        };
    }

    OutputPathCallback ReplaceWith(std::string replacement)
    {
        // The replacement is captured by value because the parameter is gone once this function
        // returns. The proposal is noted before it is overwritten, so proposals holds the
        // extractor's own suggestion and not the replacement.
        return [this, replacement](std::string& path) {
            proposals.push_back(path);
            path = replacement;
            return true;
        };
    }

    TemporaryFolder folder;
    // Paths in the order the extractor proposed them, before any callback changed them.
    std::vector<std::string> proposals;
};

} // namespace

// The name becomes part of the generated test name, so it must be unique within the suite and
// consist of letters, digits and underscores.
struct NoAudioCase {
    const char* name;
    Bytes flv;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it when it prints the
// parameter. Without it, the struct would be shown as a dump of its raw bytes. The other case
// types have one for the same reason.
void PrintTo(const NoAudioCase& c, std::ostream* out)
{
    *out << c.name;
}

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// base beside the one the fixture already has. The other parameterized fixtures are built the same
// way.
class FlvWithoutAudio : public FlvAudioExtractorTest, public testing::WithParamInterface<NoAudioCase> {};

TEST_P(FlvWithoutAudio, CreatesNothingAndAsksNothing)
{
    FlvAudioExtractor extractor(WriteSource(GetParam().flv));
    extractor.RunExtraction(Accept());
    extractor.Dispose();
    EXPECT_TRUE(proposals.empty());
    EXPECT_FALSE(extractor.HasAudioOutput());
    EXPECT_TRUE(extractor.WarningTexts().empty());
    // Listed after Dispose, so neither a finished output nor a leftover partial file may remain
    // beside the source.
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"video.flv"});
}

// The plain header takes 13 bytes: 9 for the header proper and 4 for the first previous-tag-size
// field, which the second case cuts off. The third case is 30 bytes long but gives 0xFFFFFFF0 as
// its data offset. The last has audio tags without a body, hence without the sound info byte that
// names a codec.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlvWithoutAudio,
    testing::Values(NoAudioCase{"HeaderOnly", FlvStreamBuilder().Bytes()},
                    NoAudioCase{"HeaderWithoutPreviousTagSize", FlvStreamBuilder().BytesWithoutLast(4)},
                    // The audio tag right behind the header lies before the data offset and is never read.
                    NoAudioCase{"DataOffsetBeyondTheEnd",
                                Bytes{'F', 'L', 'V', 0x01, 0x05, 0xFF, 0xFF, 0xFF, 0xF0, 0,    0,    0, 0, 0x08, 0,
                                      0,   2,   0,   0,    0,    0,    0,    0,    0,    0x2F, 0x01, 0, 0, 0,    13}},
                    NoAudioCase{"VideoAndScriptTagsOnly", FlvStreamBuilder()
                                                              .Tag(FlvStreamBuilder::ScriptTagType, Pattern(30, 1))
                                                              .Tag(FlvStreamBuilder::VideoTagType, Pattern(500, 2))
                                                              .Bytes()},
                    NoAudioCase{"EmptyAudioTagsOnly", FlvStreamBuilder().EmptyAudioTag().EmptyAudioTag().Bytes()}),
    [](const testing::TestParamInfo<NoAudioCase>& paramInfo) { return paramInfo.param.name; });

TEST_F(FlvAudioExtractorTest, FollowsTheDataOffsetPastTheBytesBehindTheHeader)
{
    // The eleven skipped bytes look like an audio tag header that a reader must not take as one.
    const Bytes flv = FlvStreamBuilder::WithDataOffset(20, FlvStreamBuilder::AudioTagType)
                          .AudioTag(FlvStreamBuilder::Mp3, {1, 2, 3})
                          .AudioTag(FlvStreamBuilder::Mp3, {4})
                          .Bytes();
    // Confirms the layout before relying on it. Offset 20 plus the 4-byte previous tag size makes
    // 24. Each tag adds an 11-byte header, 1 sound info byte, its data and 4 size bytes, so 3 data
    // bytes make 19 and 1 makes 17. The skipped stretch is 20 - 9 = 11 bytes, as long as one tag
    // header.
    ASSERT_EQ(flv.size(), 24 + 19 + 17u);
    EXPECT_EQ(Record(flv), (Chunks{{1, 2, 3}, {4}}));
}

TEST_F(FlvAudioExtractorTest, HandsTheSinkEveryAudioBodyBehindItsSoundInfoByteWithItsTimestamp)
{
    // AudioTag puts the sound info byte in front of its data, while Tag takes the body as given,
    // so {0x2F, 9, 9} already includes it. FLV keeps the low 24 bits of a timestamp apart from its
    // high 8: 0x03000102 needs both parts, and 0xFFFFFFFF sets every bit of them.
    RecordingExtractor extractor(
        WriteSource(FlvStreamBuilder()
                        .EmptyAudioTag()
                        .AudioTag(0xAF, {}, 7)
                        .Tag(FlvStreamBuilder::VideoTagType, {0x17, 0, 0}, 8)
                        .Tag(FlvStreamBuilder::AudioTagType, {0x2F, 9, 9}, 0x03000102, 0xABCDEF)
                        .AudioTag(0x6F, {5, 6}, 0xFFFFFFFF)
                        .Bytes()));
    extractor.RunExtraction(Accept());
    EXPECT_EQ(extractor.soundInfos, std::vector<std::uint32_t>{0xAF}) << "the first tag with a body chooses";
    // The tag whose body is the sound info byte alone still reaches the sink, as an empty chunk.
    // The tag with no body at all yields no chunk, and the later sound info bytes 0x2F and 0x6F
    // are stripped without choosing a new sink.
    EXPECT_EQ(extractor.log->chunks, (Chunks{{}, {9, 9}, {5, 6}}));
    EXPECT_EQ(extractor.log->timestamps, (std::vector<std::uint32_t>{7, 0x03000102, 0xFFFFFFFF}));
    EXPECT_TRUE(extractor.HasAudioOutput());
    EXPECT_EQ(extractor.log->finishCalls, 1);
}

// bytesCut is counted from the end of the stream after lastTag was appended. lastTag is inserted
// raw, so it can be a whole tag, a bare header or stray bytes.
struct TruncationCase {
    const char* name;
    std::size_t bytesCut;
    Bytes lastTag;
    Chunks expected;
};

void PrintTo(const TruncationCase& c, std::ostream* out)
{
    *out << c.name;
}

class FlvTruncatedEnd : public FlvAudioExtractorTest, public testing::WithParamInterface<TruncationCase> {};

TEST_P(FlvTruncatedEnd, KeepsEverythingBeforeTheDamageAndEndsNormally)
{
    const TruncationCase& c = GetParam();
    // The tag with {1, 2} is complete in every case. No case cuts deeper than the appended bytes,
    // so its chunk must always arrive.
    const Bytes flv =
        FlvStreamBuilder().AudioTag(FlvStreamBuilder::Mp3, {1, 2}).Raw(c.lastTag).BytesWithoutLast(c.bytesCut);
    EXPECT_EQ(Record(flv), c.expected);
}

namespace {
// Must be defined before lastAudioTag, which reads it during static initialization; within one
// source file that runs from top to bottom.
const Bytes audioTag34 = FlvStreamBuilder().AudioTag(FlvStreamBuilder::Mp3, {3, 4}).Bytes();
// Skips the 13 bytes of file header and first previous tag size, which leaves one bare tag of 11 +
// 1 + 2 + 4 = 18 bytes.
const Bytes lastAudioTag(audioTag34.begin() + 13, audioTag34.end());
} // namespace

// The last tag ends with a 3-byte body and a 4-byte size field. Cutting up to 4 bytes leaves the
// body whole, so {3, 4} still counts. Cutting 5 takes one body byte, 7 the entire body and 8 also
// the last header byte, and then the tag is dropped as a whole. None of these cases may raise an
// error or a warning.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlvTruncatedEnd,
    testing::Values(TruncationCase{"Complete", 0, lastAudioTag, {{1, 2}, {3, 4}}},
                    TruncationCase{"PreviousTagSizeCut", 2, lastAudioTag, {{1, 2}, {3, 4}}},
                    TruncationCase{"PreviousTagSizeMissing", 4, lastAudioTag, {{1, 2}, {3, 4}}},
                    TruncationCase{"BodyCut", 5, lastAudioTag, {{1, 2}}},
                    TruncationCase{"BodyMissing", 7, lastAudioTag, {{1, 2}}},
                    TruncationCase{"HeaderCut", 8, lastAudioTag, {{1, 2}}},
                    TruncationCase{"HeaderOfAnEmptyTagAtTheEnd", 0, Bytes{8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {{1, 2}}},
                    TruncationCase{"StrayBytes", 0, Bytes{0x08, 0x00, 0x00}, {{1, 2}}}),
    [](const testing::TestParamInfo<TruncationCase>& paramInfo) { return paramInfo.param.name; });

TEST_F(FlvAudioExtractorTest, KeepsTheFinishedFileOfATruncatedStream)
{
    // Cutting 10 bytes removes the 4-byte size field and the last 6 bytes of the second body. The
    // 294 bytes of audio still there must not be written, so the file ends with the first chunk.
    const Bytes flv = FlvStreamBuilder()
                          .AudioTag(FlvStreamBuilder::Mp3, Pattern(300, 1))
                          .AudioTag(FlvStreamBuilder::Mp3, Pattern(300, 2))
                          .BytesWithoutLast(10);
    FlvAudioExtractor extractor(WriteSource(flv));
    extractor.RunExtraction(Accept());
    // The output is written under a temporary name, so the tests look for it under its final name
    // after Dispose.
    extractor.Dispose();
    EXPECT_EQ(ReadFileBytes(folder.File("video.mp3")), Pattern(300, 1));
}

// Lays an audio tag across the end of the reader's 64 KiB buffer at every split of its header and
// previous-tag-size field.
class FlvBufferBoundary : public FlvAudioExtractorTest, public testing::WithParamInterface<int> {};

TEST_P(FlvBufferBoundary, ReadsTagsThatStraddleTheBuffer)
{
    // With 5, for example, the video body has 65503 bytes and the audio tag starts at 65531, so 5
    // of its 11 header bytes lie before the boundary. With 0 the tag starts exactly on the
    // boundary.
    const int bytesBeforeTheBoundary = GetParam();
    // 13 header bytes and a video tag of 15 + n bytes put the audio tag at 65536 - bytesBeforeTheBoundary.
    const std::size_t videoBody = 65536 - 13 - 15 - static_cast<std::size_t>(bytesBeforeTheBoundary);
    // The 70000-byte chunk is larger than the whole buffer, so its body cannot be delivered from a
    // single filling. The small tag after it shows that the reader is still aligned.
    const Bytes flv = FlvStreamBuilder()
                          .Tag(FlvStreamBuilder::VideoTagType, Pattern(videoBody, 1))
                          .AudioTag(FlvStreamBuilder::Mp3, {1, 2, 3})
                          .AudioTag(FlvStreamBuilder::Mp3, Pattern(70000, 2))
                          .AudioTag(FlvStreamBuilder::Mp3, {4})
                          .Bytes();
    EXPECT_EQ(Record(flv), (Chunks{{1, 2, 3}, Pattern(70000, 2), {4}}));
}

// Range leaves out its end, so the values run from 0 to 19. The first audio tag is 11 + 4 + 4 = 19
// bytes long, so 19 puts its last byte right before the boundary and the values between cover each
// split inside it.
INSTANTIATE_TEST_SUITE_P(Splits, FlvBufferBoundary, testing::Range(0, 20));

TEST_F(FlvAudioExtractorTest, ReadsALongMixedStreamChunkForChunk)
{
    FlvStreamBuilder builder;
    Chunks expected;
    // Sizes on both sides of the 64 KiB buffer and of its multiples. The sound info byte adds one
    // to each body, so 65535 gives a body of exactly 65536 bytes. Size 0 must come back as an
    // empty chunk rather than vanish.
    const std::size_t fixedSizes[] = {0, 1, 65534, 65535, 65536, 65537, 131075, 300000};
    for (unsigned i = 0; i < 120; ++i) {
        // After the eight fixed sizes the length is scattered but repeatable: for i = 8 it is
        // 63352 % 20011 = 3319.
        const std::size_t size = i < 8 ? fixedSizes[i] : (i * 7919) % 20011;
        expected.push_back(Pattern(size, i));
        builder.AudioTag(FlvStreamBuilder::Mp3, expected.back(), i * 26);
        // Every third filler tag, beginning with the first, is a script tag and the others are
        // video. Their sizes run from 0 up to at most 90000 bytes, so skipping one may also have
        // to cross the buffer's end. None of their bytes may reach the sink.
        builder.Tag(i % 3 ? FlvStreamBuilder::VideoTagType : FlvStreamBuilder::ScriptTagType,
                    Pattern((i * 104729) % 90001, i + 1));
    }
    EXPECT_EQ(Record(builder.Bytes()), expected);
}

// The upper four bits of soundInfo hold the FLV sound format: 0x2F has 2, 0xE2 has 14 and 0xAF has
// 10. Formats 2 and 14 must lead to the same suffix.
struct ProposalCase {
    const char* name;
    std::uint8_t soundInfo;
    const char* proposedName;
};

void PrintTo(const ProposalCase& c, std::ostream* out)
{
    *out << c.name;
}

class FlvOutputProposal : public FlvAudioExtractorTest, public testing::WithParamInterface<ProposalCase> {};

TEST_P(FlvOutputProposal, ProposesTheSourceNameWithTheCodecsSuffix)
{
    const ProposalCase& c = GetParam();
    // The source name has two dots, so the expected names show that just the last extension is
    // replaced and "my.video" survives.
    FlvAudioExtractor extractor(WriteSource(FlvStreamBuilder().AudioTag(c.soundInfo, {0x01}).Bytes(), "my.video.flv"));
    // Before SetDestinationFolder is called, the destination is the folder of the source.
    EXPECT_EQ(extractor.DestinationFolder(), folder.Path().string());
    extractor.RunExtraction(Decline());
    EXPECT_EQ(proposals, std::vector<std::string>{folder.File(c.proposedName)});
}

INSTANTIATE_TEST_SUITE_P(Codes, FlvOutputProposal,
                         testing::Values(ProposalCase{"Mp3", 0x2F, "my.video.mp3"},
                                         ProposalCase{"Mp3At8kHz", 0xE2, "my.video.mp3"},
                                         ProposalCase{"Aac", 0xAF, "my.video.aac"}),
                         [](const testing::TestParamInfo<ProposalCase>& paramInfo) { return paramInfo.param.name; });

TEST_F(FlvAudioExtractorTest, ProposesInTheDestinationFolderThatWasSet)
{
    const std::string other = folder.File("elsewhere");
    // The folder has to exist before the extraction, since the output is created inside it.
    std::filesystem::create_directory(other);
    FlvAudioExtractor extractor(WriteSource(FlvStreamBuilder().AudioTag(FlvStreamBuilder::Aac, {0x01}).Bytes()));
    extractor.SetDestinationFolder(other);
    EXPECT_EQ(extractor.DestinationFolder(), other);
    extractor.RunExtraction(Accept());
    extractor.Dispose();
    EXPECT_EQ(proposals, std::vector<std::string>{(std::filesystem::path(other) / "video.aac").string()});
    // A bare ADTS header. The packet is the type byte 0x01 with no frame data, and no
    // configuration came before it, so the profile, rate and channel bits are zero. The frame
    // length field counts the header itself and is 7, whose three set bits are the top bits of the
    // sixth byte.
    EXPECT_EQ(ReadFileBytes(proposals[0]), (Bytes{0xFF, 0xF1, 0x00, 0x00, 0x00, 0xFF, 0xFC}));
}

TEST_F(FlvAudioExtractorTest, SendsEveryAudioTagToTheSinkOfTheFirstOne)
{
    const Bytes mp3Chunk = {0xFF, 0xFB, 0x90};
    const Bytes aacChunk = {0x00, 0x12, 0x10};
    FlvAudioExtractor extractor(WriteSource(FlvStreamBuilder()
                                                .AudioTag(FlvStreamBuilder::Mp3, mp3Chunk)
                                                .Tag(FlvStreamBuilder::VideoTagType, Pattern(100, 3))
                                                .AudioTag(FlvStreamBuilder::Aac, aacChunk)
                                                .Bytes()));
    extractor.RunExtraction(Accept());
    extractor.Dispose();
    EXPECT_TRUE(extractor.HasAudioOutput());
    EXPECT_EQ(proposals.size(), 1u);
    // The AAC packet goes into the MP3 file byte for byte, its leading type byte 0x00 included,
    // because the first tag's sink copies what it gets without looking at a later tag's codec.
    EXPECT_EQ(ReadFileBytes(folder.File("video.mp3")), (Bytes{0xFF, 0xFB, 0x90, 0x00, 0x12, 0x10}));
    EXPECT_EQ(folder.FileNames(), (std::vector<std::string>{"video.flv", "video.mp3"}));
}

TEST_F(FlvAudioExtractorTest, DeclinedPathWritesNothingAndWarnsNothing)
{
    FlvAudioExtractor extractor(WriteSource(FlvStreamBuilder()
                                                .AudioTag(FlvStreamBuilder::Mp3, {1})
                                                .AudioTag(FlvStreamBuilder::Mp3, {2})
                                                .AudioTag(FlvStreamBuilder::Aac, {3})
                                                .Bytes()));
    extractor.RunExtraction(Decline());
    extractor.Dispose();
    // One refusal holds for the rest of the stream: neither the second MP3 tag nor the tag with
    // another codec makes the extractor ask again.
    EXPECT_EQ(proposals.size(), 1u);
    EXPECT_FALSE(extractor.HasAudioOutput());
    EXPECT_TRUE(extractor.WarningTexts().empty());
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"video.flv"});
}

TEST_F(FlvAudioExtractorTest, WritesToThePathTheCallbackLeaves)
{
    // Created up front because the chosen path lies in a subfolder. The space in the file name
    // must be kept as it is.
    std::filesystem::create_directory(folder.File("chosen"));
    const std::string chosen = folder.File("chosen/track one.mp3");
    FlvAudioExtractor extractor(WriteSource(FlvStreamBuilder().AudioTag(FlvStreamBuilder::Mp3, {1, 2}).Bytes()));
    extractor.RunExtraction(ReplaceWith(chosen));
    extractor.Dispose();
    // The callback noted the proposal before replacing it, so this is still the default path,
    // although nothing is written there.
    EXPECT_EQ(proposals, std::vector<std::string>{folder.File("video.mp3")});
    EXPECT_EQ(ReadFileBytes(chosen), (Bytes{1, 2}));
    EXPECT_FALSE(std::filesystem::exists(folder.File("video.mp3")));
}

TEST_F(FlvAudioExtractorTest, RefusesToWriteTheAudioOverTheVideoItComesFrom)
{
    const Bytes flv = FlvStreamBuilder().AudioTag(FlvStreamBuilder::Mp3, Pattern(1000, 1)).Bytes();
    const std::string source = WriteSource(flv);
    // The second spelling names the same file through "./", so comparing the path texts would not
    // be enough to recognize the source.
    for (const std::string& sameFile : {source, folder.File("./video.flv")}) {
        FlvAudioExtractor extractor(source);
        try {
            extractor.RunExtraction(ReplaceWith(sameFile));
            FAIL() << "the source was overwritten";
        } catch (const AudioFileError& error) {
            // The message must quote the path as the callback left it, not a normalized form.
            EXPECT_TRUE(Contains(error.what(), "\"" + sameFile + "\"")) << error.what();
        }
        extractor.Dispose();
        // Compared after Dispose, because cleaning up after the refusal must not delete or change
        // the source either. The next pass uses the same file again.
        EXPECT_EQ(ReadFileBytes(source), flv);
    }
}

// Has no name member, so the generated test names are plain indexes and PrintTo supplies the
// readable part.
struct CodecCase {
    std::uint8_t soundInfo;
    const char* codecText;
};

void PrintTo(const CodecCase& c, std::ostream* out)
{
    *out << "sound format " << (c.soundInfo >> 4);
}

class FlvUnsupportedCodec : public FlvAudioExtractorTest, public testing::WithParamInterface<CodecCase> {};

TEST_P(FlvUnsupportedCodec, WarnsOnceAndWritesNothing)
{
    const CodecCase& c = GetParam();
    // The MP3 tag in the middle could be extracted on its own, but the first tag has already
    // settled the codec. The later tag with the unsupported format must not add a second warning.
    FlvAudioExtractor extractor(WriteSource(FlvStreamBuilder()
                                                .AudioTag(c.soundInfo, {1, 2, 3})
                                                .AudioTag(FlvStreamBuilder::Mp3, {4})
                                                .AudioTag(c.soundInfo, {5})
                                                .Bytes()));
    extractor.RunExtraction(Accept());
    extractor.Dispose();
    EXPECT_TRUE(proposals.empty());
    EXPECT_FALSE(extractor.HasAudioOutput());
    // An ASSERT, because the next check indexes the list and must not run when it is empty.
    ASSERT_EQ(extractor.WarningTexts().size(), 1u);
    EXPECT_EQ(extractor.WarningTexts()[0], std::string("The audio track uses ") + c.codecText
                                               + ", which cannot be extracted, so no audio file was written.");
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"video.flv"});
}

// Covers the 13 sound formats other than 2, 10 and 14, the ones that get an output. The lower four
// bits differ between the cases and must not affect the text. Formats 4, 5 and 6 share one
// description, and formats without a codec name are reported by number.
INSTANTIATE_TEST_SUITE_P(
    Codes, FlvUnsupportedCodec,
    testing::Values(
        CodecCase{0x0F, "the codec of FLV sound format 0"}, CodecCase{0x1F, "the ADPCM codec"},
        CodecCase{0x3F, "the codec of FLV sound format 3"}, CodecCase{0x42, "the Nellymoser codec"},
        CodecCase{0x52, "the Nellymoser codec"}, CodecCase{0x6F, "the Nellymoser codec"},
        CodecCase{0x72, "the codec of FLV sound format 7"}, CodecCase{0x82, "the codec of FLV sound format 8"},
        CodecCase{0x90, "the codec of FLV sound format 9"}, CodecCase{0xB6, "the codec of FLV sound format 11"},
        CodecCase{0xCF, "the codec of FLV sound format 12"}, CodecCase{0xDF, "the codec of FLV sound format 13"},
        CodecCase{0xFF, "the codec of FLV sound format 15"}));

struct NotFlvCase {
    const char* name;
    Bytes bytes;
};

void PrintTo(const NotFlvCase& c, std::ostream* out)
{
    *out << c.name;
}

class FlvSignature : public FlvAudioExtractorTest, public testing::WithParamInterface<NotFlvCase> {};

TEST_P(FlvSignature, RejectsAFileThatIsNotFlvVersionOne)
{
    const std::string source = WriteSource(GetParam().bytes);
    // Stands outside the try block: construction succeeds even for an empty file, and the
    // signature is first judged by RunExtraction.
    FlvAudioExtractor extractor(source);
    try {
        extractor.RunExtraction(Accept());
        FAIL() << "no error";
    } catch (const NotAnFlvFileError& error) {
        EXPECT_TRUE(Contains(error.what(), "\"" + source + "\"")) << error.what();
    }
    extractor.Dispose();
    EXPECT_TRUE(proposals.empty());
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"video.flv"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlvSignature,
    testing::Values(NotFlvCase{"VersionTwo",
                               [] {
                                   // Starts from a valid stream and changes just the version byte,
                                   // which follows the three signature letters, so nothing but the
                                   // version can cause the rejection.
                                   Bytes flv = FlvStreamBuilder().AudioTag(FlvStreamBuilder::Mp3, {1}).Bytes();
                                   flv[3] = 0x02;
                                   return flv;
                               }()},
                    NotFlvCase{"OtherFormat", {'R', 'I', 'F', 'F', 0x24, 0, 0, 0, 'W', 'A', 'V', 'E', 0, 0, 0, 0}},
                    NotFlvCase{"ThreeBytes", {'F', 'L', 'V'}}, NotFlvCase{"Empty", {}}),
    [](const testing::TestParamInfo<NotFlvCase>& paramInfo) { return paramInfo.param.name; });

TEST_F(FlvAudioExtractorTest, DisposalDeletesTheOutputOfAFailedExtraction)
{
    // In the first and last packets, 0x00 marks a configuration. 0x12 0x10 reads as object type 2,
    // rate index 4 and 2 channels; 0x2A 0x10 differs only in object type 5, which is refused. By
    // then the output has been opened, so there is something to clean up.
    FlvAudioExtractor extractor(WriteSource(FlvStreamBuilder()
                                                .AudioTag(FlvStreamBuilder::Aac, {0x00, 0x12, 0x10})
                                                .AudioTag(FlvStreamBuilder::Aac, Pattern(50, 1))
                                                .AudioTag(FlvStreamBuilder::Aac, {0x00, 0x2A, 0x10})
                                                .Bytes()));
    EXPECT_THROW(extractor.RunExtraction(Accept()), UnsupportedAacStreamError);
    // Stays true after the failure, since an output had been opened before the error.
    EXPECT_TRUE(extractor.HasAudioOutput());
    // The partial output waits beside the file it is for, never under that file's name.
    EXPECT_FALSE(std::filesystem::exists(folder.File("video.aac")));
    // Listed between the failure and Dispose, the one moment when the partial file can be seen. It
    // sorts before "video.flv" and is therefore the first entry.
    const std::vector<std::string> during = folder.FileNames();
    ASSERT_EQ(during.size(), 2u);
    EXPECT_TRUE(during[0].rfind("video.aac.", 0) == 0 && Contains(during[0], ".part")) << during[0];
    extractor.Dispose();
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"video.flv"});
    // A second disposal must do nothing, while starting another extraction on a disposed extractor
    // is an error.
    EXPECT_NO_THROW(extractor.Dispose());
    EXPECT_THROW(extractor.RunExtraction(Accept()), std::logic_error);
}

// A stop asked for while the audio is being written ends the extraction between two tags; the
// file it was writing goes with the disposal, as after any other failure.
TEST_F(FlvAudioExtractorTest, AStopBetweenTagsEndsTheExtractionAndDisposalLeavesNoOutput)
{
    FlvAudioExtractor extractor(WriteSource(FlvStreamBuilder()
                                                .AudioTag(FlvStreamBuilder::Aac, {0x00, 0x12, 0x10})
                                                .AudioTag(FlvStreamBuilder::Aac, Pattern(50, 1))
                                                .AudioTag(FlvStreamBuilder::Aac, Pattern(50, 2))
                                                .Bytes()));
    int asked = 0;
    // Answers no twice and yes on the third call. A later call would get no again, so the check on
    // the count also proves that the extractor stops asking after the first yes.
    EXPECT_THROW(extractor.RunExtraction(Accept(), [&asked] { return ++asked == 3; }), ExtractionStoppedError);
    EXPECT_EQ(asked, 3);
    // The stop came after the sink had opened its output, so the empty folder further down is the
    // work of Dispose and not a sign that nothing was ever written.
    EXPECT_TRUE(extractor.HasAudioOutput());
    extractor.Dispose();
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"video.flv"});
}

TEST_F(FlvAudioExtractorTest, DisposalLeavesAnOutputThatIsNoOrdinaryFile)
{
    // A pipe stands in for /dev/null or /dev/stdout, which a failed extraction must not remove.
    const std::string pipe = folder.File("listener");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // A reader must exist before the extractor opens the pipe, because opening a FIFO for writing
    // otherwise waits for one. O_NONBLOCK lets this open return at once although there is no
    // writer yet. Nobody reads the data; the few bytes written stay in the pipe's buffer.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // The second configuration starts with 0xFA, whose top five bits give object type 31. It is
    // refused after the output was opened, so Dispose goes through its cleanup with the pipe as
    // the output.
    FlvAudioExtractor extractor(WriteSource(FlvStreamBuilder()
                                                .AudioTag(FlvStreamBuilder::Aac, {0x00, 0x12, 0x10})
                                                .AudioTag(FlvStreamBuilder::Aac, {0x00, 0xFA, 0x10})
                                                .Bytes()));
    EXPECT_THROW(extractor.RunExtraction([&pipe](std::string& path) {
        path = pipe;
        return true;
    }),
                 UnsupportedAacStreamError);
    extractor.Dispose();
    close(reader);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

TEST_F(FlvAudioExtractorTest, AFinishThatFailsAtTheEndIsRetriedByDisposalWhichDeletesTheOutput)
{
    const std::string output = folder.File("partial.out");
    // Written by the test itself, so that there is a file at the recording sink's path for
    // disposal to delete.
    WriteFileBytes(output, {1});
    RecordingExtractor extractor(WriteSource(FlvStreamBuilder().AudioTag(FlvStreamBuilder::Mp3, {1}).Bytes()), output);
    // The first finish, made by RunExtraction, fails and the second, made by Dispose, succeeds.
    // That gives the two calls counted below, and the file is removed after the one that worked.
    extractor.log->finishFailures = 1;
    EXPECT_THROW(extractor.RunExtraction(Accept()), std::runtime_error);
    extractor.Dispose();
    EXPECT_EQ(extractor.log->finishCalls, 2);
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(FlvAudioExtractorTest, AFinishThatFailsInDisposalIsReportedAndKeepsTheOutput)
{
    const std::string output = folder.File("partial.out");
    WriteFileBytes(output, {1});
    // Declared outside the block so that the log can still be read after the extractor has been
    // destroyed.
    std::shared_ptr<RecordingAudioSink::Log> log;
    {
        RecordingExtractor extractor(WriteSource(FlvStreamBuilder().AudioTag(FlvStreamBuilder::Mp3, {1}).Bytes()),
                                     output);
        log = extractor.log;
        // Two failures use up the finish in RunExtraction and the one in Dispose. The destructor's
        // attempt is the third and succeeds, which is why the file still exists inside the block
        // and is gone after it.
        log->finishFailures = 2;
        EXPECT_THROW(extractor.RunExtraction(Accept()), std::runtime_error);
        EXPECT_THROW(extractor.Dispose(), std::runtime_error);
        EXPECT_TRUE(std::filesystem::exists(output));
    }
    EXPECT_EQ(log->finishCalls, 3) << "the destructor disposes once more, silently";
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(FlvAudioExtractorTest, ReportsAnInputThatCannotBeOpened)
{
    const std::string missing = folder.File("missing.flv");
    try {
        // The error comes from the constructor, so a missing input is reported before any
        // extraction is started.
        FlvAudioExtractor extractor(missing);
        FAIL() << "no error";
    } catch (const AudioFileError& error) {
        EXPECT_TRUE(Contains(error.what(), "\"" + missing + "\"")) << error.what();
    }
}

struct NotAFileCase {
    const char* name;
    // Makes the input and returns its path; descriptors it opens are closed after the case.
    std::function<std::string(const TemporaryFolder&, std::vector<int>&)> make;
    // The words expected right after "not an ordinary file but " in the error message.
    const char* kind;
};

void PrintTo(const NotAFileCase& c, std::ostream* out)
{
    *out << c.name;
}

class FlvInputNotAFile : public FlvAudioExtractorTest, public testing::WithParamInterface<NotAFileCase> {
protected:
    // Runs even when an assertion has ended the test early, so the descriptors are closed either
    // way. They must stay open until then, because one case depends on its pipe having a writer
    // while the extractor is constructed.
    void TearDown() override
    {
        for (int descriptor : descriptors) {
            close(descriptor);
        }
    }

    std::vector<int> descriptors;
};

TEST_P(FlvInputNotAFile, IsRefusedAtOnceNamingWhatItIs)
{
    const std::string input = GetParam().make(folder, descriptors);
    // Constructed after the input is ready, so it spans just the attempt to open it. An extractor
    // that opened these inputs like files could wait on a pipe for good or read from a device that
    // has no end.
    const Deadline deadline(10);
    try {
        FlvAudioExtractor extractor(input);
        FAIL() << "accepted";
    } catch (const AudioFileError& error) {
        EXPECT_TRUE(Contains(error.what(), "\"" + input + "\"")) << error.what();
        EXPECT_TRUE(Contains(error.what(), std::string("not an ordinary file but ") + GetParam().kind)) << error.what();
    }
}

std::string MakeFifo(const TemporaryFolder& folder)
{
    // Failure is thrown rather than asserted, because GoogleTest's fatal assertions can be used
    // only in functions that return void.
    const std::string path = folder.File("stream.flv");
    if (mkfifo(path.c_str(), 0600) != 0) {
        throw std::runtime_error("Cannot make a FIFO for a test.");
    }
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlvInputNotAFile,
    testing::Values(NotAFileCase{"Folder",
                                 [](const TemporaryFolder& folder, std::vector<int>&) {
                                     const std::string path = folder.File("not a file.flv");
                                     std::filesystem::create_directory(path);
                                     return path;
                                 },
                                 "a folder"},
                    // Opening a FIFO for reading waits until someone opens it for writing.
                    NotAFileCase{"PipeWithoutWriter",
                                 [](const TemporaryFolder& folder, std::vector<int>&) { return MakeFifo(folder); },
                                 "a pipe"},
                    NotAFileCase{"PipeWithWriter",
                                 [](const TemporaryFolder& folder, std::vector<int>& descriptors) {
                                     const std::string path = MakeFifo(folder);
                                     // Linux opens a FIFO for both directions without waiting for
                                     // a peer, so this one descriptor is the writer. Opening it
                                     // non-blocking for writing alone would fail while there is no
                                     // reader.
                                     descriptors.push_back(open(path.c_str(), O_RDWR | O_NONBLOCK));
                                     return path;
                                 },
                                 "a pipe"},
                    NotAFileCase{"Device",
                                 [](const TemporaryFolder&, std::vector<int>&) { return std::string("/dev/zero"); },
                                 "a device"}),
    [](const testing::TestParamInfo<NotAFileCase>& paramInfo) { return paramInfo.param.name; });

namespace {

// AAC LC at 44100 Hz, stereo, one raw frame of 100 bytes; optionally followed by a configuration
// with object type 5, which fails the extraction after its first frame was written.
Bytes AacStream(bool failsAfterTheFirstFrame)
{
    // One packet type byte plus the 100 bytes of the frame. The pattern's first byte is
    // overwritten on the next line with 0x01, the type of a raw frame.
    Bytes frame = Pattern(101, 4);
    frame[0] = 0x01;
    FlvStreamBuilder flv;
    flv.AudioTag(FlvStreamBuilder::Aac, {0x00, 0x12, 0x10}).AudioTag(FlvStreamBuilder::Aac, frame);
    if (failsAfterTheFirstFrame) {
        flv.AudioTag(FlvStreamBuilder::Aac, {0x00, 0x2A, 0x10});
    }
    return flv.Bytes();
}

Bytes AacStreamAsAdts()
{
    // 0x50 holds profile 1 (object type 2 less one) and rate index 4, and the top bits of 0x80
    // give 2 channels. The frame length is 7 + 100 = 107, or 0000001101011 in 13 bits: 00 ends the
    // fourth byte, 00001101 is 0x0D, and 011 starts 0x7F.
    Bytes adts = {0xFF, 0xF1, 0x50, 0x80, 0x0D, 0x7F, 0xFC};
    const Bytes payload = Pattern(101, 4);
    // Skips the first byte, where AacStream puts the packet type, which is not part of the frame.
    adts.insert(adts.end(), payload.begin() + 1, payload.end());
    return adts;
}

// Shorter than and different from anything the extraction writes, so a file that was replaced or
// partly overwritten cannot be mistaken for the old one.
const Bytes previousContent = {'o', 'l', 'd'};

} // namespace

TEST_F(FlvAudioExtractorTest, AFailedExtractionPutsBackTheFileItWasToReplace)
{
    WriteFileBytes(folder.File("video.aac"), previousContent);
    FlvAudioExtractor extractor(WriteSource(AacStream(true)));
    EXPECT_THROW(extractor.RunExtraction(Accept()), UnsupportedAacStreamError);
    extractor.Dispose();
    EXPECT_EQ(ReadFileBytes(folder.File("video.aac")), previousContent);
    // The old file is back under its name and no partial or set-aside file remains beside it.
    EXPECT_EQ(folder.FileNames(), (std::vector<std::string>{"video.aac", "video.flv"}));
}

struct LinkCase {
    const char* name;
    bool targetExists;
    bool extractionFails;
};

void PrintTo(const LinkCase& c, std::ostream* out)
{
    *out << c.name;
}

class FlvOutputThroughALink : public FlvAudioExtractorTest, public testing::WithParamInterface<LinkCase> {};

// The confirmed path is a link; what is written, replaced or cleaned up is the file it leads to.
TEST_P(FlvOutputThroughALink, WritesItsTargetAndNeverRemovesTheLink)
{
    const LinkCase& c = GetParam();
    const std::string link = folder.File("link.aac");
    const std::string target = folder.File("real.aac");
    // The link text is relative and so resolves against the link's own folder, not the working
    // directory. When the target does not exist the link dangles, and the output must still be
    // created where it points.
    std::filesystem::create_symlink("real.aac", link);
    if (c.targetExists) {
        WriteFileBytes(target, previousContent);
    }
    const std::string source = WriteSource(AacStream(c.extractionFails));

    FlvAudioExtractor extractor(source);
    if (c.extractionFails) {
        EXPECT_THROW(extractor.RunExtraction(ReplaceWith(link)), UnsupportedAacStreamError);
    } else {
        extractor.RunExtraction(ReplaceWith(link));
    }
    extractor.Dispose();

    // is_symlink looks at the link itself and does not follow it, so a link that had been replaced
    // by an ordinary file would fail here.
    ASSERT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::read_symlink(link), "real.aac");
    if (!c.extractionFails) {
        EXPECT_EQ(ReadFileBytes(target), AacStreamAsAdts());
    } else if (c.targetExists) {
        EXPECT_EQ(ReadFileBytes(target), previousContent);
    } else {
        EXPECT_FALSE(std::filesystem::exists(target));
    }
    std::vector<std::string> expectedFiles = {"link.aac", "video.flv"};
    // The target is there if it existed before or the extraction succeeded; it is missing only
    // when neither holds. Inserting it at index 1 keeps the list in the alphabetical order in
    // which the folder is listed.
    if (c.targetExists || !c.extractionFails) {
        expectedFiles.insert(expectedFiles.begin() + 1, "real.aac");
    }
    EXPECT_EQ(folder.FileNames(), expectedFiles);
}

INSTANTIATE_TEST_SUITE_P(Cases, FlvOutputThroughALink,
                         testing::Values(LinkCase{"ExistingTargetIsReplaced", true, false},
                                         LinkCase{"ExistingTargetOutlivesAFailure", true, true},
                                         LinkCase{"MissingTargetIsCreated", false, false},
                                         LinkCase{"MissingTargetStaysMissingAfterAFailure", false, true}),
                         [](const testing::TestParamInfo<LinkCase>& paramInfo) { return paramInfo.param.name; });

namespace {

// The replacement is written as a new file beside the old one; whoever could read the old file,
// and no one else, can read the new one.
TEST_F(FlvAudioExtractorTest, AReplacedFileKeepsItsPermissions)
{
    const std::string output = folder.File("video.aac");
    WriteFileBytes(output, previousContent);
    // Others may read but the group may not, a mode that the usual creation defaults such as 0644
    // or 0600 do not give, so it can only have been carried over. chmod sets it exactly, whereas a
    // mode given at creation would be reduced by the umask.
    ASSERT_EQ(chmod(output.c_str(), 0604), 0);
    FlvAudioExtractor extractor(WriteSource(AacStream(false)));

    extractor.RunExtraction(Accept());
    extractor.Dispose();

    EXPECT_EQ(ReadFileBytes(output), AacStreamAsAdts());
    struct stat status {};
    ASSERT_EQ(stat(output.c_str(), &status), 0);
    // The mask drops the file type bits and keeps the permission bits together with setuid, setgid
    // and sticky.
    EXPECT_EQ(status.st_mode & 07777, 0604u);
    EXPECT_EQ(folder.FileNames(), (std::vector<std::string>{"video.aac", "video.flv"}));
}

} // namespace

struct OutputMadeCase {
    const char* name;
    bool accept;
};

void PrintTo(const OutputMadeCase& c, std::ostream* out)
{
    *out << c.name;
}

class FlvOutputMade : public FlvAudioExtractorTest, public testing::WithParamInterface<OutputMadeCase> {};

// The caller hears of the file being written while it is there, before its audio: the new file
// beside the target, which becomes the target once kept. Without output it hears nothing.
TEST_P(FlvOutputMade, TellsTheFileWrittenOnceItIsMade)
{
    const std::string target = folder.File("tones.mp3");
    FlvAudioExtractor extractor(WriteSource(FlvStreamBuilder()
                                                .AudioTag(FlvStreamBuilder::Mp3, Pattern(300, 1))
                                                .AudioTag(FlvStreamBuilder::Mp3, {4})
                                                .Bytes()));
    std::vector<std::string> told;
    bool thereWhenTold = false;
    extractor.SetOutputMade([&](const std::string& written) {
        told.push_back(written);
        // Asked inside the callback because the file later takes the target's name, and a check
        // after the extraction could no longer tell whether it was there.
        thereWhenTold = std::filesystem::is_regular_file(written);
    });

    extractor.RunExtraction(GetParam().accept ? ReplaceWith(target) : Decline());
    extractor.Dispose();

    if (!GetParam().accept) {
        EXPECT_TRUE(told.empty());
        return;
    }
    // An ASSERT, since the checks below read the first entry. It also fixes that the caller is
    // told once, not once per audio tag.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told.front(), target);
    // Being in the same folder as the target keeps both names on one file system, so the finished
    // file can take the target's name by a rename.
    EXPECT_EQ(std::filesystem::path(told.front()).parent_path(), std::filesystem::path(target).parent_path());
    EXPECT_TRUE(thereWhenTold);
    EXPECT_FALSE(std::filesystem::exists(told.front())) << "kept under the target's name";
    // The payloads of both tags, 300 + 1 bytes, without their sound info bytes.
    EXPECT_EQ(std::filesystem::file_size(target), 301u);
}

INSTANTIATE_TEST_SUITE_P(Outputs, FlvOutputMade,
                         testing::Values(OutputMadeCase{"Accepted", true}, OutputMadeCase{"Declined", false}),
                         [](const testing::TestParamInfo<OutputMadeCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });
