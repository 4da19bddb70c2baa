// SPDX-License-Identifier: MIT

#include "HttpRequestException.h"

namespace Quintrel::VideoDownload::Core {

// Stores the message as UTF-8, which is what what() then returns.
HttpRequestException::HttpRequestException(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

} // namespace Quintrel::VideoDownload::Core
