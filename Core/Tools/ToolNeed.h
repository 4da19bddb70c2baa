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
// known. The program's own yt-dlp counts as current whatever its age: its update check keeps it so.
class ToolNeed {
public:
    static std::vector<ToolRelease> For(const std::optional<YtDlpExecutable>& found, const QString& configuredPath,
                                        const ToolsFolder& tools, const QDate& today, bool nightly);
};

} // namespace Quintrel::VideoDownload::Core
