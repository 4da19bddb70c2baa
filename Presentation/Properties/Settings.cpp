// SPDX-License-Identifier: MIT

#include "Settings.h"

namespace Quintrel::VideoDownload::Presentation::Properties {

namespace {
const QString outputFolderKey = QStringLiteral("OutputFolder");
const QString saveFolderKey = QStringLiteral("SaveFolder");
const QString ytDlpPathKey = QStringLiteral("YtDlpPath");
const QString streamSourceKey = QStringLiteral("StreamSource");
const QString cookiesFromBrowserKey = QStringLiteral("CookiesFromBrowser");
} // namespace

Settings::Settings()
{
    DeclareSetting(outputFolderKey, QString());
    DeclareSetting(saveFolderKey, QString());
    DeclareSetting(ytDlpPathKey, QString());
    DeclareSetting(streamSourceKey, QStringLiteral("automatic"));
    DeclareSetting(cookiesFromBrowserKey, QString());
}

Settings& Settings::Default()
{
    static Settings settings;
    static Settings& synchronized = Synchronized(settings);
    return synchronized;
}

QString Settings::OutputFolder() const
{
    return ValueAs<QString>(outputFolderKey);
}

void Settings::SetOutputFolder(const std::optional<QString>& value)
{
    SetValue(outputFolderKey, value ? QVariant(*value) : QVariant());
}

QString Settings::SaveFolder() const
{
    return ValueAs<QString>(saveFolderKey);
}

void Settings::SetSaveFolder(const std::optional<QString>& value)
{
    SetValue(saveFolderKey, value ? QVariant(*value) : QVariant());
}

QString Settings::YtDlpPath() const
{
    return ValueAs<QString>(ytDlpPathKey);
}

void Settings::SetYtDlpPath(const std::optional<QString>& value)
{
    SetValue(ytDlpPathKey, value ? QVariant(*value) : QVariant());
}

QString Settings::StreamSource() const
{
    return ValueAs<QString>(streamSourceKey);
}

void Settings::SetStreamSource(const std::optional<QString>& value)
{
    SetValue(streamSourceKey, value ? QVariant(*value) : QVariant());
}

QString Settings::CookiesFromBrowser() const
{
    return ValueAs<QString>(cookiesFromBrowserKey);
}

void Settings::SetCookiesFromBrowser(const std::optional<QString>& value)
{
    SetValue(cookiesFromBrowserKey, value ? QVariant(*value) : QVariant());
}

} // namespace Quintrel::VideoDownload::Presentation::Properties
