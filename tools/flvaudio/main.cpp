// SPDX-License-Identifier: MIT

#include "tools/flvaudio/AudioExtractionRun.h"
#include "tools/flvaudio/CommandLine.h"
#include "tools/flvaudio/ConsoleReport.h"
#include "tools/flvaudio/UsageError.h"

#include <iostream>

using namespace Quintrel::VideoDownload::Tools;

// Turns the command line into an exit status. A UsageError from parsing ends the run before any
// extraction starts, and otherwise the result of AudioExtractionRun becomes the exit code.
int main(int argc, char** argv)
{
    ConsoleReport report(std::cout, std::cerr);
    ToolOptions options;
    try {
        options = CommandLine::Parse({argv + 1, argv + argc});
    } catch (const UsageError& error) {
        report.UsageError(error.what());
        return static_cast<int>(ExitStatus::UsageError);
    }
    // Tested before the version flag, so help wins when both are set.
    if (options.showHelp) {
        report.Help();
        return static_cast<int>(ExitStatus::AudioWritten);
    }
    if (options.showVersion) {
        report.Version();
        return static_cast<int>(ExitStatus::AudioWritten);
    }
    return static_cast<int>(AudioExtractionRun(options).Execute(report));
}
