// SPDX-License-Identifier: MIT

#pragma once

#include "YtDlpFormat.h"

#include <QCoreApplication>
#include <QString>

namespace Quintrel::VideoDownload::Core {

// The readable names of yt-dlp's formats: "MP4 720p, H.264 and AAC", "M4A audio, AAC 129 kbit/s",
// "WebM audio, Opus", as the save dialog and the messages show them.
class YtDlpDescriptions {
    Q_DECLARE_TR_FUNCTIONS(YtDlpDescriptions)

public:
    // The container of a file extension: "MP4", "WebM", "M4A".
    static QString Container(const QString& extension);
    // The codec yt-dlp names ("avc1.64001F" gives "H.264"); the empty text when unknown or absent.
    static QString Codec(const std::optional<QString>& codec);
    static bool IsH264(const std::optional<QString>& codec);
    static bool IsAac(const std::optional<QString>& codec);
    static bool IsMp3(const std::optional<QString>& codec);

    // A video in a container, from the video format and the audio format it is merged with (the
    // same format when it holds both): "MKV 1080p60, VP9 and Opus", "MP4 video" for unknown codecs.
    static QString Video(const QString& extension, const YtDlpFormat& video, const YtDlpFormat& audio);
    // An audio format saved as it comes: "M4A audio, AAC 129 kbit/s".
    static QString Audio(const YtDlpFormat& audio);
    // The audio track taken out of an FLV format: "AAC audio of the FLV 360p video".
    static QString FlvAudio(const YtDlpFormat& flv);
    // Any format, for the list of what a video had: "137: MP4 1080p, H.264, no sound".
    static QString Listing(const YtDlpFormat& format);

private:
    static QString Picture(const YtDlpFormat& video);
    static QString Language(const YtDlpFormat& audio);
    static QString Bitrate(const YtDlpFormat& audio);
};

} // namespace Quintrel::VideoDownload::Core
