// SPDX-License-Identifier: MIT

#include "TransferException.h"

namespace Quintrel::VideoDownload::Core {

// Stores the message as UTF-8, so what() must be read as UTF-8; without a file name, FileName
// stays empty.
TransferException::TransferException(const QString& message, std::optional<QString> unwritableFileName)
    : std::runtime_error(message.toStdString())
    , fileName(std::move(unwritableFileName))
{
}

} // namespace Quintrel::VideoDownload::Core
