// SPDX-License-Identifier: MIT

#pragma once

#include "ApplicationSettingsBase.h"

#include <QString>

#include <optional>

namespace Quintrel::VideoDownload::Presentation::Properties {

// The program's per-user settings. Each write is stored at once.
class Settings final : public System::Configuration::ApplicationSettingsBase {
public:
    // The one instance, shared between threads: each single read or write is serialised.
    static Settings& Default();

    // The folder last chosen for downloads; empty when nothing is stored.
    QString OutputFolder() const;
    // None clears the stored folder.
    void SetOutputFolder(const std::optional<QString>& value);
    // The folder of the file last chosen in the save dialog; empty when nothing is stored.
    QString SaveFolder() const;
    // None clears the stored folder.
    void SetSaveFolder(const std::optional<QString>& value);
    // The yt-dlp program to run; empty (the default) runs the one on PATH.
    QString YtDlpPath() const;
    // None clears the stored path.
    void SetYtDlpPath(const std::optional<QString>& value);
    // Where video information and streams come from: "automatic" (the default: yt-dlp when it is
    // found, else the classic interface), "classic" or "yt-dlp", as StreamSource names them.
    QString StreamSource() const;
    // None clears the stored choice.
    void SetStreamSource(const std::optional<QString>& value);
    // The browser whose cookies yt-dlp takes for the video service ("firefox", "chrome"...), for
    // videos it shows only to a known visitor; empty (the default) for none.
    QString CookiesFromBrowser() const;
    // None clears the stored browser.
    void SetCookiesFromBrowser(const std::optional<QString>& value);

    // Where the tools' releases are published: https://github.com (the default), or an http
    // address on this machine for a stand-in.
    QString ToolReleases() const;
    void SetToolReleases(const std::optional<QString>& value);
    // yt-dlp's release channel: "stable" (the default) or "nightly".
    QString ToolChannel() const;
    void SetToolChannel(const std::optional<QString>& value);
    // Whether the program looks for newer tools once a day after its start; off by default.
    bool KeepToolsUpToDate() const;
    void SetKeepToolsUpToDate(bool value);
    // Whether the program offers to get its tools when the yt-dlp road finds none it can use; the
    // user's "Don't ask again" turns it off.
    bool OfferTools() const;
    void SetOfferTools(bool value);

private:
    Settings();
};

} // namespace Quintrel::VideoDownload::Presentation::Properties
