// SPDX-License-Identifier: MIT

#include "VideoInfoException.h"

namespace Quintrel::VideoDownload::Core {

// Stores the message as UTF-8, so what() must be read back as UTF-8.
VideoInfoException::VideoInfoException(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

} // namespace Quintrel::VideoDownload::Core
