// SPDX-License-Identifier: MIT

#pragma once

#include "Core/VideoInfo.h"
#include "Core/VideoStreamFormat.h"

#include <QString>

#include <vector>

namespace Quintrel::VideoDownload::Presentation {

// What the save dialog offers of a video in one mode: one filter entry per stream that has an
// entry in that mode, in the order of the service's list, and the stream each entry stands for.
// Entries count from 1, as the dialog's filter index does.
class StreamChoice {
public:
    StreamChoice(const Core::VideoInfo& video, bool audioMode);

    // The entries, without the separator after the last one; empty when no stream has an entry.
    QString Filter() const;
    // The last stream of itag 35 in video mode, otherwise the first entry.
    int PreselectedEntry() const;
    // Without any entry, the dialog still reports entry 1: the first stream then.
    Core::VideoStreamFormat StreamOf(int entry) const;

private:
    std::vector<Core::VideoStreamFormat> formats;
    std::vector<Core::VideoStreamFormat> offered;
    bool audio;
};

} // namespace Quintrel::VideoDownload::Presentation
