// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace Quintrel::VideoDownload::Audio {

// Opens a file to be written from its start, as O_TRUNC would, but truncates only a file that
// has content: truncating makes ext4 write all of the file's new content back at its close (0.29 s
// for 4 GiB), and the new, empty files the program writes need no truncation at all.
class EmptiedFile {
public:
    // The descriptor, open for writing; -1 with errno set when the file can be neither created nor
    // emptied.
    static int Open(const std::string& path);
};

} // namespace Quintrel::VideoDownload::Audio
