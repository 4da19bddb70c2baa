#pragma once

#include <stdexcept>
#include <string>

namespace Quintrel::VideoDownload::Audio {

// A file of the extraction could not be opened, read, written or closed; what() names the file.
class AudioFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Quintrel::VideoDownload::Audio
