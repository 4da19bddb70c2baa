// SPDX-License-Identifier: MIT

#pragma once

#include "ToolsFolder.h"

#include <QString>

#include <optional>

namespace Quintrel::VideoDownload::Core {

// The Deno that yt-dlp is told to use: the program's own, else one on PATH, of version 2.3 or
// later (older ones yt-dlp refuses).
class DenoRuntime {
public:
    static constexpr int VersionTimeoutMilliseconds = 10'000;

    // The program's path; none when no Deno of a usable version is there. The own one is known by
    // its record; one on PATH is asked for its version, which may take up to the timeout.
    static std::optional<QString> Find(const ToolsFolder& tools);
    // "deno 2.9.10 (stable, release, ...)" or "2.9.10": whether yt-dlp takes that version.
    static bool IsUsableVersion(const QString& version);
};

} // namespace Quintrel::VideoDownload::Core
