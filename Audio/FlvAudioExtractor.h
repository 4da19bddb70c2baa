#pragma once

#include "IAudioSink.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quintrel::VideoDownload::Audio {

// Called with the proposed output path; may replace it. True writes the audio to the path it leaves,
// false writes no audio at all.
using OutputPathCallback = std::function<bool(std::string& destPath)>;

// Reads an FLV file front to back and writes its audio track through one sink, chosen by the codec
// of the first audio tag that has a body: MP3 and AAC are written to a file, anything else is
// reported in WarningTexts and dropped.
class FlvAudioExtractor {
public:
    // Opens the file at once; failing to open it throws.
    explicit FlvAudioExtractor(const std::string& sourcePath);
    ~FlvAudioExtractor();
    FlvAudioExtractor(const FlvAudioExtractor&) = delete;
    FlvAudioExtractor& operator=(const FlvAudioExtractor&) = delete;

    const std::string& DestinationFolder() const;
    void SetDestinationFolder(std::string folder);
    const std::vector<std::string>& WarningTexts() const;
    bool HasAudioOutput() const;

    // On a normal return the output file is complete. On a throw the partial output stays until
    // Dispose() deletes it.
    void RunExtraction(OutputPathCallback callback);

    // Closes the input and discards a sink that is still held (a failed extraction's output).
    // May throw when finishing that sink fails; safe to call more than once.
    void Dispose();
};

} // namespace Quintrel::VideoDownload::Audio
