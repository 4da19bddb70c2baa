// SPDX-License-Identifier: MIT

#pragma once

#include "Core/Tools/ToolRelease.h"
#include "Core/Tools/ToolsFolder.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace Quintrel::VideoDownload::Presentation {

// Where the program's tools come from and go to: the tools' folder, the release site, the key
// yt-dlp's releases are signed with, the channel. The settings and the built-in key give the
// user's; a test gives its own stand-in site and key.
struct ToolSources {
    Core::ToolsFolder Folder;
    QString Site;
    QByteArray SigningKey;
    bool Nightly = false;

    static ToolSources Default();
    // yt-dlp first, as the download needs it most; then Deno.
    std::vector<Core::ToolRelease> Releases() const;
};

} // namespace Quintrel::VideoDownload::Presentation
