// SPDX-License-Identifier: MIT

#include "tools/flvaudio/CommandLine.h"

#include "tools/flvaudio/UsageError.h"

namespace Quintrel::VideoDownload::Tools {

// Collects options and inputs in one pass, in whatever order they come, and checks the number of
// inputs only afterwards.
ToolOptions CommandLine::Parse(const std::vector<std::string>& arguments)
{
    ToolOptions options;
    std::vector<std::string> inputs;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone dash or an empty argument is too short to be an option and counts as an input.
        // After "--" everything does, so "-- -a.flv" reads -a.flv.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            inputs.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            options.showHelp = true;
        } else if (argument == "--version") {
            options.showVersion = true;
        } else if (argument == "-f") {
            options.overwrite = true;
        } else if (argument == "-o") {
            if (options.outputPath)
                throw UsageError("The option -o may be given only once.");
            // Steps onto the value so that the loop does not parse it again. The value may begin
            // with a dash: "-o -f" names a file -f.
            if (++i == arguments.size() || arguments[i].empty())
                throw UsageError("The option -o needs the name of the output file.");
            options.outputPath = arguments[i];
        } else {
            throw UsageError("Unknown option " + argument + ".");
        }
    }
    // Help and version need no input, yet an unknown option anywhere still throws before this
    // point.
    if (options.showHelp || options.showVersion)
        return options;
    if (inputs.empty())
        throw UsageError("Name the FLV file to read.");
    if (inputs.size() > 1)
        throw UsageError("Name only one FLV file to read.");
    options.inputPath = inputs.front();
    return options;
}

const char* CommandLine::UsageLine()
{
    return "usage: flvaudio [-f] [-o OUTPUT] INPUT.flv";
}

} // namespace Quintrel::VideoDownload::Tools
