// SPDX-License-Identifier: MIT

#include "TransferException.h"

namespace Quintrel::VideoDownload::Core {

TransferException::TransferException(const QString& message, std::optional<QString> fileName)
    : std::runtime_error(message.toStdString()), fileName(std::move(fileName))
{
}

} // namespace Quintrel::VideoDownload::Core
