// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>
#include <string>

namespace Quintrel::VideoDownload::Tools {

// A command line the tool cannot make sense of; what() says what is wrong with it.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message)
        : std::runtime_error(message)
    {
    }
};

} // namespace Quintrel::VideoDownload::Tools
