// SPDX-License-Identifier: MIT

#pragma once

#include "AudioFileError.h"

#include <string>

namespace Quintrel::VideoDownload::Audio {

// The file to extract from does not start with the FLV signature.
class NotAnFlvFileError : public AudioFileError {
public:
    explicit NotAnFlvFileError(const std::string& path)
        : AudioFileError("The file ", path, " is not an FLV video file, so no audio can be taken out of it.")
    {
    }
};

} // namespace Quintrel::VideoDownload::Audio
