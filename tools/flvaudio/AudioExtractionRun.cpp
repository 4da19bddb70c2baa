// SPDX-License-Identifier: MIT

#include "tools/flvaudio/AudioExtractionRun.h"

#include "Audio/FlvAudioExtractor.h"
#include "tools/flvaudio/ConsoleReport.h"

#include <exception>
#include <optional>

namespace Quintrel::VideoDownload::Tools {

using Audio::FlvAudioExtractor;

AudioExtractionRun::AudioExtractionRun(const ToolOptions& options)
    : inputPath(options.inputPath)
    , outputPolicy(options.inputPath, options.outputPath, options.overwrite)
{
}

ExitStatus AudioExtractionRun::Execute(ConsoleReport& report)
{
    // Holds the message back until the warnings are out, so they precede the error. Exceptions not
    // derived from std::exception pass through.
    std::optional<std::string> failure;
    try {
        Extract();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    for (const std::string& warning : warnings)
        report.Warning(warning);
    if (failure) {
        report.Error(*failure);
        return ExitStatus::Failure;
    }
    return Outcome(report);
}

void AudioExtractionRun::Extract()
{
    // The extractor lives only for this call, so what the report needs is copied into members on
    // both the normal and the failing path.
    FlvAudioExtractor extractor(inputPath);
    try {
        Run(extractor);
    } catch (...) {
        warnings = extractor.WarningTexts();
        DiscardOutput(extractor);
        throw;
    }
    warnings = extractor.WarningTexts();
    hasAudioOutput = extractor.HasAudioOutput();
}

void AudioExtractionRun::Run(FlvAudioExtractor& extractor)
{
    // The callback may replace the proposed path. A false return leaves its reason in the policy,
    // where Outcome finds it.
    extractor.RunExtraction([this](std::string& destPath) { return outputPolicy.Confirm(destPath); });
    // Disposing here rather than leaving it to the destructor lets a failure to finish the output
    // reach the catch block in Extract and count as a failed run.
    extractor.Dispose();
}

// Swallows a second standard exception so that the rethrow in Extract still carries the original
// one.
void AudioExtractionRun::DiscardOutput(FlvAudioExtractor& extractor)
{
    try {
        extractor.Dispose();
    } catch (const std::exception&) {
        // The sink could not be finished, so the extractor kept its file for now; its destructor
        // disposes once more and cleans up. The first failure is the one worth reporting.
    }
}

ExitStatus AudioExtractionRun::Outcome(ConsoleReport& report) const
{
    // Tested first, so a refused path is reported with its own reason and as a failure, not as
    // missing audio.
    if (outputPolicy.Refusal()) {
        report.Error(*outputPolicy.Refusal());
        return ExitStatus::Failure;
    }
    if (hasAudioOutput) {
        // Standard output carries the audio and nothing else.
        if (!outputPolicy.ToStandardOutput())
            report.Written(*outputPolicy.ConfirmedPath());
        return ExitStatus::AudioWritten;
    }
    // Only without warnings does the message say that the input holds no audio; otherwise the
    // warnings already printed stand beside a more general statement.
    if (warnings.empty())
        report.Error("The file \"" + inputPath + "\" holds no audio; nothing was written.");
    else
        report.Error("No audio was written from \"" + inputPath + "\".");
    return ExitStatus::NoWritableAudio;
}

} // namespace Quintrel::VideoDownload::Tools
