// SPDX-License-Identifier: MIT

#pragma once

#include "VideoInfo.h"

#include "Core/Sources/ISourceVideo.h"

namespace Quintrel::VideoDownload::Core {

// A video as the classic interface described it; its streams are downloaded by the web client.
class ClassicVideo : public ISourceVideo {
public:
    explicit ClassicVideo(VideoInfo info);

    QString Title() const override;
    QString PageAddress() const override;
    QStringList Notes() const override;
    // Throws the no-stream text when the mode has no stream: in audio mode, when no FLV stream is there.
    StreamOffers Offers(bool audio) const override;
    std::unique_ptr<TransferClient> StartTransfer(const StreamOffer& offer, const QString& fileName,
                                                  QObject* parent) const override;

    const VideoInfo& Info() const { return video; }

private:
    VideoInfo video;
};

} // namespace Quintrel::VideoDownload::Core
