// SPDX-License-Identifier: MIT

#include "ClassicVideo.h"

#include "ClassicTexts.h"
#include "StreamChoice.h"

#include "Core/CookieWebClient.h"

#include <QUrl>

#include <stdexcept>
#include <utility>

namespace Quintrel::VideoDownload::Core {

// Presents one looked-up video: the title and page come from the stored VideoInfo, the offers from
// StreamChoice, and a chosen offer's Id comes back to StartTransfer as the stream's address.
ClassicVideo::ClassicVideo(VideoInfo info)
    : video(std::move(info))
{
}

QString ClassicVideo::Title() const
{
    return video.Title();
}

QString ClassicVideo::PageAddress() const
{
    return video.PageAddress();
}

QStringList ClassicVideo::Notes() const
{
    return {};
}

StreamOffers ClassicVideo::Offers(bool audio) const
{
    // Without this check, StreamChoice would call front() on an empty list of formats, or answer
    // audio mode with a plain video stream.
    if ((audio ? video.AudioFormats() : video.Formats()).empty())
        throw std::runtime_error(ClassicTexts::NoStream().toStdString());
    return StreamChoice::Offers(video, audio);
}

std::unique_ptr<TransferClient> ClassicVideo::StartTransfer(const StreamOffer& offer, const QString& fileName,
                                                            QObject* parent) const
{
    auto client = std::make_unique<CookieWebClient>(parent);
    // StrictMode leaves a malformed address invalid instead of repairing it.
    client->DownloadFileAsync(QUrl(offer.Id, QUrl::StrictMode), fileName);
    return client;
}

} // namespace Quintrel::VideoDownload::Core
