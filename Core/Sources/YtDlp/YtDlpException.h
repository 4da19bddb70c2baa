// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <stdexcept>

namespace Quintrel::VideoDownload::Core {

// yt-dlp could not be found, run, or give what was asked of it; what() is the sentence for the user.
class YtDlpException : public std::runtime_error {
public:
    explicit YtDlpException(const QString& message);
};

} // namespace Quintrel::VideoDownload::Core
