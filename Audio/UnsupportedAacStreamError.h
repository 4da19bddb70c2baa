// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>
#include <string>

namespace Quintrel::VideoDownload::Audio {

// The AAC audio cannot be written as an ADTS stream: a configuration ADTS cannot express, or a
// frame too long for an ADTS frame.
class UnsupportedAacStreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Quintrel::VideoDownload::Audio
