// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <stdexcept>

namespace Quintrel::VideoDownload::Core {

// Getting or checking a tool failed; what() is the sentence for the user, and Step says which part
// of the work failed, so that a window can name it.
class ToolException : public std::runtime_error {
public:
    // Machine: the release has no file this machine can run.
    enum class Step { Network, Signature, Checksum, Disk, Machine, Cancelled };

    ToolException(Step failedStep, const QString& message);

    Step FailedStep() const { return step; }

private:
    Step step;
};

} // namespace Quintrel::VideoDownload::Core
