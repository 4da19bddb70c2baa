// SPDX-License-Identifier: MIT

#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <stdexcept>
#include <stdlib.h>
#include <system_error>

namespace Quintrel::VideoDownload::Testing {

// Creates a folder of a unique name and builds the other methods on its path, which stays the same
// until the destructor removes the folder.
TemporaryFolder::TemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vd test's folder XXXXXX").string();
    // mkdtemp replaces the six X's in the string's own buffer, so the pattern must be writable.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot create a temporary folder for a test.");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // The error code overload keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

const std::filesystem::path& TemporaryFolder::Path() const
{
    return path;
}

std::string TemporaryFolder::File(const std::string& name) const
{
    return (path / name).string();
}

std::vector<std::string> TemporaryFolder::FileNames() const
{
    std::vector<std::string> names;
    // The iterator's order is unspecified, hence the sort. Links and subfolders are listed too,
    // but not what subfolders hold.
    for (const auto& entry : std::filesystem::directory_iterator(path))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace Quintrel::VideoDownload::Testing
