// SPDX-License-Identifier: MIT

#pragma once

#include "YtDlpExecutable.h"
#include "YtDlpVideo.h"

#include "Core/Sources/ISourceVideo.h"

#include <optional>

namespace Quintrel::VideoDownload::Core {

// A video yt-dlp looked up; its download runs yt-dlp again on the saved answer.
class YtDlpSourceVideo : public ISourceVideo {
public:
    // proxy: yt-dlp's --proxy, as the lookup used it; warnings: what the lookup warned of.
    YtDlpSourceVideo(YtDlpVideo video, QString address, YtDlpExecutable ytDlp, std::optional<QString> proxy,
                     QStringList warnings);

    QString Title() const override;
    QString PageAddress() const override;
    // yt-dlp's warnings that change what it offers, each marked as yt-dlp's.
    QStringList Notes() const override;
    // Merged formats are offered only when ffmpeg is there to merge them.
    StreamOffers Offers(bool audio) const override;
    std::unique_ptr<TransferClient> StartTransfer(const StreamOffer& offer, const QString& fileName,
                                                  QObject* parent) const override;

private:
    YtDlpVideo video;
    QString pageAddress;
    YtDlpExecutable executable;
    std::optional<QString> proxy;
    QStringList warnings;
};

} // namespace Quintrel::VideoDownload::Core
