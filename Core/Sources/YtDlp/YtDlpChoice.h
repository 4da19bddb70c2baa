// SPDX-License-Identifier: MIT

#pragma once

#include "Core/Sources/StreamOffer.h"
#include "YtDlpVideo.h"

#include <QCoreApplication>
#include <cstddef>
#include <vector>

namespace Quintrel::VideoDownload::Core {

// What the save dialog offers of a video that yt-dlp looked up, in video or in audio mode, best
// first. Video mode: every format with picture and sound (or whose tracks yt-dlp does not know),
// and, when ffmpeg can merge, the best video-only format of each height with the best audio-only
// one (MP4 for H.264 with AAC, else MKV); the highest quality is preselected. Audio mode: every
// audio-only format, saved as it comes, every FLV format for our own audio extraction, and direct
// files of an audio type; the best AAC is preselected. Formats protected by DRM, storyboards and
// formats without a web address are never offered.
class YtDlpChoice {
    Q_DECLARE_TR_FUNCTIONS(YtDlpChoice)

public:
    // Throws YtDlpException, which lists what the video had, when there is nothing to offer, and
    // one that says so for a playlist or channel, a live stream and a premiere yet to begin.
    YtDlpChoice(const YtDlpVideo& video, bool audio, bool canMerge);

    const std::vector<StreamOffer>& Offers() const { return offers; }
    // Counted from 0 in Offers; the dialog's filter index is this plus 1.
    std::size_t PreselectedIndex() const { return preselected; }

    // yt-dlp merges formats with ffmpeg, which it finds on PATH.
    static bool FfmpegOnPath();

private:
    struct Candidate;

    static void RequireAVideoThatCanBeSaved(const YtDlpVideo& video);
    static std::vector<Candidate> VideoCandidates(const YtDlpVideo& video, bool canMerge);
    static Candidate Merged(const std::vector<YtDlpFormat>& formats, std::size_t pictureIndex, const YtDlpFormat& sound,
                            bool playsEverywhere);
    static std::vector<Candidate> AudioCandidates(const YtDlpVideo& video);
    static QString NothingToOfferMessage(const YtDlpVideo& video, bool audio, bool canMerge);
    void Take(std::vector<Candidate> candidates, bool audio);

    std::vector<StreamOffer> offers;
    std::size_t preselected = 0;
};

} // namespace Quintrel::VideoDownload::Core
