// SPDX-License-Identifier: MIT

#include "Audio/FlvAudioExtractor.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdlib.h>
#include <string>
#include <system_error>

// Feeds each input to the extractor as an FLV file, with the output directed into a private
// temporary folder; traps when a failed extraction leaves its output behind.

namespace {

using Quintrel::VideoDownload::Audio::FlvAudioExtractor;

// Holds the folder that the runs of the fuzzer share. It is made once for the process, and each
// run writes its bytes to the same input file, extracts to the same output path and removes both
// files at the end, so that an output found after a failure comes from that run.
class FuzzFolder {
public:
    FuzzFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "flv-audio-fuzz-XXXXXX").string();
        // mkdtemp writes the folder's name over the X's in place, so it needs a buffer of its own
        // to change.
        if (!mkdtemp(pattern.data()))
            std::abort();
        path = pattern;
    }
    ~FuzzFolder()
    {
        // With an error code the removal reports failure without throwing, which a destructor must
        // not do.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string File(const char* name) const { return (path / name).string(); }

private:
    std::filesystem::path path;
};

void WriteInput(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!file.flush())
        std::abort();
}

// True when the extraction threw.
bool Extract(const std::string& input, const std::string& output)
{
    FlvAudioExtractor extractor(input);
    bool failed = false;
    try {
        // The extractor asks for its destination through this callback, which puts the fuzzer's
        // path in place of whatever it was given.
        extractor.RunExtraction([&](std::string& destPath) {
            destPath = output;
            return true;
        });
    } catch (const std::exception&) {
        failed = true;
    }
    // Reached after a failure as well, so the extractor is disposed of before the caller looks for
    // the output.
    extractor.Dispose();
    return failed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FuzzFolder folder;
    static const std::string input = folder.File("input.flv");
    static const std::string output = folder.File("output");

    WriteInput(input, data, size);
    // Extract has to come first, since it makes the output; after a success the file may exist.
    if (Extract(input, output) && std::filesystem::exists(output))
        __builtin_trap();
    std::error_code ignored;
    std::filesystem::remove(output, ignored);
    std::filesystem::remove(input, ignored);
    return 0;
}
