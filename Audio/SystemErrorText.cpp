// SPDX-License-Identifier: MIT

#include "SystemErrorText.h"

#include <cctype>
#include <system_error>

namespace Quintrel::VideoDownload::Audio {

// Takes the generic category's message and lowers its first letter, so that it can follow a colon;
// an empty message stays empty.
std::string SystemErrorText::Describe(int errorNumber)
{
    std::string text = std::generic_category().message(errorNumber);
    if (!text.empty()) {
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    }
    return text;
}

} // namespace Quintrel::VideoDownload::Audio
