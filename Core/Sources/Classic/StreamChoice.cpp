// SPDX-License-Identifier: MIT

#include "StreamChoice.h"

#include "StreamFilterEntries.h"

namespace Quintrel::VideoDownload::Core {

namespace {

constexpr std::uint8_t PreferredItag = 35;
const QLatin1StringView VideoDefaultExtension{"flv"};
const QLatin1StringView AudioDefaultExtension{"mp3"};

} // namespace

StreamOffers StreamChoice::Offers(const VideoInfo& video, bool audio)
{
    StreamOffers offers;
    offers.DefaultExtension = audio ? AudioDefaultExtension : VideoDefaultExtension;
    // In audio mode these are exactly the streams of type Flash, the ones with an audio entry.
    for (const VideoStreamFormat& format : audio ? video.AudioFormats() : video.Formats()) {
        if (StreamFilterEntries::Entry(format.Itag(), audio).isEmpty())
            continue;
        if (!audio && format.Itag() == PreferredItag)
            offers.Preselected = offers.List.size();
        offers.List.push_back(OfferOf(format, audio));
    }
    // The dialog then lists nothing and reports its first entry.
    if (offers.List.empty())
        offers.List.push_back({video.Formats().front().Url(), QString(VideoDefaultExtension), QString()});
    return offers;
}

// The entry "DESCRIPTION (*.EXT)|*.EXT|" taken apart into the offer's description and extension.
StreamOffer StreamChoice::OfferOf(const VideoStreamFormat& format, bool audio)
{
    const QString entry = StreamFilterEntries::Entry(format.Itag(), audio);
    const QString pattern = entry.section(u'|', 1, 1);
    QString description = entry.section(u'|', 0, 0);
    const QString shownPattern = QStringLiteral(" (") + pattern + u')';
    if (description.endsWith(shownPattern))
        description.chop(shownPattern.size());
    return {format.Url(), pattern.mid(2), description, audio ? AfterTransfer::ExtractFlvAudio : AfterTransfer::Nothing};
}

} // namespace Quintrel::VideoDownload::Core
