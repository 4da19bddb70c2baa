// SPDX-License-Identifier: MIT

#include "ToolException.h"

namespace Quintrel::VideoDownload::Core {

// Hands the message, as UTF-8, to runtime_error for what() and keeps the step.
ToolException::ToolException(Step failedStep, const QString& message)
    : std::runtime_error(message.toStdString())
    , step(failedStep)
{
}

} // namespace Quintrel::VideoDownload::Core
