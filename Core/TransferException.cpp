#include "TransferException.h"

namespace Quintrel::VideoDownload::Core {

TransferException::TransferException(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

} // namespace Quintrel::VideoDownload::Core
