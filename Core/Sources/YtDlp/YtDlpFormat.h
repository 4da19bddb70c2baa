// SPDX-License-Identifier: MIT

#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace Quintrel::VideoDownload::Core {

// One format of yt-dlp's answer (`-J`), with the fields the save dialog's choice needs.
struct YtDlpFormat {
    // yt-dlp writes "none" for a track that is absent, and null or nothing when it does not know.
    enum class Track { Absent, Present, Unknown };

    static YtDlpFormat FromJson(const QJsonObject& format);

    // A format that can be offered: not protected by DRM, not a storyboard, with a web address.
    bool IsDownloadable() const;
    Track Video() const { return TrackOf(VideoCodec); }
    Track Audio() const { return TrackOf(AudioCodec); }
    bool IsVideoOnly() const { return Video() != Track::Absent && Audio() == Track::Absent; }
    bool IsAudioOnly() const { return Video() == Track::Absent && Audio() != Track::Absent; }
    // Both tracks, or a file whose tracks yt-dlp does not know (a direct file).
    bool IsMuxed() const { return Video() != Track::Absent && Audio() != Track::Absent; }
    // A picture of high dynamic range (HDR10, HLG...); SDR where yt-dlp says nothing.
    bool IsHdr() const;
    // The service's copy of a track with levelled loudness ("251-drc" beside "251").
    bool IsLevelledCopy() const { return Id.endsWith(QLatin1String("-drc")); }

    QString Id;
    QString Extension;
    QString Url;
    QString Protocol;
    // As yt-dlp names them ("avc1.64001F", "mp4a.40.2", "opus", "none"); none when unknown.
    std::optional<QString> VideoCodec;
    std::optional<QString> AudioCodec;
    // 0 where unknown.
    int Height = 0;
    double FramesPerSecond = 0;
    // kbit/s; 0 where unknown.
    double AudioBitrate = 0;
    double TotalBitrate = 0;
    // The exact size, else yt-dlp's estimate; none where it gives neither.
    std::optional<qint64> Size;
    bool HasDrm = false;
    bool IsStoryboard = false;
    // "SDR", "HDR10", "HLG"...; empty where unknown.
    QString DynamicRange;
    // Of an audio track: its language ("en", "de-DE"), empty where unknown, and the service's rank
    // of it: 10 the original, 5 the default, -1 another, -10 a descriptive track.
    QString Language;
    std::optional<int> LanguagePreference;
    // When the service lets this format be downloaded (seconds since 1970); yt-dlp waits until then.
    std::optional<qint64> AvailableAt;

private:
    static Track TrackOf(const std::optional<QString>& codec);
};

} // namespace Quintrel::VideoDownload::Core
