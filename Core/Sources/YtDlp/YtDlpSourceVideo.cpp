// SPDX-License-Identifier: MIT

#include "YtDlpSourceVideo.h"

#include "YtDlpChoice.h"
#include "YtDlpDownloadClient.h"

#include <utility>

namespace Quintrel::VideoDownload::Core {

// Keeps the answer of one lookup and serves titles, notes, offers and transfers from it. The
// members are set once here and the methods are const, so the offers and the transfer work from
// the same formats, executable and proxy.
YtDlpSourceVideo::YtDlpSourceVideo(YtDlpVideo lookedUp, QString address, YtDlpExecutable ytDlp,
                                   std::optional<QString> proxyAddress, QStringList lookupWarnings)
    : video(std::move(lookedUp))
    , pageAddress(std::move(address))
    , executable(std::move(ytDlp))
    , proxy(std::move(proxyAddress))
    , warnings(std::move(lookupWarnings))
{
}

QString YtDlpSourceVideo::Title() const
{
    return video.Title();
}

QString YtDlpSourceVideo::PageAddress() const
{
    return pageAddress;
}

QStringList YtDlpSourceVideo::Notes() const
{
    QStringList notes;
    for (const QString& warning : warnings)
        notes << QStringLiteral("yt-dlp: ") + warning;
    return notes;
}

StreamOffers YtDlpSourceVideo::Offers(bool audio) const
{
    // ffmpeg is asked for anew on each call, so two calls can give different offers for the same
    // video.
    const YtDlpChoice choice(video, audio, YtDlpChoice::FfmpegOnPath());
    StreamOffers offers{choice.Offers(), choice.PreselectedIndex(), QString()};
    // Follows the preselected offer, so Preselected has to be a valid index into the list.
    offers.DefaultExtension = offers.List.at(offers.Preselected).Extension;
    return offers;
}

std::unique_ptr<TransferClient> YtDlpSourceVideo::StartTransfer(const StreamOffer& offer, const QString& fileName,
                                                                QObject* parent) const
{
    auto client = std::make_unique<YtDlpDownloadClient>(executable, proxy, parent);
    // Called before the client is returned, so the caller's signal connections are made only after
    // this call.
    client->DownloadFileAsync(video, offer, fileName);
    return client;
}

} // namespace Quintrel::VideoDownload::Core
