// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Quintrel::VideoDownload::Testing {

// A fresh folder under the system's temporary folder, removed with everything in it on destruction.
// Its name holds a space and a quote, so that every test using it also checks that paths are passed
// as they are.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const;
    std::string File(const std::string& name) const;
    // The names of the files in the folder, sorted.
    std::vector<std::string> FileNames() const;

private:
    std::filesystem::path path;
};

} // namespace Quintrel::VideoDownload::Testing
