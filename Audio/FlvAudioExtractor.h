// SPDX-License-Identifier: MIT

#pragma once

#include "IAudioSink.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quintrel::VideoDownload::Audio {

class BufferedInputFile;
class OutputTarget;

// Called with the proposed output path; may replace it. True writes the audio to the path it leaves,
// false writes no audio at all.
using OutputPathCallback = std::function<bool(std::string& destPath)>;
// Asked between tags, possibly on another thread's behalf: true stops the extraction.
using StopRequest = std::function<bool()>;
// Told the path of the output file once it has been made, before any audio is in it: the file that
// is written until it is kept (for an ordinary file, a new one beside it).
using OutputMadeCallback = std::function<void(const std::string& writtenPath)>;

// Reads an FLV file front to back and writes its audio track through one sink, chosen by the codec
// of the first audio tag that has a body: MP3 and AAC are written to a file, anything else is
// reported in WarningTexts and dropped.
class FlvAudioExtractor {
public:
    // Opens the file at once; failing to open it, or a path that names no ordinary file, throws.
    explicit FlvAudioExtractor(const std::string& flvFilePath);
    virtual ~FlvAudioExtractor();
    FlvAudioExtractor(const FlvAudioExtractor&) = delete;
    FlvAudioExtractor& operator=(const FlvAudioExtractor&) = delete;

    const std::string& DestinationFolder() const;
    void SetDestinationFolder(std::string folder);
    const std::vector<std::string>& WarningTexts() const;
    bool HasAudioOutput() const;
    // For the next RunExtraction.
    void SetOutputMade(OutputMadeCallback callback);

    // On a normal return the output file is complete. On a throw the partial output stays until
    // Dispose() deletes it. Throws NotAnFlvFileError for a file without the FLV signature,
    // AudioFileError for a file that cannot be read or written and for a confirmed path that is the
    // source file itself, UnsupportedAacStreamError for AAC audio that ADTS cannot carry, and
    // ExtractionStoppedError once stopRequested says so.
    void RunExtraction(OutputPathCallback callback, StopRequest stopRequested = nullptr);

    // Closes the input and discards a sink that is still held (a failed extraction's output): its
    // file is deleted, and a file it was to replace stays as it was. A confirmed path that is a link
    // is written, kept and cleaned up at the file it leads to; the link stays. May throw when
    // finishing that sink fails; safe to call more than once.
    void Dispose();

private:
    void Extract(OutputPathCallback callback);
    template <typename Step>
    void NamingTheTarget(Step step);
    std::int64_t BytesRemaining() const;
    void MoveTo(std::int64_t offset);
    std::uint32_t NextByte();
    struct TagHeader {
        std::uint32_t tagType = 0;
        std::uint32_t dataSize = 0;
        std::uint32_t timestamp = 0;
    };

    std::uint32_t NextUInt32();
    TagHeader NextTagHeader();
    void SkipBytes(std::size_t count);
    void ReadInto(std::uint8_t* destination, std::size_t count);
    bool ProcessNextTag();
    // Virtual so that a test can put a sink of its own in place and watch what the reader hands it.
    virtual std::unique_ptr<IAudioSink> CreateSink(std::uint32_t soundInfo);
    bool ConfirmOutputPath(std::string& path);
    void RequireOutputIsNotSource(const std::string& path) const;
    void ReleaseSink(bool discard);

    std::string sourcePath;
    std::string destinationFolder;
    std::string outputBase;
    OutputPathCallback pathCallback;
    StopRequest stopRequest;
    OutputMadeCallback outputMade;
    std::unique_ptr<BufferedInputFile> input;
    std::int64_t position = 0;
    std::int64_t inputLength = 0;
    std::unique_ptr<IAudioSink> sink;
    std::vector<std::uint8_t> chunk;
    // The file behind the confirmed output path, while a sink writes it.
    std::unique_ptr<OutputTarget> outputTarget;
    bool hasAudioOutput = false;
    std::vector<std::string> warningTexts;
};

} // namespace Quintrel::VideoDownload::Audio
