// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

namespace Quintrel::VideoDownload::Core {

// A file transfer could not start or did not end well; what() is the sentence for the user.
class TransferException : public std::runtime_error {
public:
    explicit TransferException(const QString& message, std::optional<QString> unwritableFileName = std::nullopt);

    // The file that could not be created or written, when that is the failure: the caller may
    // know it by a name the user chose and say so.
    const std::optional<QString>& FileName() const { return fileName; }

private:
    std::optional<QString> fileName;
};

} // namespace Quintrel::VideoDownload::Core
