// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace Quintrel::VideoDownload::Core {

// What a download does once its transfer is complete.
enum class AfterTransfer {
    // The downloaded file is the result.
    Nothing,
    // The download is an FLV file whose audio track our own extractor takes out into the result.
    ExtractFlvAudio,
};

// One stream a source offers for a video, as one entry of the save dialog.
struct StreamOffer {
    // What the source fetches: the stream's address (classic interface), yt-dlp's format selection
    // ("18", "251-drc", "137+140").
    QString Id;
    // Of the saved file, without a dot: "mp4", "m4a".
    QString Extension;
    // For the user: "MP4 720p, H.264 and AAC". An offer without one has no entry of its own in the
    // dialog: it is downloaded when the dialog lists nothing.
    QString Description;
    AfterTransfer Then = AfterTransfer::Nothing;

    bool ExtractsFlvAudio() const { return Then == AfterTransfer::ExtractFlvAudio; }
    // "DESCRIPTION (*.EXT)|*.EXT|", as the dialog's filter lists its entries; empty without a description.
    QString FilterEntry() const
    {
        if (Description.isEmpty())
            return QString();
        const QString pattern = QStringLiteral("*.") + Extension;
        return Description + QStringLiteral(" (") + pattern + QStringLiteral(")|") + pattern + u'|';
    }
};

} // namespace Quintrel::VideoDownload::Core
