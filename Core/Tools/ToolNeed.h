// SPDX-License-Identifier: MIT

#pragma once

#include "ToolRelease.h"
#include "ToolsFolder.h"

#include "Core/Sources/YtDlp/YtDlpExecutable.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace Quintrel::VideoDownload::Core {

// Which of its own tools the program should offer to get, given the yt-dlp it found: none when the
// user set a yt-dlp of their own (YtDlpPath) or the found one is fit; yt-dlp when none was found or
// the one found is older than 90 days or takes no JavaScript runtime; Deno when no usable Deno is
// known. The program's own yt-dlp counts as current, whatever its age, while its release page names
// no newer one (newerReleased).
class ToolNeed {
public:
    static std::vector<ToolRelease> For(const std::optional<YtDlpExecutable>& found, const QString& configuredPath,
                                        const ToolsFolder& tools, const QDate& today, bool nightly, bool newerReleased);
    // Whether the release page should be asked for a newer yt-dlp first: the found one is the
    // program's own, the user set none, and it is more than 90 days old.
    static bool AsksReleasePage(const std::optional<YtDlpExecutable>& found, const QString& configuredPath,
                                const QDate& today);
};

} // namespace Quintrel::VideoDownload::Core
