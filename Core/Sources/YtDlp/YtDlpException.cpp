// SPDX-License-Identifier: MIT

#include "YtDlpException.h"

namespace Quintrel::VideoDownload::Core {

// Stores the message as UTF-8, so what() has to be read back as UTF-8.
YtDlpException::YtDlpException(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

} // namespace Quintrel::VideoDownload::Core
