// SPDX-License-Identifier: MIT

#pragma once

#include "VideoInfo.h"

#include "Core/Sources/StreamOffers.h"

namespace Quintrel::VideoDownload::Core {

// What the save dialog offers of a video of the classic interface in one mode: one offer per stream
// that has an entry in that mode, in the order of the service's list. Video mode preselects the
// last stream of itag 35, and where no stream has an entry, offers the first stream without one.
// Audio mode offers the FLV streams, whose audio is taken out once downloaded.
class StreamChoice {
public:
    // The video must have a stream in that mode.
    static StreamOffers Offers(const VideoInfo& video, bool audio);

private:
    static StreamOffer OfferOf(const VideoStreamFormat& format, bool audio);
};

} // namespace Quintrel::VideoDownload::Core
