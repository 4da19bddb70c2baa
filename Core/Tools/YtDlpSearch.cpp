// SPDX-License-Identifier: MIT

#include "YtDlpSearch.h"

#include "DenoRuntime.h"

namespace Quintrel::VideoDownload::Core {

std::optional<YtDlpExecutable> YtDlpSearch::Find(const QString& configuredPath, const ToolsFolder& tools)
{
    std::optional<YtDlpExecutable> found;
    const std::optional<QString> own = tools.Runnable(QStringLiteral("yt-dlp"));
    if (configuredPath.trimmed().isEmpty() && own) {
        found = YtDlpExecutable::Find(*own);
        if (found)
            found->SetManaged(true);
    }
    if (!found)
        found = YtDlpExecutable::Find(configuredPath);
    if (found && found->TakesJsRuntimes())
        found->SetDeno(DenoRuntime::Find(tools));
    return found;
}

} // namespace Quintrel::VideoDownload::Core
