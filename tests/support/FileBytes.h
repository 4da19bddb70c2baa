// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quintrel::VideoDownload::Testing {

// Whole-file helpers for tests; they throw std::runtime_error when a file cannot be opened or
// written.
std::vector<std::uint8_t> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace Quintrel::VideoDownload::Testing
