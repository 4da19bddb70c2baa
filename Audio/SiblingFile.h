// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace Quintrel::VideoDownload::Audio {

// A new file beside another one, in its folder and so on its file system, for a replacement that
// is written completely first and then put in the other's place with one rename: until then the
// file it replaces is untouched, and a process that dies on the way leaves only the new file.
class SiblingFile {
public:
    // Creates an empty file named after `target`, with a random part and ".part". It gets the
    // permissions of `target` when that is there, else those of any new file. Throws
    // AudioFileError naming `target`.
    static std::string Create(const std::string& target);
    // Puts `sibling` in the place of `target` in one step. Throws AudioFileError naming `target`.
    static void Replace(const std::string& sibling, const std::string& target);
};

} // namespace Quintrel::VideoDownload::Audio
