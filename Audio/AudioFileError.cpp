// SPDX-License-Identifier: MIT

#include "AudioFileError.h"

namespace Quintrel::VideoDownload::Audio {

namespace {

// Builds an error sentence around a file name and keeps its parts, so that the sentence can be
// rebuilt for another name. The constructor and About quote the file, whereas NamingFileAs inserts
// its name exactly as given.
std::string Sentence(const std::string& lead, const std::string& name, const std::string& rest)
{
    return lead + name + rest;
}

std::string Quoted(const std::string& file)
{
    return "\"" + file + "\"";
}

} // namespace

// The base class is initialised first, so the sentence is complete before the strings are moved
// into the fields.
AudioFileError::AudioFileError(std::string textBefore, std::string filePath, std::string textAfter)
    : std::runtime_error(Sentence(textBefore, Quoted(filePath), textAfter))
    , lead(std::move(textBefore))
    , file(std::move(filePath))
    , rest(std::move(textAfter))
{
}

const std::string& AudioFileError::File() const
{
    return file;
}

std::string AudioFileError::NamingFileAs(const std::string& name) const
{
    return Sentence(lead, name, rest);
}

AudioFileError AudioFileError::About(const std::string& other) const
{
    return AudioFileError(lead, other, rest);
}

} // namespace Quintrel::VideoDownload::Audio
