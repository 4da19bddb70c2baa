// SPDX-License-Identifier: MIT

#include "AddressRefusedException.h"

#include <utility>

namespace Quintrel::VideoDownload::Core {

// Hands the message to the base class as UTF-8, so what() must be decoded as UTF-8.
AddressRefusedException::AddressRefusedException(const QString& message, QString messageCaption)
    : std::runtime_error(message.toStdString())
    , caption(std::move(messageCaption))
{
}

} // namespace Quintrel::VideoDownload::Core
