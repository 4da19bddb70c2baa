// SPDX-License-Identifier: MIT

#include "Settings.h"

namespace Quintrel::VideoDownload::Presentation::Properties {

namespace {
// Gives typed access to values that the base class keeps under text keys. The constructor declares
// each key with its default, and each getter and setter pair then passes through the same key, so
// a new setting needs a key, a declaration and a pair. Callers reach all of it through Default(),
// which hands out one synchronised instance. The keys are built during static initialisation, so
// Default() is meant for code that runs after it.
const QString outputFolderKey = QStringLiteral("OutputFolder");
const QString saveFolderKey = QStringLiteral("SaveFolder");
const QString ytDlpPathKey = QStringLiteral("YtDlpPath");
const QString streamSourceKey = QStringLiteral("StreamSource");
const QString cookiesFromBrowserKey = QStringLiteral("CookiesFromBrowser");
const QString toolReleasesKey = QStringLiteral("ToolReleases");
const QString toolChannelKey = QStringLiteral("ToolChannel");
const QString keepToolsUpToDateKey = QStringLiteral("KeepToolsUpToDate");
const QString offerToolsKey = QStringLiteral("OfferTools");
} // namespace

Settings::Settings()
{
    // The type of each default matches the type its getter asks for: text for the first seven,
    // bool for the last two. Change both together.
    DeclareSetting(outputFolderKey, QString());
    DeclareSetting(saveFolderKey, QString());
    DeclareSetting(ytDlpPathKey, QString());
    DeclareSetting(streamSourceKey, QStringLiteral("automatic"));
    DeclareSetting(cookiesFromBrowserKey, QString());
    DeclareSetting(toolReleasesKey, QStringLiteral("https://github.com"));
    DeclareSetting(toolChannelKey, QStringLiteral("stable"));
    DeclareSetting(keepToolsUpToDateKey, false);
    DeclareSetting(offerToolsKey, true);
}

// Both statics are initialised once, in this order, since the second needs the first. Later calls
// return the same reference. Callers must go through it rather than make an instance, which the
// private constructor prevents.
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
    // None becomes an invalid QVariant, while an empty string stays a valid one that holds empty
    // text, so the two reach the base as different values. The other text setters do the same.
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

// The text is passed on unchecked, so whoever reads it has to cope with a word it does not know.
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

QString Settings::ToolReleases() const
{
    return ValueAs<QString>(toolReleasesKey);
}

void Settings::SetToolReleases(const std::optional<QString>& value)
{
    SetValue(toolReleasesKey, value ? QVariant(*value) : QVariant());
}

QString Settings::ToolChannel() const
{
    return ValueAs<QString>(toolChannelKey);
}

void Settings::SetToolChannel(const std::optional<QString>& value)
{
    SetValue(toolChannelKey, value ? QVariant(*value) : QVariant());
}

bool Settings::KeepToolsUpToDate() const
{
    return ValueAs<bool>(keepToolsUpToDateKey);
}

// A bool has no none, so this setter can switch the value but not clear it.
void Settings::SetKeepToolsUpToDate(bool value)
{
    SetValue(keepToolsUpToDateKey, value);
}

bool Settings::OfferTools() const
{
    return ValueAs<bool>(offerToolsKey);
}

void Settings::SetOfferTools(bool value)
{
    SetValue(offerToolsKey, value);
}

} // namespace Quintrel::VideoDownload::Presentation::Properties
