#pragma once

#include <QString>

#include <stdexcept>

namespace Quintrel::VideoDownload::Core {

// A file transfer could not start or did not end well; what() is the sentence for the user.
class TransferException : public std::runtime_error {
public:
    explicit TransferException(const QString& message);
};

} // namespace Quintrel::VideoDownload::Core
