// SPDX-License-Identifier: MIT

#pragma once

#include "YtDlpFormat.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace Quintrel::VideoDownload::Core {

// A video as yt-dlp's lookup (`-J`) describes it: its title, its formats and the answer itself,
// which the download hands back to yt-dlp so that it need not look the video up again.
class YtDlpVideo {
public:
    // Throws YtDlpException when the text is no JSON object.
    static YtDlpVideo FromJson(const QByteArray& json);

    // Cleaned as every title is; the video's id where nothing usable is left.
    const QString& Title() const { return title; }
    // Every format of the answer, in yt-dlp's order: from worst to best.
    const std::vector<YtDlpFormat>& Formats() const { return formats; }
    const QByteArray& Json() const { return json; }
    // The format with this id, or nullptr.
    const YtDlpFormat* Format(const QString& id) const;

    // A playlist or channel rather than one video, with the number of its entries.
    bool IsPlaylist() const { return playlist; }
    int EntryCount() const { return entryCount; }
    // yt-dlp's live_status: "is_live", "is_upcoming" (then with the time it starts), "was_live"...;
    // empty where the answer has none.
    const QString& LiveStatus() const { return liveStatus; }
    std::optional<QDateTime> StartsAt() const { return startsAt; }

private:
    YtDlpVideo() = default;

    QString title;
    std::vector<YtDlpFormat> formats;
    bool playlist = false;
    int entryCount = 0;
    QString liveStatus;
    std::optional<QDateTime> startsAt;
    QByteArray json;
};

} // namespace Quintrel::VideoDownload::Core
