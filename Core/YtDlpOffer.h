// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace Quintrel::VideoDownload::Core {

// One entry of the save dialog for a video that yt-dlp looked up: what yt-dlp is to download and
// what the saved file is.
struct YtDlpOffer {
    // yt-dlp's format selection: a format id ("18", "251-drc"), or "VIDEO+AUDIO" to merge two.
    QString Selector;
    // Of the saved file, without a dot: "mp4", "m4a"; for merged formats also yt-dlp's merge
    // container.
    QString Extension;
    // For the user: "MP4 720p, H.264 and AAC".
    QString Description;
    // The download is an FLV file whose audio track our own extractor takes out into the saved file.
    bool ExtractsFlvAudio = false;

    bool IsMerged() const { return Selector.contains(u'+'); }
    // "DESCRIPTION (*.EXT)|*.EXT|", as the dialog's filter lists its entries.
    QString FilterEntry() const
    {
        const QString pattern = QStringLiteral("*.") + Extension;
        return Description + QStringLiteral(" (") + pattern + QStringLiteral(")|") + pattern + u'|';
    }
};

} // namespace Quintrel::VideoDownload::Core
