// SPDX-License-Identifier: MIT

#pragma once

#include "Core/DownloadProgressChangedEventArgs.h"
#include "YtDlpVideo.h"

#include <QString>

#include <optional>
#include <vector>

namespace Quintrel::VideoDownload::Core {

// Reads the lines that yt-dlp prints with Template and FilePathTemplate during a download, and
// adds up the progress of the formats a selection downloads one after the other ("137+140").
class YtDlpProgress {
public:
    // The --progress-template value: status, bytes so far, total, estimated total, format id.
    static QString Template();
    // The --print value: the path of the finished file, after every move.
    static QString FilePathTemplate();
    // The path when the line is the one FilePathTemplate prints.
    static std::optional<QString> FilePath(const QString& line);

    // Sizes that yt-dlp gave in the lookup stand in for formats that have not started yet.
    YtDlpProgress(const YtDlpVideo& video, const QString& selector);

    // The progress of the whole selection after this line; none for a line that is no progress
    // report or does not parse. The total is -1 while some format's size is unknown, and never
    // less than the bytes received.
    std::optional<DownloadProgressChangedEventArgs> Read(const QString& line);

private:
    struct Part {
        QString formatId;
        qint64 received = 0;
        std::optional<qint64> total;
    };

    Part& PartOf(const QString& formatId);
    DownloadProgressChangedEventArgs Sum() const;

    std::vector<Part> parts;
};

} // namespace Quintrel::VideoDownload::Core
