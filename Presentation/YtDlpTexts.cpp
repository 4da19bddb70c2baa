// SPDX-License-Identifier: MIT

#include "YtDlpTexts.h"

#include "Properties/Settings.h"

#include "Core/YtDlpExecutable.h"

#include <QCoreApplication>
#include <QDir>

namespace Quintrel::VideoDownload::Presentation {

// Supplies the translated wording around a yt-dlp download. Except for the not-found message, the
// functions only look up a translation, and the refused address is put in afterwards, so
// translations must keep the %1.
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

QString YtDlpTexts::NotFound()
{
    // Read at each call, so the message names the path set now.
    const Properties::Settings& settings = Properties::Settings::Default();
    return Core::YtDlpExecutable::NotFoundMessage(settings.YtDlpPath(), QDir::toNativeSeparators(settings.FileName()));
}

} // namespace Quintrel::VideoDownload::Presentation
