// SPDX-License-Identifier: MIT

#include "FlvAudioExtractor.h"

#include "AdtsAudioSink.h"
#include "AudioFileError.h"
#include "BigEndianBytes.h"
#include "BufferedInputFile.h"
#include "FlvFormat.h"
#include "Mp3AudioSink.h"
#include "ExtractionStoppedError.h"
#include "NotAnFlvFileError.h"
#include "NullAudioSink.h"
#include "OutputTarget.h"

#include <array>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace Quintrel::VideoDownload::Audio {

namespace fs = std::filesystem;
using namespace FlvFormat;

namespace {

const std::string Mp3Suffix = ".mp3";
const std::string AacSuffix = ".aac";
const std::string WarningLeadIn = "The audio track uses ";
const std::string WarningClosing = ", which cannot be extracted, so no audio file was written.";

std::string CodecDescription(std::uint32_t formatCode)
{
    switch (formatCode) {
    case SoundFormat::Adpcm:
        return "the ADPCM codec";
    case SoundFormat::Nellymoser16kHzMono:
    case SoundFormat::Nellymoser8kHzMono:
    case SoundFormat::Nellymoser:
        return "the Nellymoser codec";
    default:
        return "the codec of FLV sound format " + std::to_string(formatCode);
    }
}

} // namespace

FlvAudioExtractor::FlvAudioExtractor(const std::string& flvFilePath)
    : sourcePath(flvFilePath)
    , destinationFolder(fs::path(flvFilePath).parent_path().string())
    , input(std::make_unique<BufferedInputFile>(flvFilePath))
    , inputLength(input->Length())
{
}

FlvAudioExtractor::~FlvAudioExtractor()
{
    try {
        Dispose();
    } catch (...) {
        // A destructor must not throw; callers that want to hear of a failing Finish call Dispose.
    }
}

const std::string& FlvAudioExtractor::DestinationFolder() const
{
    return destinationFolder;
}

void FlvAudioExtractor::SetDestinationFolder(std::string folder)
{
    destinationFolder = std::move(folder);
}

const std::vector<std::string>& FlvAudioExtractor::WarningTexts() const
{
    return warningTexts;
}

bool FlvAudioExtractor::HasAudioOutput() const
{
    return hasAudioOutput;
}

void FlvAudioExtractor::SetOutputMade(OutputMadeCallback callback)
{
    outputMade = std::move(callback);
}

void FlvAudioExtractor::RunExtraction(OutputPathCallback callback, StopRequest stopRequested)
{
    stopRequest = std::move(stopRequested);
    NamingTheTarget([this, &callback] { Extract(std::move(callback)); });
}

void FlvAudioExtractor::Extract(OutputPathCallback callback)
{
    if (!input) {
        throw std::logic_error("The extraction from \"" + sourcePath + "\" was run after disposal.");
    }
    outputBase = (fs::path(destinationFolder) / fs::path(sourcePath).stem()).string();
    pathCallback = std::move(callback);

    MoveTo(0);
    if (NextUInt32() != Signature) {
        throw NotAnFlvFileError(sourcePath);
    }
    NextByte(); // type flags
    // Whatever lies between the header and the data offset is skipped unread.
    MoveTo(NextUInt32());
    SkipBytes(PreviousTagSizeWidth); // previous tag size 0

    while (position < inputLength) {
        if (stopRequest && stopRequest()) {
            throw ExtractionStoppedError();
        }
        if (!ProcessNextTag() || BytesRemaining() < PreviousTagSizeWidth) {
            break;
        }
        SkipBytes(PreviousTagSizeWidth); // previous tag size
    }
    ReleaseSink(false);
}

void FlvAudioExtractor::Dispose()
{
    input.reset();
    NamingTheTarget([this] { ReleaseSink(true); });
}

// The output is written beside the file it is for until it is complete; a failure to write it is
// a failure to write that file, and is told so.
template <typename Step>
void FlvAudioExtractor::NamingTheTarget(Step step)
{
    try {
        step();
    } catch (const AudioFileError& error) {
        if (outputTarget && error.File() == outputTarget->Path() && outputTarget->Path() != outputTarget->Target()) {
            throw error.About(outputTarget->Target());
        }
        throw;
    }
}

std::int64_t FlvAudioExtractor::BytesRemaining() const
{
    return inputLength - position;
}

void FlvAudioExtractor::MoveTo(std::int64_t offset)
{
    input->Seek(offset);
    position = offset;
}

std::uint32_t FlvAudioExtractor::NextByte()
{
    std::uint8_t byte = 0;
    ReadInto(&byte, 1);
    return byte;
}

std::uint32_t FlvAudioExtractor::NextUInt32()
{
    std::vector<std::uint8_t> bytes(4);
    ReadInto(bytes.data(), bytes.size());
    return BigEndianBytes::UInt32At(bytes, 0);
}

