// SPDX-License-Identifier: MIT

#include "Audio/FlvAudioExtractor.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// Every input the fuzzer ever stopped on, kept in tests/data/fuzz-regressions: the extractor must get
// through each without a crash or a hang, and a failed extraction must leave no output behind.

namespace {

using Quintrel::VideoDownload::Audio::FlvAudioExtractor;
using Quintrel::VideoDownload::Testing::TemporaryFolder;

// Makes one test of each file in the regression folder and runs the extractor on a copy of it. The
// names are listed when the tests are registered, and TestName turns them into names GoogleTest
// accepts. Both success and a std::exception with a message are accepted; the check for leftover
// output waits until the extractor is disposed and destroyed.
std::vector<std::string> RegressionInputs()
{
    std::vector<std::string> names;
    const std::filesystem::path folder = std::filesystem::path(TEST_DATA_DIR) / "fuzz-regressions";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().filename().string().front() != '.')
            names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified; sorting keeps the order of the tests stable.
    std::sort(names.begin(), names.end());
    return names;
}

// For example, "crash-1.flv" becomes "crash_1_flv". Two files whose names differ only in
// punctuation would collide, and GoogleTest rejects duplicate names.
std::string TestName(const testing::TestParamInfo<std::string>& paramInfo)
{
    std::string name = paramInfo.param;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

class InteropFuzzRegression : public testing::TestWithParam<std::string> {};

TEST_P(InteropFuzzRegression, ExtractsOrFailsWithoutLeavingOutput)
{
    TemporaryFolder folder;
    const std::string input = folder.File("input.flv");
    std::filesystem::copy_file(std::filesystem::path(TEST_DATA_DIR) / "fuzz-regressions" / GetParam(), input);
    const std::string output = folder.File("output");

    bool failed = false;
    {
        FlvAudioExtractor extractor(input);
        try {
            extractor.RunExtraction([&](std::string& destPath) {
                destPath = output;
                return true;
            });
        } catch (const std::exception& error) {
            failed = true;
            EXPECT_NE(std::string(error.what()), "");
        }
        // Runs after a failed extraction too, where it must not throw either.
        EXPECT_NO_THROW(extractor.Dispose());
    }

    if (failed) {
        // By now the block above has ended and the destructor has run, so an output that is
        // removed that late still passes.
        EXPECT_FALSE(std::filesystem::exists(output));
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, InteropFuzzRegression, testing::ValuesIn(RegressionInputs()), TestName);

} // namespace
