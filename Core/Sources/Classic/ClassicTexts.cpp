// SPDX-License-Identifier: MIT

#include "ClassicTexts.h"

namespace Quintrel::VideoDownload::Core {

// Builds the classic source's messages for the user, each translated when it is asked for, so that
// a text follows the translator installed at that moment.
QString ClassicTexts::NotAVideoPage(const QString& address)
{
    // One address a line: a box breaks a long line after "https://".
    return tr("\"%1\" is not the address of a video page.\n\nCopy the address of the video's page from "
              "your browser, such as\nhttps://www.youtube.com/watch?v=...\nhttps://youtu.be/...")
        .arg(address);
}

QString ClassicTexts::NotAVideoPageCaption()
{
    return tr("Not a video page");
}

QString ClassicTexts::WaitCaption()
{
    return tr("Asking the video service about the video...");
}

// ClassicVideo::Offers throws this in video and audio mode alike, hence the sentence about FLV
// streams.
QString ClassicTexts::NoStream()
{
    return tr("The video service offers no stream of this video that can be downloaded this way. The "
              "audio track can only be taken out of the video's FLV streams.");
}

} // namespace Quintrel::VideoDownload::Core
