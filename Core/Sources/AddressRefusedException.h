// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <stdexcept>

namespace Quintrel::VideoDownload::Core {

// A stream source takes no such address; what() says why and how to find a good one.
class AddressRefusedException : public std::runtime_error {
public:
    AddressRefusedException(const QString& message, QString caption);

    // The title of the message that tells it.
    const QString& Caption() const { return caption; }

private:
    QString caption;
};

} // namespace Quintrel::VideoDownload::Core
