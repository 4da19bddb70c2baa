// SPDX-License-Identifier: MIT

#pragma once

#include "tools/flvaudio/ExitStatus.h"
#include "tools/flvaudio/OutputPathPolicy.h"
#include "tools/flvaudio/ToolOptions.h"

#include <string>
#include <vector>

namespace Quintrel::VideoDownload::Audio {
class FlvAudioExtractor;
}

namespace Quintrel::VideoDownload::Tools {

class ConsoleReport;

// One run of the extractor over the input the user named, reported to the user; the catch boundary
// of the tool. A failed run leaves no output behind.
class AudioExtractionRun {
public:
    explicit AudioExtractionRun(const ToolOptions& options);

    ExitStatus Execute(ConsoleReport& report);

private:
    void Extract();
    void Run(Audio::FlvAudioExtractor& extractor);
    void DiscardOutput(Audio::FlvAudioExtractor& extractor);
    ExitStatus Outcome(ConsoleReport& report) const;

    std::string inputPath;
    OutputPathPolicy outputPolicy;
    std::vector<std::string> warnings;
    bool hasAudioOutput = false;
};

} // namespace Quintrel::VideoDownload::Tools
