// SPDX-License-Identifier: MIT

#include "StreamFilterEntries.h"

#include <QCoreApplication>

namespace Quintrel::VideoDownload::Core {

QString StreamFilterEntries::Entry(std::uint8_t itag, bool audio)
{
    return audio ? AudioEntry(itag) : VideoEntry(itag);
}

QString StreamFilterEntries::VideoEntry(std::uint8_t itag)
{
    // One line per stream: the list reads as the table it is.
    // clang-format off
    switch (itag) {
    case 5: return tr("FLV 240p, MP3 sound (*.flv)|*.flv|");
    case 6: return tr("FLV 270p, MP3 sound (*.flv)|*.flv|");
    case 13: return tr("3GP 176×144, AMR sound (*.3gp)|*.3gp|");
    case 17: return tr("3GP 176×144, AAC sound (*.3gp)|*.3gp|");
    case 18: return tr("MP4 360p (*.mp4)|*.mp4|");
    case 22: return tr("MP4 720p (*.mp4)|*.mp4|");
    case 34: return tr("FLV 360p, AAC sound (*.flv)|*.flv|");
    case 35: return tr("FLV 480p, AAC sound (*.flv)|*.flv|");
    case 36: return tr("3GP 320×240 (*.3gp)|*.3gp|");
    case 37: return tr("MP4 1080p (*.mp4)|*.mp4|");
    case 38: return tr("MP4 3072p, original size (*.mp4)|*.mp4|");
    case 43: return tr("WebM 360p (*.webm)|*.webm|");
    case 44: return tr("WebM 480p (*.webm)|*.webm|");
    case 45: return tr("WebM 720p (*.webm)|*.webm|");
    case 46: return tr("WebM 1080p (*.webm)|*.webm|");
    case 82: return tr("MP4 360p 3D (*.mp4)|*.mp4|");
    case 84: return tr("MP4 720p 3D (*.mp4)|*.mp4|");
    default: return QString();
    }
    // clang-format on
}

QString StreamFilterEntries::AudioEntry(std::uint8_t itag)
{
    // One line per stream: the list reads as the table it is.
    // clang-format off
    switch (itag) {
    case 5: return tr("MP3 audio of the 240p stream (*.mp3)|*.mp3|");
    case 6: return tr("MP3 audio of the 270p stream (*.mp3)|*.mp3|");
    case 34: return tr("AAC audio of the 360p stream (*.aac)|*.aac|");
    case 35: return tr("AAC audio of the 480p stream (*.aac)|*.aac|");
    default: return QString();
    }
    // clang-format on
}

} // namespace Quintrel::VideoDownload::Core
