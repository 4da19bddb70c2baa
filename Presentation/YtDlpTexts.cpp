#include "YtDlpTexts.h"

#include "Properties/Settings.h"

#include "Core/YtDlpExecutable.h"

#include <QCoreApplication>
#include <QDir>

namespace Quintrel::VideoDownload::Presentation {

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("YtDlpTexts", text);
}

} // namespace

QString YtDlpTexts::NotAWebAddress(const QString& address)
{
    return Translated("\"%1\" is not a web address.\n\nCopy the address of the video's page from your browser: it "
                      "starts with https:// or http://.")
        .arg(address);
}

QString YtDlpTexts::NotAWebAddressCaption()
{
    return Translated("Not a web address");
}

QString YtDlpTexts::WaitCaption()
{
    return Translated("Asking yt-dlp about the video...");
}

QString YtDlpTexts::FindCaption()
{
    return Translated("Looking for yt-dlp...");
}

QString YtDlpTexts::NotFound()
{
    const Properties::Settings& settings = Properties::Settings::Default();
    return Core::YtDlpExecutable::NotFoundMessage(settings.YtDlpPath(), QDir::toNativeSeparators(settings.FileName()));
}

} // namespace Quintrel::VideoDownload::Presentation