// The whole tag header in one read: this runs for every tag of the file, most of them video.
FlvAudioExtractor::TagHeader FlvAudioExtractor::NextTagHeader()
{
    std::array<std::uint8_t, TagHeaderSize> bytes{};
    ReadInto(bytes.data(), bytes.size());
    const auto uint24At = [&bytes](std::size_t index) {
        return std::uint32_t{bytes[index]} << 16 | std::uint32_t{bytes[index + 1]} << 8 | bytes[index + 2];
    };
    TagHeader header;
    header.tagType = bytes[TagTypeOffset];
    header.dataSize = uint24At(DataSizeOffset);
    // The stream id that follows the timestamp is not used.
    header.timestamp = uint24At(TimestampOffset)
                       | std::uint32_t{bytes[TimestampExtensionOffset]} << TimestampExtensionShift;
    return header;
}

void FlvAudioExtractor::SkipBytes(std::size_t count)
{
    input->Skip(count);
    position += static_cast<std::int64_t>(count);
}

// The position moves by what was asked for, whatever the file delivered: bytes missing at its end
// read as the zeros the destination already holds, and the bookkeeping stops the loop.
void FlvAudioExtractor::ReadInto(std::uint8_t* destination, std::size_t count)
{
    input->Read(destination, count);
    position += static_cast<std::int64_t>(count);
}

bool FlvAudioExtractor::ProcessNextTag()
{
    if (BytesRemaining() < static_cast<std::int64_t>(TagHeaderSize)) {
        return false;
    }
    const auto [tagType, dataSize, timestamp] = NextTagHeader();

    if (dataSize == 0) {
        return true;
    }
    if (BytesRemaining() < static_cast<std::int64_t>(dataSize)) {
        return false;
    }
    const std::uint32_t soundInfo = NextByte();
    if (tagType != TagTypeAudio) {
        SkipBytes(dataSize - 1);
        return true;
    }
    // One array for every tag: it grows to the largest and is filled again in place.
    chunk.resize(dataSize - 1);
    ReadInto(chunk.data(), chunk.size());
    if (!sink) {
        sink = CreateSink(soundInfo);
        hasAudioOutput = dynamic_cast<NullAudioSink*>(sink.get()) == nullptr;
        if (const std::optional<std::string> written = sink->Path(); written && outputMade) {
            outputMade(*written);
        }
    }
    sink->WriteChunk(chunk, timestamp);
    return true;
}

std::unique_ptr<IAudioSink> FlvAudioExtractor::CreateSink(std::uint32_t soundInfo)
{
    const std::uint32_t formatCode = soundInfo >> SoundFormatShift;
    if (formatCode == SoundFormat::Mp3 || formatCode == SoundFormat::Mp3At8kHz) {
        std::string path = outputBase + Mp3Suffix;
        if (ConfirmOutputPath(path)) {
            return std::make_unique<Mp3AudioSink>(std::move(path), warningTexts);
        }
    } else if (formatCode == SoundFormat::Aac) {
        std::string path = outputBase + AacSuffix;
        if (ConfirmOutputPath(path)) {
            return std::make_unique<AdtsAudioSink>(std::move(path));
        }
    } else {
        warningTexts.push_back(WarningLeadIn + CodecDescription(formatCode) + WarningClosing);
    }
    return std::make_unique<NullAudioSink>();
}

// The path the callback confirmed is worked out to the file it stands for once, here; the sink
// writes that file and the release keeps or discards that same file.
bool FlvAudioExtractor::ConfirmOutputPath(std::string& path)
{
    const bool confirmed = pathCallback(path);
    if (confirmed) {
        RequireOutputIsNotSource(path);
        outputTarget = std::make_unique<OutputTarget>(path);
        path = outputTarget->Path();
    }
    return confirmed;
}

// Creating the output empties an existing file, and a failed extraction deletes it: pointed at the
// file being read, either would destroy the user's video.
void FlvAudioExtractor::RequireOutputIsNotSource(const std::string& path) const
{
    std::error_code error;
    if (fs::equivalent(path, sourcePath, error)) {
        throw AudioFileError("The audio cannot be written to ", path,
                             ", because that is the video file it is taken from.");
    }
}

// A file that was moved aside for the output comes back when the output is discarded, also when
// the sink itself could not be created.
void FlvAudioExtractor::ReleaseSink(bool discard)
{
    if (sink) {
        sink->Finish();
        if (!discard) {
            if (outputTarget) {
                outputTarget->Keep();
            }
        } else if (const std::optional<std::string> path = sink->Path()) {
            OutputTarget::RemovePartial(*path);
        }
        sink.reset();
    }
    outputTarget.reset();
}

} // namespace Quintrel::VideoDownload::Audio
