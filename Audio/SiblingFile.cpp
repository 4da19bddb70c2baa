// SPDX-License-Identifier: MIT

#include "SiblingFile.h"

#include "AudioFileError.h"
#include "SystemErrorText.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace Quintrel::VideoDownload::Audio {

namespace {

constexpr const char* Suffix = ".part";
constexpr std::size_t RandomLength = 6;
// The random part makes a name already taken unlikely; after this many, something else is wrong.
constexpr int Attempts = 100;
// A target whose name leaves no room for the random part and the suffix gets a sibling of this
// name instead.
constexpr const char* ShortBase = "download";

std::string RandomPart(std::mt19937& generator)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    std::string part;
    for (std::size_t i = 0; i < RandomLength; ++i) {
        part += letters[pick(generator)];
    }
    return part;
}

std::string SiblingBase(const std::filesystem::path& target)
{
    const std::string name = target.filename().string();
    const std::size_t extra = 1 + RandomLength + std::char_traits<char>::length(Suffix);
    return name.size() + extra <= NAME_MAX ? name : ShortBase;
}

[[noreturn]] void Fail(const char* lead, const std::string& target, int errorNumber)
{
    throw AudioFileError(lead, target, ": " + SystemErrorText::Describe(errorNumber) + ".");
}

} // namespace

std::string SiblingFile::Create(const std::string& target)
{
    const std::filesystem::path targetPath = target;
    const std::filesystem::path folder = targetPath.parent_path();
    const std::string base = SiblingBase(targetPath);
    struct stat existing {};
    const bool replaces = ::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
    std::mt19937 generator{std::random_device{}()};
    int errorNumber = EEXIST;
    for (int attempt = 0; attempt < Attempts && errorNumber == EEXIST; ++attempt) {
        std::string sibling = (folder / (base + "." + RandomPart(generator) + Suffix)).string();
        const int descriptor = ::open(sibling.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0) {
            errorNumber = errno;
            continue;
        }
        // The replacement is read and written by whoever could the file it replaces, no one else.
        if (replaces && ::fchmod(descriptor, existing.st_mode & 07777) != 0) {
            errorNumber = errno;
            ::close(descriptor);
            ::unlink(sibling.c_str());
            break;
        }
        ::close(descriptor);
        return sibling;
    }
    Fail("Could not create the file ", target, errorNumber);
}

void SiblingFile::Replace(const std::string& sibling, const std::string& target)
{
    if (std::rename(sibling.c_str(), target.c_str()) != 0) {
        Fail("Could not replace the file ", target, errno);
    }
}

} // namespace Quintrel::VideoDownload::Audio
