// SPDX-License-Identifier: MIT

#include "YtDlpVideo.h"

#include "Core/Sources/Classic/VideoTitle.h"
#include "YtDlpException.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace Quintrel::VideoDownload::Core {

// Builds a video from the JSON of one lookup and keeps the raw bytes beside the values read from
// them. This code itself refuses only text that is no JSON object: Qt's conversions return an
// empty or default value for a missing or mistyped field. Format then searches the formats by id.
YtDlpVideo YtDlpVideo::FromJson(const QByteArray& json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw YtDlpException(
            QCoreApplication::translate("YtDlpVideo", "yt-dlp's answer describes no video that could be read."));
    const QJsonObject answer = document.object();
    YtDlpVideo video;
    video.json = json;
    const QJsonValue id = answer.value(QLatin1String("id"));
    // The id is cleaned first, with "video" as its fallback, and the result is the fallback for
    // the title. A numeric id is converted separately because toString() gives an empty string for
    // a JSON number.
    video.title = VideoTitle::Clean(answer.value(QLatin1String("title")).toString(),
                                    VideoTitle::Clean(id.isDouble() ? QString::number(id.toInteger()) : id.toString(),
                                                      QStringLiteral("video")));
    const QJsonValue formats = answer.value(QLatin1String("formats"));
    const QJsonArray entries = formats.toArray();
    for (const QJsonValue format : entries) {
        if (format.isObject())
            video.formats.push_back(YtDlpFormat::FromJson(format.toObject()));
    }
    // An answer of one format may carry it at the top, without a list.
    if (!formats.isArray() && answer.contains(QLatin1String("url")))
        video.formats.push_back(YtDlpFormat::FromJson(answer));
    video.playlist = answer.value(QLatin1String("_type")).toString() == QLatin1String("playlist");
    const QJsonValue count = answer.value(QLatin1String("playlist_count"));
    // The stated count wins over the entries listed: 120 with 20 entries in the answer gives 120.
    // With neither, as for a single video, it is 0.
    video.entryCount = count.isDouble() ? count.toInt()
                                        : static_cast<int>(answer.value(QLatin1String("entries")).toArray().size());
    video.liveStatus = answer.value(QLatin1String("live_status")).toString();
    const QJsonValue release = answer.value(QLatin1String("release_timestamp"));
    // Without this check a missing time would become the start of 1970.
    if (release.isDouble())
        video.startsAt = QDateTime::fromSecsSinceEpoch(release.toInteger());
    return video;
}

const YtDlpFormat* YtDlpVideo::Format(const QString& id) const
{
    const auto found = std::find_if(formats.begin(), formats.end(),
                                    [&](const YtDlpFormat& format) { return format.Id == id; });
    // Points into this video's own vector, so it must not be used once the video is destroyed.
    return found == formats.end() ? nullptr : &*found;
}

} // namespace Quintrel::VideoDownload::Core
