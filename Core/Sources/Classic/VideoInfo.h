// SPDX-License-Identifier: MIT

#pragma once

#include "VideoStreamFormat.h"

#include "Host/Framework/CancellationToken.h"
#include "Host/Framework/NameValueCollection.h"

#include <QCoreApplication>
#include <QLatin1StringView>
#include <QString>

#include <optional>
#include <vector>

class QUrl;

namespace Quintrel::VideoDownload::Core {

// A video's title and downloadable streams, as the video service's get_video_info answer gives
// them. Create is the only way to get one; it blocks, touches no widget and may run on any thread.
class VideoInfo {
    Q_DECLARE_TR_FUNCTIONS(VideoInfo)

public:
    // Asks the video service about the video of a page address. Throws VideoInfoException or
    // HttpRequestException, each with a sentence for the user, and never returns a partial result.
    // A cancel ends the request at once and throws UserCancelException.
    static VideoInfo Create(const QString& pageAddress, const Framework::Threading::CancellationToken& cancellation =
                                                            Framework::Threading::CancellationToken::None());

    const QString& PageAddress() const { return pageAddress; }
    // The cleaned-up title, one safe file name; the video id where nothing usable is left.
    const QString& Title() const { return title; }
    // Copies, in the order of the service's stream map.
    std::vector<VideoStreamFormat> Formats() const;
    // Copies of the streams of type Flash, the ones whose audio track can be taken out.
    std::vector<VideoStreamFormat> AudioFormats() const;

private:
    static constexpr QLatin1StringView InfoRequestTemplate{
        "http://www.youtube.com/get_video_info?&video_id={0}&el=detailpage&ps=default&eurl=&gl=US&hl=en"};
    static constexpr QLatin1StringView StreamSeparator{"url="};
    static constexpr QLatin1StringView QualityMarker{"&quality"};

    VideoInfo() = default;

    void ReadVideoId();
    void RequestInfo(const Framework::Threading::CancellationToken& cancellation);
    void ReadTitle();
    void ReadStreamMap();
    // number: the entry's place in the stream map, counted from 1, for the messages.
    void AddStreamEntry(const QString& entry, int number);
    QString InfoRequestAddress() const;
    QString MissingTitleMessage() const;
    static QString HttpGetText(const QUrl& address, const Framework::Threading::CancellationToken& cancellation);

    std::optional<QString> VideoId;
    Quintrel::Web::NameValueCollection infoFields;
    std::vector<VideoStreamFormat> formats;
    QString pageAddress;
    QString title;
};

} // namespace Quintrel::VideoDownload::Core
