// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>
#include <string>

namespace Quintrel::VideoDownload::Audio {

// A file of the extraction could not be opened, read, written or closed. what() is a sentence that
// names the file in quotes; File() is that file, so that a caller can name it as its user knows
// it (NamingFileAs) without taking the sentence apart.
class AudioFileError : public std::runtime_error {
public:
    // The sentence is `textBefore` "`filePath`" `textAfter`.
    AudioFileError(std::string textBefore, std::string filePath, std::string textAfter);

    const std::string& File() const;
    // The same sentence with `name` standing where the file was named.
    std::string NamingFileAs(const std::string& name) const;
    // The same error about another file.
    AudioFileError About(const std::string& file) const;

private:
    std::string lead;
    std::string file;
    std::string rest;
};

} // namespace Quintrel::VideoDownload::Audio
