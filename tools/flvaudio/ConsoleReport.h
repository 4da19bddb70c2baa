// SPDX-License-Identifier: MIT

#pragma once

#include <ostream>
#include <string>

namespace Quintrel::VideoDownload::Tools {

// Everything the tool tells its user: the written path on standard output, warnings and errors one
// line each on standard error, all prefixed with the tool's name.
class ConsoleReport {
public:
    ConsoleReport(std::ostream& outputStream, std::ostream& errorStream);

    void Written(const std::string& outputPath);
    void Warning(const std::string& text);
    void Error(const std::string& text);
    void UsageError(const std::string& text);
    void Help();
    void Version();

private:
    std::ostream& out;
    std::ostream& err;
};

} // namespace Quintrel::VideoDownload::Tools
