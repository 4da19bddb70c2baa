// SPDX-License-Identifier: MIT

#pragma once

#include "ToolsFolder.h"

#include "Core/Sources/YtDlp/YtDlpExecutable.h"

#include <QString>

#include <optional>

namespace Quintrel::VideoDownload::Core {

// Which yt-dlp the program runs: the one the user set (YtDlpPath) wins; else the program's own,
// which it keeps current; else the one on PATH. Each is told the Deno that DenoRuntime finds.
// Blocks while it asks the programs for their versions.
class YtDlpSearch {
public:
    static std::optional<YtDlpExecutable> Find(const QString& configuredPath, const ToolsFolder& tools);
};

} // namespace Quintrel::VideoDownload::Core
