// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <stdexcept>

namespace Quintrel::VideoDownload::Core {

// A video's information could not be had or read; what() is the sentence for the user.
class VideoInfoException : public std::runtime_error {
public:
    explicit VideoInfoException(const QString& message);
};

} // namespace Quintrel::VideoDownload::Core
