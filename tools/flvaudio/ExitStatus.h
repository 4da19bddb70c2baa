// SPDX-License-Identifier: MIT

#pragma once

namespace Quintrel::VideoDownload::Tools {

// The tool's exit codes, which scripts may test.
enum class ExitStatus : int {
    AudioWritten = 0,
    Failure = 1,
    UsageError = 2,
    NoWritableAudio = 3,
};

} // namespace Quintrel::VideoDownload::Tools
