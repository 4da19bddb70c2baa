// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <stdexcept>

namespace Quintrel::VideoDownload::Core {

// An HTTP request failed: no connection, an error status, an answer that could not be read.
class HttpRequestException : public std::runtime_error {
public:
    explicit HttpRequestException(const QString& message);
};

} // namespace Quintrel::VideoDownload::Core
