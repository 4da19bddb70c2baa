// SPDX-License-Identifier: MIT

#pragma once

#include "YtDlpFormat.h"

#include <QByteArray>
#include <QString>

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

private:
    YtDlpVideo() = default;

    QString title;
    std::vector<YtDlpFormat> formats;
    QByteArray json;
};

} // namespace Quintrel::VideoDownload::Core
