// SPDX-License-Identifier: MIT

#include "tools/flvaudio/ConsoleReport.h"

#include "tools/flvaudio/CommandLine.h"

namespace Quintrel::VideoDownload::Tools {

namespace {
constexpr const char* Prefix = "flvaudio: ";
}

// Keeps references only, so both streams must outlive the report.
ConsoleReport::ConsoleReport(std::ostream& outputStream, std::ostream& errorStream)
    : out(outputStream)
    , err(errorStream)
{
}

void ConsoleReport::Written(const std::string& outputPath)
{
    // The path stands alone on its line without the prefix, so a script can take it as it is.
    out << outputPath << '\n' << std::flush;
}

void ConsoleReport::Warning(const std::string& text)
{
    // Flushing each message keeps the two streams in order when both go to one terminal.
    err << Prefix << "warning: " << text << '\n' << std::flush;
}

void ConsoleReport::Error(const std::string& text)
{
    err << Prefix << text << '\n' << std::flush;
}

void ConsoleReport::UsageError(const std::string& text)
{
    // The usage line follows on a line of its own, without the prefix; it is the same text that
    // opens the help.
    err << Prefix << text << '\n' << CommandLine::UsageLine() << '\n' << std::flush;
}

void ConsoleReport::Help()
{
    // The exit codes in this text are written by hand and must change together with ExitStatus, as
    // the option list must with CommandLine::Parse.
    out << CommandLine::UsageLine() << "\n\n"
        << "Writes the audio track of an FLV file to an MP3 or AAC (ADTS) file, without re-encoding.\n"
        << "The output goes beside the input, named after it, unless -o names it.\n\n"
        << "  -o OUTPUT  write the audio to OUTPUT; - writes it to standard output\n"
        << "  -f         overwrite an existing output file\n"
        << "  -h         show this help\n"
        << "  --version  show the version\n\n"
        << "Exit status: 0 audio written, 1 failure, 2 usage error, 3 no audio that can be written.\n"
        << std::flush;
}

void ConsoleReport::Version()
{
    out << "flvaudio " << VIDEODOWNLOAD_VERSION << '\n' << std::flush;
}

} // namespace Quintrel::VideoDownload::Tools
