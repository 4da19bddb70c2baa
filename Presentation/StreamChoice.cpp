// SPDX-License-Identifier: MIT

#include "StreamChoice.h"

#include "StreamFilterEntries.h"

#include <algorithm>
#include <iterator>

namespace Quintrel::VideoDownload::Presentation {

namespace {

// Turns a video's formats into a save dialog's filter and maps the chosen entry back to a stream.
// The constructor collects the streams that have an entry, in format order, so that entry numbers,
// which start at 1, match positions in that list.
constexpr std::uint8_t PreferredItag = 35;

} // namespace

StreamChoice::StreamChoice(const Core::VideoInfo& video, bool audioMode)
    : formats(video.Formats())
    , audio(audioMode)
{
    // In audio mode these are exactly the streams of type Flash, the ones with an audio entry.
    if (audioMode) {
        offered = video.AudioFormats();
        return;
    }
    std::copy_if(formats.begin(), formats.end(), std::back_inserter(offered),
                 [](const Core::VideoStreamFormat& format) {
                     return !StreamFilterEntries::Entry(format.Itag(), false).isEmpty();
                 });
}

QString StreamChoice::Filter() const
{
    QString filter;
    for (const Core::VideoStreamFormat& format : formats)
        filter += StreamFilterEntries::Entry(format.Itag(), audio);
    // Drops the separator after the last entry; an empty filter stays empty.
    filter.chop(1);
    return filter;
}

int StreamChoice::PreselectedEntry() const
{
    if (audio)
        return 1;
    int preselected = 1;
    for (std::size_t index = 0; index < offered.size(); ++index) {
        // With itag 35 at index 2, entry 3 is preselected. Without it, entry 1 stays.
        if (offered[index].Itag() == PreferredItag)
            preselected = static_cast<int>(index) + 1;
    }
    return preselected;
}

Core::VideoStreamFormat StreamChoice::StreamOf(int entry) const
{
    // With nothing offered the entry number is ignored, and formats must hold at least one stream.
    if (offered.empty())
        return formats.front();
    // Entry 3 reads index 2; a number outside the list makes at() throw.
    return offered.at(static_cast<std::size_t>(entry - 1));
}

} // namespace Quintrel::VideoDownload::Presentation
