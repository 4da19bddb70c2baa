// SPDX-License-Identifier: MIT

#include "YtDlpTexts.h"

namespace Quintrel::VideoDownload::Core {

// Translates each text at the moment of the call, so it follows the translator installed then; the
// refused address is filled in after the translation and is no part of the lookup.
QString YtDlpTexts::NotAWebAddress(const QString& address)
{
    return tr("\"%1\" is not a web address.\n\nCopy the address of the video's page from your browser: it "
              "starts with https:// or http://.")
        .arg(address);
}

QString YtDlpTexts::NotAWebAddressCaption()
{
    return tr("Not a web address");
}

QString YtDlpTexts::WaitCaption()
{
    return tr("Asking yt-dlp about the video...");
}

QString YtDlpTexts::FindCaption()
{
    return tr("Looking for yt-dlp...");
}

} // namespace Quintrel::VideoDownload::Core
